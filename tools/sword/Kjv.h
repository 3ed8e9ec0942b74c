#pragma once

#include "bible/KjvBooks.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace tools {

// The King James Version (the 1769 text of the sword-text-kjv package), read whole through
// libsword when constructed and then served from memory, so any verse is a cheap look-up.
// Books are numbered 1 to 66 in the order of the English Bible; chapters and verses from 1.
// Verse text is plain and on one line: no Strong's numbers, footnotes, markup or paragraph
// marks (paragraphStart() tells where the text marks one). Words that the module's tagging
// splits in two are joined as data/bible/split-words.txt decides (see bible/SplitWords.h).
// Out-of-range numbers are programming errors: they throw std::out_of_range.
class Kjv
{
public:
    static constexpr int bookCount = KjvBooks::count;
    using Book = KjvBooks::Book;

    // Throws std::runtime_error when the module is not installed or reads wrongly, or when a
    // split word is found that the list in `dataDir` (the repository's data/ folder when
    // empty) does not decide, or a rule of that list that no verse meets.
    explicit Kjv(const QString &dataDir = QString());
    ~Kjv();
    Kjv(const Kjv &) = delete;
    Kjv &operator=(const Kjv &) = delete;

    static const Book &book(int book) { return KjvBooks::book(book); }
    // The number of the book with this OSIS id ("Gen") or name ("Genesis"), or 0.
    static int bookNumber(QStringView osisIdOrName) { return KjvBooks::number(osisIdOrName); }

    int chapterCount(int book) const;
    int verseCount(int book, int chapter) const;
    int totalVerseCount() const;

    QString verse(int book, int chapter, int verse) const;
    // True where the text begins a paragraph at this verse (the module's "¶").
    bool paragraphStart(int book, int chapter, int verse) const;
    // Every split word that was joined, one per line: "Hebrews 4:16: bold ly -> boldly".
    const QStringList &joinedWords() const;
    // The title the text gives before this verse (a Psalm's title such as "A Psalm of David.",
    // or a letter heading of Psalm 119), or an empty string.
    QString heading(int book, int chapter, int verse) const;
    // The book's title as the text gives it: "The First Book of Moses, called Genesis".
    QString bookTitle(int book) const;

    // "John 3:16"
    static QString reference(int book, int chapter, int verse)
    {
        return KjvBooks::reference(book, chapter, verse);
    }

private:
    struct Text;
    std::unique_ptr<Text> m_text;
};

} // namespace tools
