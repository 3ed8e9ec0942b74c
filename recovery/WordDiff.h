#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace recovery {

// A word of a text: where it starts and how long it is.
struct WordSpan
{
    qsizetype start = 0;
    qsizetype length = 0;
    bool operator==(const WordSpan &) const = default;
};

// What changed from one text to another, word by word (a word is a run of characters without
// white space; changes of white space alone are not counted): the words of the older text that
// the newer one no longer has, and the words the newer one adds, each in its own text.
struct WordDiff
{
    QList<WordSpan> removed; // in the older text
    QList<WordSpan> added; // in the newer text
};

WordDiff compareWords(QStringView older, QStringView newer);

} // namespace recovery
