#pragma once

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

// A run of verses from `first` to `last`, both included. `wholeChapter` says the reader
// named whole chapters ("Psalms 23", "John 3-4"); first and last then hold their first and
// last verses.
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
// "Jude 3" (the number after a book of one chapter is a verse), "Rom 8.28".
[[nodiscard]] ParseResult parseReference(QStringView text);

// "John 3:16", "John 3:16-17", "Genesis 1:31-2:3", "Jude 3", "Psalms 23", "John 3-4".
QString formatReference(const ScriptureReference &reference);

} // namespace scripture
