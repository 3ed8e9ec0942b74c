#pragma once

#include <QList>
#include <QStringView>

namespace spelling {

// A word of a text, by its place in that text.
struct WordSpan
{
    qsizetype start = 0;
    qsizetype length = 0;

    bool operator==(const WordSpan &) const = default;
};

// The words of `text` that a spelling check looks at: runs of letters, with apostrophes
// (' or ’) inside them ("Paul's", "o'clock"). Hyphens and other punctuation end a word, so
// each part of a hyphenated word is checked alone. Left out: words with digits ("3rd"),
// words inside web and mail addresses, and words inside Scripture references ("1 Cor 13:4").
QList<WordSpan> wordsToCheck(QStringView text);

// Every word of `text` as wordsToCheck cuts them, addresses and references included: what
// the word list of a text is made of.
QList<WordSpan> allWords(QStringView text);

} // namespace spelling
