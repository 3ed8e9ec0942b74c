#pragma once

#include "scripture/Books.h"
#include "scripture/ScriptureReference.h"

#include <QList>
#include <QString>
#include <QStringView>

// The one reader of written references behind parseReference, parseReferenceList and the
// scanner of running text. It reads by hand rather than by one regular expression: the
// forms preachers write (lists, "verses 15-17", "3:16ff.", "Judges 21:1-Ruth 1:22") depend
// on what was read before them, and the scanner must stay as fast as one expression.
namespace scripture::reading {

// How book names are written: in a search box any letter case goes; in running text a book
// stands as a name ("John", "Song of Solomon", "first John"), so "acts of kindness" is none.
enum class Names { AnyCase, AsInSentence };

struct BookAt
{
    const Book *book = nullptr;
    qsizetype numbers = 0; // where its first number begins
    // Written in a two-letter form that counts only before a chapter and verse ("Ro", "Is").
    bool needsVerse = false;
};

// The longest book name that begins at `start` and is followed by a number: "1 Cor. 13",
// "First John 1", "The Acts of the Apostles 10". No book when none.
BookAt bookAt(QStringView text, qsizetype start, Names names);

struct ReadItem
{
    qsizetype start = 0;
    qsizetype end = 0;
    ScriptureReference reference = {};
    QString error = {}; // why the book has no such verse; `reference` then means nothing
};

struct ReadList
{
    QList<ReadItem> items; // empty when the numbers after the book are no reference
    qsizetype end = 0; // just after the last item
};

// The references written from `bookStart`, where `book` (found there by bookAt) is named:
// one reference or a list of them ("Rom 8:28, 31", "Acts 2:38; 3:19"). In running text the
// list ends before the next book named, which the scanner reads by itself; in a search box
// a list may go on into other books ("John 3:16; Rom 5:8").
ReadList readList(QStringView text, qsizetype bookStart, const BookAt &book, Names names);

} // namespace scripture::reading
