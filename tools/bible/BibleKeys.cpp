#include "bible/BibleKeys.h"

#include "bible/KjvBooks.h"

#include <array>

namespace tools {

namespace {

struct KeyRow
{
    QString key;
    QString book; // as Kjv names it
    int firstChapter;
    int lastChapter;
};

// In the order of the Bible. The builder checks that every key of the catalogue is here and
// that the keys of each book cover its chapters exactly once.
const std::array<KeyRow, 117> &keyTable()
{
    static const std::array<KeyRow, 117> rows = { {
        { QStringLiteral("Genesis 1-16"), QStringLiteral("Genesis"), 1, 16 },
        { QStringLiteral("Genesis 17-30"), QStringLiteral("Genesis"), 17, 30 },
        { QStringLiteral("Genesis 31-41"), QStringLiteral("Genesis"), 31, 41 },
        { QStringLiteral("Genesis 42-50"), QStringLiteral("Genesis"), 42, 50 },
        { QStringLiteral("Exodus 1-12"), QStringLiteral("Exodus"), 1, 12 },
        { QStringLiteral("Exodus 13-26"), QStringLiteral("Exodus"), 13, 26 },
        { QStringLiteral("Exodus 27-35"), QStringLiteral("Exodus"), 27, 35 },
        { QStringLiteral("Exodus 36-40"), QStringLiteral("Exodus"), 36, 40 },
        { QStringLiteral("Leviticus 1-13"), QStringLiteral("Leviticus"), 1, 13 },
        { QStringLiteral("Leviticus 14-24"), QStringLiteral("Leviticus"), 14, 24 },
        { QStringLiteral("Leviticus 25-27"), QStringLiteral("Leviticus"), 25, 27 },
        { QStringLiteral("Numbers 1-10"), QStringLiteral("Numbers"), 1, 10 },
        { QStringLiteral("Numbers 11-22"), QStringLiteral("Numbers"), 11, 22 },
        { QStringLiteral("Numbers 23-32"), QStringLiteral("Numbers"), 23, 32 },
        { QStringLiteral("Numbers 33-36"), QStringLiteral("Numbers"), 33, 36 },
        { QStringLiteral("Deut 1-10"), QStringLiteral("Deuteronomy"), 1, 10 },
        { QStringLiteral("Deut 11-24"), QStringLiteral("Deuteronomy"), 11, 24 },
        { QStringLiteral("Deut 25-34"), QStringLiteral("Deuteronomy"), 25, 34 },
        { QStringLiteral("Joshua 1-10"), QStringLiteral("Joshua"), 1, 10 },
        // The list has no key for Joshua 22 to 24; the last Joshua key takes them.
        { QStringLiteral("Joshua 11-21"), QStringLiteral("Joshua"), 11, 24 },
        { QStringLiteral("Judges 1-10"), QStringLiteral("Judges"), 1, 10 },
        { QStringLiteral("Judges 11-21"), QStringLiteral("Judges"), 11, 21 },
        { QStringLiteral("Ruth 1-4"), QStringLiteral("Ruth"), 1, 4 },
        { QStringLiteral("1 Sam 1-11"), QStringLiteral("1 Samuel"), 1, 11 },
        { QStringLiteral("1 Sam 12-21"), QStringLiteral("1 Samuel"), 12, 21 },
        { QStringLiteral("1 Sam 22-31"), QStringLiteral("1 Samuel"), 22, 31 },
        { QStringLiteral("2 Sam 1-14"), QStringLiteral("2 Samuel"), 1, 14 },
        { QStringLiteral("2 Sam 15-24"), QStringLiteral("2 Samuel"), 15, 24 },
        { QStringLiteral("1 Kings 1-7"), QStringLiteral("1 Kings"), 1, 7 },
        { QStringLiteral("1 Kings 8-15"), QStringLiteral("1 Kings"), 8, 15 },
        { QStringLiteral("1 Kings 16-22"), QStringLiteral("1 Kings"), 16, 22 },
        { QStringLiteral("2 Kings 1-12"), QStringLiteral("2 Kings"), 1, 12 },
        { QStringLiteral("2 Kings 13-19"), QStringLiteral("2 Kings"), 13, 19 },
        { QStringLiteral("2 Kings 20-25"), QStringLiteral("2 Kings"), 20, 25 },
        { QStringLiteral("1 Chron 1-13"), QStringLiteral("1 Chronicles"), 1, 13 },
        { QStringLiteral("1 Chron 14-29"), QStringLiteral("1 Chronicles"), 14, 29 },
        { QStringLiteral("2 Chron 1-11"), QStringLiteral("2 Chronicles"), 1, 11 },
        { QStringLiteral("2 Chron 12-28"), QStringLiteral("2 Chronicles"), 12, 28 },
        { QStringLiteral("2 Chron 29-36"), QStringLiteral("2 Chronicles"), 29, 36 },
        { QStringLiteral("Exra"), QStringLiteral("Ezra"), 1, 10 },
        { QStringLiteral("Nehemiah"), QStringLiteral("Nehemiah"), 1, 13 },
        { QStringLiteral("Esther"), QStringLiteral("Esther"), 1, 10 },
        { QStringLiteral("Job 1-22"), QStringLiteral("Job"), 1, 22 },
        { QStringLiteral("Job 23-42"), QStringLiteral("Job"), 23, 42 },
        { QStringLiteral("Psalms 1-33"), QStringLiteral("Psalms"), 1, 33 },
        { QStringLiteral("Psalms 34-68"), QStringLiteral("Psalms"), 34, 68 },
        { QStringLiteral("Psalms 69-100"), QStringLiteral("Psalms"), 69, 100 },
        { QStringLiteral("Psalms 101-135"), QStringLiteral("Psalms"), 101, 135 },
        { QStringLiteral("Psalms 136-50"), QStringLiteral("Psalms"), 136, 150 },
        { QStringLiteral("Proverbs 1-16"), QStringLiteral("Proverbs"), 1, 16 },
        { QStringLiteral("Proverbs 17-31"), QStringLiteral("Proverbs"), 17, 31 },
        { QStringLiteral("Ecclesiastes"), QStringLiteral("Ecclesiastes"), 1, 12 },
        { QStringLiteral("Song"), QStringLiteral("Song of Solomon"), 1, 8 },
        { QStringLiteral("Isaiah 1-14"), QStringLiteral("Isaiah"), 1, 14 },
        { QStringLiteral("Isaiah 15-33"), QStringLiteral("Isaiah"), 15, 33 },
        { QStringLiteral("Isaiah 34-49"), QStringLiteral("Isaiah"), 34, 49 },
        { QStringLiteral("Isaiah 50-66"), QStringLiteral("Isaiah"), 50, 66 },
        { QStringLiteral("Jeremiah 1-12"), QStringLiteral("Jeremiah"), 1, 12 },
        { QStringLiteral("Jeremiah 13-26"), QStringLiteral("Jeremiah"), 13, 26 },
        { QStringLiteral("Jeremiah 27-39"), QStringLiteral("Jeremiah"), 27, 39 },
        { QStringLiteral("Jeremiah 40-49"), QStringLiteral("Jeremiah"), 40, 49 },
        { QStringLiteral("Jeremiah 50-52"), QStringLiteral("Jeremiah"), 50, 52 },
        { QStringLiteral("Lamentations"), QStringLiteral("Lamentations"), 1, 5 },
        { QStringLiteral("Ezekiel 1-16"), QStringLiteral("Ezekiel"), 1, 16 },
        { QStringLiteral("Ezekiel 17-28"), QStringLiteral("Ezekiel"), 17, 28 },
        { QStringLiteral("Ezekiel 29-40"), QStringLiteral("Ezekiel"), 29, 40 },
        { QStringLiteral("Ezekiel 41-48"), QStringLiteral("Ezekiel"), 41, 48 },
        { QStringLiteral("Daniel 1-5"), QStringLiteral("Daniel"), 1, 5 },
        { QStringLiteral("Daniel 6-12"), QStringLiteral("Daniel"), 6, 12 },
        { QStringLiteral("Hosea"), QStringLiteral("Hosea"), 1, 14 },
        { QStringLiteral("Joel"), QStringLiteral("Joel"), 1, 3 },
        { QStringLiteral("Amos"), QStringLiteral("Amos"), 1, 9 },
        { QStringLiteral("Obediah"), QStringLiteral("Obadiah"), 1, 1 },
        { QStringLiteral("Jonah"), QStringLiteral("Jonah"), 1, 4 },
        { QStringLiteral("Micah"), QStringLiteral("Micah"), 1, 7 },
        { QStringLiteral("Nahum"), QStringLiteral("Nahum"), 1, 3 },
        { QStringLiteral("Habakkuk"), QStringLiteral("Habakkuk"), 1, 3 },
        { QStringLiteral("Zephaniah"), QStringLiteral("Zephaniah"), 1, 3 },
        { QStringLiteral("Haggai"), QStringLiteral("Haggai"), 1, 2 },
        { QStringLiteral("Zechariah"), QStringLiteral("Zechariah"), 1, 14 },
        { QStringLiteral("Malachi"), QStringLiteral("Malachi"), 1, 4 },
        { QStringLiteral("Matthew 1-10"), QStringLiteral("Matthew"), 1, 10 },
        { QStringLiteral("Matthew 11-21"), QStringLiteral("Matthew"), 11, 21 },
        { QStringLiteral("Matthew 22-28"), QStringLiteral("Matthew"), 22, 28 },
        { QStringLiteral("Mark 1-9"), QStringLiteral("Mark"), 1, 9 },
        { QStringLiteral("Mark 10-16"), QStringLiteral("Mark"), 10, 16 },
        { QStringLiteral("Luke 1-7"), QStringLiteral("Luke"), 1, 7 },
        { QStringLiteral("Luke 8-17"), QStringLiteral("Luke"), 8, 17 },
        { QStringLiteral("Luke 18-24"), QStringLiteral("Luke"), 18, 24 },
        { QStringLiteral("John 1-10"), QStringLiteral("John"), 1, 10 },
        { QStringLiteral("John 11-21"), QStringLiteral("John"), 11, 21 },
        { QStringLiteral("Acts 1-8"), QStringLiteral("Acts"), 1, 8 },
        { QStringLiteral("Acts 9-19"), QStringLiteral("Acts"), 9, 19 },
        { QStringLiteral("Acts 20-28"), QStringLiteral("Acts"), 20, 28 },
        { QStringLiteral("Romans"), QStringLiteral("Romans"), 1, 16 },
        { QStringLiteral("1 Corinthians"), QStringLiteral("1 Corinthians"), 1, 16 },
        { QStringLiteral("2 Corinthians"), QStringLiteral("2 Corinthians"), 1, 13 },
        { QStringLiteral("Galatians"), QStringLiteral("Galatians"), 1, 6 },
        { QStringLiteral("Ephesians"), QStringLiteral("Ephesians"), 1, 6 },
        { QStringLiteral("Philippians"), QStringLiteral("Philippians"), 1, 4 },
        { QStringLiteral("Colossians"), QStringLiteral("Colossians"), 1, 4 },
        { QStringLiteral("1 Thessalonians"), QStringLiteral("1 Thessalonians"), 1, 5 },
        { QStringLiteral("2 Thessalonians"), QStringLiteral("2 Thessalonians"), 1, 3 },
        { QStringLiteral("1 Timothy"), QStringLiteral("1 Timothy"), 1, 6 },
        { QStringLiteral("2 Timothy"), QStringLiteral("2 Timothy"), 1, 4 },
        { QStringLiteral("Titus"), QStringLiteral("Titus"), 1, 3 },
        { QStringLiteral("Philemon"), QStringLiteral("Philemon"), 1, 1 },
        { QStringLiteral("Hebrews"), QStringLiteral("Hebrews"), 1, 13 },
        { QStringLiteral("James"), QStringLiteral("James"), 1, 5 },
        { QStringLiteral("1 Peter"), QStringLiteral("1 Peter"), 1, 5 },
        { QStringLiteral("2 Peter"), QStringLiteral("2 Peter"), 1, 3 },
        { QStringLiteral("1 John"), QStringLiteral("1 John"), 1, 5 },
        { QStringLiteral("2 John"), QStringLiteral("2 John"), 1, 1 },
        { QStringLiteral("3 John"), QStringLiteral("3 John"), 1, 1 },
        { QStringLiteral("Jude"), QStringLiteral("Jude"), 1, 1 },
        { QStringLiteral("Revelation 1-11"), QStringLiteral("Revelation"), 1, 11 },
        { QStringLiteral("Revelation 12-22"), QStringLiteral("Revelation"), 12, 22 },
    } };
    return rows;
}

} // namespace

std::optional<ChapterRange> chapterRangeOfKey(const QString &key)
{
    for (const KeyRow &row : keyTable()) {
        if (row.key == key)
            return ChapterRange { KjvBooks::number(row.book), row.firstChapter, row.lastChapter };
    }
    return std::nullopt;
}

} // namespace tools
