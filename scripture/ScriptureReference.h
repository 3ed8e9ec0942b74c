#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <compare>
#include <optional>

namespace scripture {

// One verse: book numbered as in books(), chapter and verse from 1.
struct VerseId
{
    int book = 0;
    int chapter = 0;
    int verse = 0;

    auto operator<=>(const VerseId &) const = default;
};

// A verse as one number that sorts in the order of the Bible: book * 1,000,000 + chapter *
// 1,000 + verse. The search indexes name their verse rows by it, and runs of verses become
// plain number ranges (the commentary's sections, the sermon library's passages).
constexpr int verseKey(const VerseId &verse)
{
    return verse.book * 1'000'000 + verse.chapter * 1'000 + verse.verse;
}

constexpr VerseId verseOfKey(qint64 key)
{
    return { int(key / 1'000'000), int(key / 1'000 % 1'000), int(key % 1'000) };
}

// A run of verses from `first` to `last`, both included; the two may lie in different books
// ("Judges 21:1-Ruth 1:22"). `wholeChapter` says the reader named whole chapters ("Psalms
// 23", "John 3-4", "2 Samuel 23-1 Kings 1"); first and last then hold their first and last
// verses.
struct ScriptureReference
{
    VerseId first;
    VerseId last;
    bool wholeChapter = false;

    bool operator==(const ScriptureReference &) const = default;
};

struct ParseResult
{
    std::optional<ScriptureReference> reference;
    // Empty when the text is no reference at all; otherwise why the book has no such verse,
    // for the user: "John has 21 chapters."
    QString error;
};

// Reads a whole text as one reference: a book (name or abbreviation, see findBook) and a
// chapter, a verse, or a range: "John 3:16", "Jn 3:16-18", "john 3", "Gen 1:31-2:3",
// "Jude 3" (the number after a book of one chapter is a verse), "Rom 8.28". Every form that
// parseReferenceList reads is read; of a list, the first reference is the answer.
[[nodiscard]] ParseResult parseReference(QStringView text);

struct ParseListResult
{
    QList<ScriptureReference> references; // in the order written; empty when there is an error
    // As for ParseResult: empty when the text is no reference at all, otherwise why one of
    // the references names a verse its book does not have.
    QString error;
};

// Reads a whole text as a list of references, as preachers and reading plans write them:
// "Rom 8:28, 31" (a bare number after a comma is another verse of the same chapter), "Acts
// 2:38; 3:19" (a chapter and verse after a semicolon stay in the same book), "John 3:16; Rom
// 5:8", "Luke 24:5b" (a part of the verse), "John 3:16f." and "3:16ff." (the next verse, the
// rest of the chapter), "Isaiah 54, verses 15-17", "Psalm 23 v. 4", "Matthew 5 through 7",
// "Judges 21:1-Ruth 1:22", "I John 1:9", "First John 1:9", "Ro 8:28" (the two-letter forms
// "Ro", "Ga", "Re", "Ac", "Ru", "Is", "Am" only before a chapter and verse).
[[nodiscard]] ParseListResult parseReferenceList(QStringView text);

// "John 3:16", "John 3:16-17", "Genesis 1:31-2:3", "Jude 3", "Psalms 23", "John 3-4",
// "Judges 21:1-Ruth 1:22", "2 Samuel 23-1 Kings 1".
QString formatReference(const ScriptureReference &reference);

// What a search box that goes to the first reference of a list says of the list: "Romans
// 8:28, the first of 2 references: Romans 8:28; Romans 8:31."
QString listSummary(const QList<ScriptureReference> &references);

} // namespace scripture
