#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace study {

// Where two renderings of a verse differ, word by word: the spans (start, length) of the
// words of each that the other does not have in the same place.
struct VerseDifferences
{
    struct Span
    {
        qsizetype start = 0;
        qsizetype length = 0;
        friend bool operator==(const Span &, const Span &) = default;
    };
    QList<Span> kjv;
    QList<Span> web;
};

// Lines the WEB's words up with the KJV's (letter case and punctuation aside, as the
// Scripture check compares a quotation) and names the words that differ on each side.
VerseDifferences verseDifferences(QStringView kjv, QStringView web);

} // namespace study
