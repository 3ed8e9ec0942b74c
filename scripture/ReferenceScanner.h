#pragma once

#include "scripture/ScriptureReference.h"

#include <QList>
#include <QString>
#include <QStringView>

namespace scripture {

struct FoundReference
{
    qsizetype start = 0; // where the reference begins in the text
    qsizetype length = 0; // how many characters it takes
    ScriptureReference reference;
    // Set by findReferencesAndErrors only: why a book named has no such verse ("John has 21
    // chapters."); `reference` then means nothing.
    QString error = {};
    // Where the list this reference is an item of begins: "Rom 8:28, 31" gives two
    // references, the second of them "31", both with the list's start. `start` for a
    // reference written on its own.
    qsizetype listStart = 0;

    // The reference as the text writes it, with the part of its list before it: "1 John 4:8",
    // "Rom 8:28, 31".
    QStringView written(QStringView text) const
    {
        return text.sliced(listStart, start + length - listStart);
    }
};

// The references to verses that exist, in the order they stand in `text`: a book name or
// abbreviation written as a name ("John", "1 Cor.", "Song of Solomon", "First John", "II
// Tim."), then a chapter and verse, a range or a list as parseReferenceList reads them; each
// item of a list is a reference of its own. Words that merely look like a book ("Chapter 3",
// "acts of kindness", "Is it 3:15 already?") and references to verses that do not exist are
// left out.
QList<FoundReference> findReferences(QStringView text);

// As findReferences, and with them, in their place, the texts that name a book and a verse
// it does not have ("John 22:1"), each with its error: what a check of the sermon reports.
QList<FoundReference> findReferencesAndErrors(QStringView text);

} // namespace scripture
