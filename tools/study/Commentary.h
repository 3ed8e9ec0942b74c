#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace tools::study {

// One entry of the commentary module: the OSIS text that one key, or a run of keys linked
// to the same text, holds. Keys run in the module's order: chapter 0 is a book's
// introduction, verse 0 a chapter's.
struct CommentaryEntry
{
    int book = 0;
    int firstChapter = 0, firstVerse = 0;
    int lastChapter = 0, lastVerse = 0;
    QString osis;
};

// A part of the commentary as its author divided it, with the verses it covers.
struct CommentarySection
{
    enum class Kind { Book, Chapter, Verses };
    Kind kind = Kind::Verses;
    int book = 0;
    int firstChapter = 0, firstVerse = 0;
    int lastChapter = 0, lastVerse = 0;
    QString text; // paragraphs apart by an empty line
};

// The number of verses of a chapter of a book (the KJV's), 0 past its last chapter.
using VerseCounter = std::function<int(int book, int chapter)>;

// The sections of a book's commentary, from its entries in key order:
//   - a book's title ("<title type="x-ms">" or "main") begins its introduction, covering
//     the book; where the book's first chapter has no title (2 Kings, 2 Chronicles), what
//     follows the book's title is that chapter's part;
//   - a chapter's title ("Chapter 3") begins its outline or its whole-chapter comment,
//     covering the chapter;
//   - a bold "Verses 1-8" or "Verse 9" begins a section over the keys its entry is linked
//     to, which goes on over the verses after it that hold nothing, up to the next section
//     of its chapter or the chapter's end (the module leaves verses empty where a heading
//     of the printed book was lost, and the comment on them sits in the section before);
//   - words before any title or heading in an entry go on the part before.
// The text loses its markup: a paragraph mark starts a paragraph, an outline row is a line
// "The creation of light. (3-5)", a reference keeps the words it shows, "#(11-13)" reads
// "11-13". Sections whose text comes out empty are left out.
QList<CommentarySection> commentarySections(const QList<CommentaryEntry> &entries,
                                            const VerseCounter &verseCount);

// "John 3:1-21", "Genesis 1:31-2:3", "John 3" or "John".
QString sectionHeading(const CommentarySection &section);

} // namespace tools::study
