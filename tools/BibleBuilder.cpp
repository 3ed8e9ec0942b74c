// bible.mdb: one record per key of the Bible list, holding the King James text of that book or
// run of chapters, in the order of the Bible so that the first record is Genesis.

#include "BuilderText.h"
#include "Builders.h"
#include "bible/BibleKeys.h"
#include "reference/Catalogues.h"
#include "sword/Kjv.h"

#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace tools {

namespace {

struct BibleRecord
{
    QString key;
    ChapterRange range;
};

std::vector<BibleRecord> recordsInBibleOrder(const Kjv &kjv)
{
    std::vector<BibleRecord> records;
    for (const QString &key : reference::catalogues::bibleTopics()) {
        const auto range = chapterRangeOfKey(key);
        if (!range || range->book == 0)
            fail(QStringLiteral("no chapters are known for the Bible key \"%1\"").arg(key));
        if (range->firstChapter < 1 || range->lastChapter < range->firstChapter
            || range->lastChapter > kjv.chapterCount(range->book))
            fail(QStringLiteral("the Bible key \"%1\" names chapters the book does not have")
                     .arg(key));
        const bool seen = std::any_of(records.begin(), records.end(),
                                      [&](const BibleRecord &record) { return record.key == key; });
        if (!seen)
            records.push_back({ key, *range });
    }
    std::stable_sort(records.begin(), records.end(),
                     [](const BibleRecord &a, const BibleRecord &b) {
                         return std::pair(a.range.book, a.range.firstChapter)
                             < std::pair(b.range.book, b.range.firstChapter);
                     });
    return records;
}

// Sorted by book and first chapter, the keys must follow each other with no gap and no
// overlap, from chapter 1 of Genesis to the last chapter of Revelation.
void checkEveryChapterOnce(const std::vector<BibleRecord> &records, const Kjv &kjv)
{
    int book = 1;
    int nextChapter = 1;
    for (const BibleRecord &record : records) {
        if (record.range.book != book) {
            if (record.range.book != book + 1 || nextChapter != kjv.chapterCount(book) + 1)
                fail(QStringLiteral("the Bible keys leave out chapters of %1")
                         .arg(Kjv::book(book).name));
            book = record.range.book;
            nextChapter = 1;
        }
        if (record.range.firstChapter != nextChapter)
            fail(QStringLiteral("the Bible key \"%1\" does not follow on from the key before it")
                     .arg(record.key));
        nextChapter = record.range.lastChapter + 1;
    }
    if (book != Kjv::bookCount || nextChapter != kjv.chapterCount(book) + 1)
        fail(QStringLiteral("the Bible keys do not reach the end of Revelation"));
}

QString chapterSpan(const ChapterRange &range, const Kjv &kjv)
{
    const QString book = Kjv::book(range.book).name;
    if (range.firstChapter == 1 && range.lastChapter == kjv.chapterCount(range.book))
        return book;
    if (range.firstChapter == range.lastChapter)
        return QStringLiteral("%1 %2").arg(book).arg(range.firstChapter);
    return QStringLiteral("%1 %2-%3").arg(book).arg(range.firstChapter).arg(range.lastChapter);
}

// A line saying what the record holds, the book's own title where the record opens the book,
// then each chapter under a line naming it, with the Psalm titles where the text has them and
// each verse on its own line after its number; a verse that begins a paragraph carries the
// pilcrow after its number, as the printed KJV has it.
QString recordText(const ChapterRange &range, const Kjv &kjv, int &verseTally)
{
    QStringList lines;
    lines << QStringLiteral("%1, King James Version").arg(chapterSpan(range, kjv));
    const QString book = Kjv::book(range.book).name;
    if (range.firstChapter == 1 && kjv.bookTitle(range.book) != book)
        lines << QString() << kjv.bookTitle(range.book);
    for (int chapter = range.firstChapter; chapter <= range.lastChapter; ++chapter) {
        lines << QString() << QStringLiteral("%1 %2").arg(book).arg(chapter);
        for (int verse = 1; verse <= kjv.verseCount(range.book, chapter); ++verse) {
            const QString heading = kjv.heading(range.book, chapter, verse);
            if (!heading.isEmpty())
                lines << heading;
            const QString mark =
                kjv.paragraphStart(range.book, chapter, verse) ? QStringLiteral("¶ ") : QString();
            lines << QStringLiteral("%1 %2%3").arg(verse).arg(
                mark, kjv.verse(range.book, chapter, verse));
            ++verseTally;
        }
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace

void buildBible(const QString &outFile, const QString &dataDir)
{
    const Kjv kjv(dataDir);
    std::printf("joined %lld split words of the KJV text:\n", qlonglong(kjv.joinedWords().size()));
    for (const QString &join : kjv.joinedWords())
        std::printf("  %s\n", qPrintable(join));
    const std::vector<BibleRecord> records = recordsInBibleOrder(kjv);
    checkEveryChapterOnce(records, kjv);

    reference::DatabaseWriter database(reference::sources::bible(), outFile);
    int verseTally = 0;
    for (const BibleRecord &record : records)
        checkWritten(database.add(record.key, recordText(record.range, kjv, verseTally)), database);
    if (verseTally != kjv.totalVerseCount())
        fail(QStringLiteral("the Bible records hold %1 verses, not %2")
                 .arg(verseTally)
                 .arg(kjv.totalVerseCount()));
    checkWritten(database.commit(), database);
}

} // namespace tools
