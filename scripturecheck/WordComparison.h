#pragma once

#include "scripturecheck/TextSpan.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <utility>

namespace scripturecheck {

// One word of a text, as compared: letters and digits only, case folded ("LORD's" and
// "Lord’s" are both "lords"), ligatures as their two letters ("Judæa" and "Judaea" are both
// "judaea"), with where it stands in its text.
struct Word
{
    TextSpan span; // in the text
    TextSpan folded; // in Words::folded
};

// The words of a text, their folded forms kept in one string.
struct Words
{
    QString folded;
    QList<Word> list;

    QStringView foldedWord(const Word &word) const
    {
        return QStringView(folded).sliced(word.folded.start, word.folded.length);
    }
    // The words that lie wholly inside `span` of the text, as the first index and a count.
    std::pair<qsizetype, qsizetype> within(TextSpan span) const;
};

// The words of `text`. Apostrophes inside a word join it; every other mark, blank or line
// break separates words. Bare numbers are left out: a verse number pasted with the verse
// is not a wording difference, and the KJV writes its numbers as words.
Words wordsOf(QStringView text);

// How a quotation compares with the KJV text it cites.
struct WordComparison
{
    // True when every word of the quotation appears, in order and without a gap, in the
    // KJV text: the whole text or any part of it.
    bool matches = false;
    // Words the quotation has in place of, or beyond, the KJV's (spans in the quotation).
    QList<TextSpan> quotationMarks;
    // Words of the KJV that the quotation changes or leaves out, within the part quoted
    // (spans in the KJV text).
    QList<TextSpan> kjvMarks;
    // The part of the KJV text that the quotation lines up with.
    TextSpan kjvPart;
    // Words that line up one to one, and the number of words changed, added or left out.
    int sameWords = 0;
    int changes = 0;
};

// Lines the quotation up with the best-matching stretch of the KJV text, word by word (a
// scored alignment with free ends on the KJV side, so a partial quotation costs nothing for
// the words it does not quote). A quotation with no words compares as matching nothing.
WordComparison compareWords(QStringView quotation, QStringView kjv);

// The same over words already read: the quotation is the words of `text` inside `quotation`
// (its marks then count from the quotation's start), the KJV all of `kjv`.
WordComparison compareWords(const Words &text, TextSpan quotation, const Words &kjv);

} // namespace scripturecheck
