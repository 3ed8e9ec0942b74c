#include "ReferenceFixtures.h"
#include "scripture/BibleRecords.h"
#include "scripture/BibleText.h"
#include "scripture/Books.h"
#include "scripture/ReferenceScanner.h"
#include "scripture/ScriptureReference.h"
#include "scripture/VerseStore.h"

#include <QTemporaryDir>
#include <QTest>

using namespace scripture;

namespace {

struct ReferenceCase
{
    QString text;
    VerseId first;
    VerseId last;
    bool wholeChapter = false;
    QString formatted;
};

constexpr int Genesis = 1, Psalms = 19, Song = 22, John = 43, FirstCorinthians = 46, Jude = 65,
              Revelation = 66;

} // namespace

class tst_Scripture : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void booksFollowTheKjv()
    {
        QCOMPARE(books().size(), 66);
        int verses = 0;
        for (const Book &book : books()) {
            QCOMPARE(book.number, int(&book - books().data()) + 1);
            for (int count : book.versesPerChapter)
                verses += count;
        }
        QCOMPARE(verses, 31102);
        QCOMPARE(bookByNumber(Psalms)->chapterCount(), 150);
        QCOMPARE(bookByNumber(John)->verseCount(3), 36);
        QCOMPARE(bookByNumber(Revelation)->name, QStringLiteral("Revelation"));
    }

    void namesAndAbbreviationsFindTheirBook()
    {
        const struct
        {
            const char *name;
            int book;
        } cases[] = {
            { "Genesis", 1 },   { "gen.", 1 },           { "Psalm", 19 },         { "PS", 19 },
            { "Song", 22 },     { "Song of Songs", 22 }, { "I Corinthians", 46 }, { "1Cor", 46 },
            { "II Kings", 12 }, { "Second Kings", 12 },  { "3 Jn", 64 },          { "Jude", 65 },
            { "Rev.", 66 },     { "Phil", 50 },          { "Philem", 57 },        { "Obediah", 31 },
        };
        for (const auto &c : cases) {
            const Book *book = findBook(QString::fromLatin1(c.name));
            QVERIFY2(book, c.name);
            QCOMPARE(book->number, c.book);
        }
        for (const char *notABook : { "", "Chapter", "Jo", "Gospel", "4 John" })
            QVERIFY2(!findBook(QString::fromLatin1(notABook)), notABook);
    }

    void referencesParseAndFormat()
    {
        const ReferenceCase cases[] = {
            { .text = "John 3:16",
              .first = { John, 3, 16 },
              .last = { John, 3, 16 },
              .formatted = "John 3:16" },
            { .text = "Jn 3:16-18",
              .first = { John, 3, 16 },
              .last = { John, 3, 18 },
              .formatted = "John 3:16-18" },
            { .text = "john 3",
              .first = { John, 3, 1 },
              .last = { John, 3, 36 },
              .wholeChapter = true,
              .formatted = "John 3" },
            { .text = "Ps 23",
              .first = { Psalms, 23, 1 },
              .last = { Psalms, 23, 6 },
              .wholeChapter = true,
              .formatted = "Psalms 23" },
            { .text = "Psalm 119:105",
              .first = { Psalms, 119, 105 },
              .last = { Psalms, 119, 105 },
              .formatted = "Psalms 119:105" },
            { .text = "1 Cor 13:4-7",
              .first = { FirstCorinthians, 13, 4 },
              .last = { FirstCorinthians, 13, 7 },
              .formatted = "1 Corinthians 13:4-7" },
            { .text = "I Corinthians 13",
              .first = { FirstCorinthians, 13, 1 },
              .last = { FirstCorinthians, 13, 13 },
              .wholeChapter = true,
              .formatted = "1 Corinthians 13" },
            { .text = "Song 2:4",
              .first = { Song, 2, 4 },
              .last = { Song, 2, 4 },
              .formatted = "Song of Solomon 2:4" },
            { .text = "Gen 1:31-2:3",
              .first = { Genesis, 1, 31 },
              .last = { Genesis, 2, 3 },
              .formatted = "Genesis 1:31-2:3" },
            { .text = "Rev. 22:21",
              .first = { Revelation, 22, 21 },
              .last = { Revelation, 22, 21 },
              .formatted = "Revelation 22:21" },
            { .text = "Jude 3",
              .first = { Jude, 1, 3 },
              .last = { Jude, 1, 3 },
              .formatted = "Jude 3" },
            { .text = "Jude 1:3-5",
              .first = { Jude, 1, 3 },
              .last = { Jude, 1, 5 },
              .formatted = "Jude 3-5" },
            { .text = " John 3 - 4 ",
              .first = { John, 3, 1 },
              .last = { John, 4, 54 },
              .wholeChapter = true,
              .formatted = "John 3-4" },
            { .text = "Rom 8.28",
              .first = { 45, 8, 28 },
              .last = { 45, 8, 28 },
              .formatted = "Romans 8:28" },
            { .text = "John 3:16\u201318",
              .first = { John, 3, 16 },
              .last = { John, 3, 18 },
              .formatted = "John 3:16-18" },
        };
        for (const ReferenceCase &c : cases) {
            const ParseResult parsed = parseReference(c.text);
            QVERIFY2(parsed.reference, qPrintable(c.text + " " + parsed.error));
            QVERIFY2(parsed.error.isEmpty(), qPrintable(c.text));
            const ScriptureReference expected { c.first, c.last, c.wholeChapter };
            QVERIFY2(*parsed.reference == expected, qPrintable(c.text));
            QCOMPARE(formatReference(*parsed.reference), c.formatted);
        }
    }

    void missingVersesAreExplainedAndOtherTextIsNoReference()
    {
        const struct
        {
            QString text;
            QString error;
        } cases[] = {
            { "John 22:1", "John has 21 chapters." },
            { "Jude 2:1", "Jude has 1 chapter." },
            { "Jude 30", "Jude has 25 verses." },
            { "John 3:37", "John 3 has 36 verses." },
            { "John 0", "John has 21 chapters." },
            { "Gen 2:3-1:31", "Gen 2:3-1:31 ends before it begins." },
            { "shepherd", "" },
            { "bread of life", "" },
            { "Chapter 3", "" },
            { "John", "" },
            { "John 3:16 and more", "" },
            { "", "" },
        };
        for (const auto &c : cases) {
            const ParseResult parsed = parseReference(c.text);
            QVERIFY2(!parsed.reference, qPrintable(c.text));
            QCOMPARE(parsed.error, c.error);
        }
    }

    void scannerFindsReferencesInRunningText()
    {
        const QString text = QStringLiteral(
            "As John 3:16 says, and 1 Cor. 13:4-7 after it; see Song of Solomon 2:4. "
            "Chapter 3 is no book, John 22:1 is no verse, and in John 3. Then Jude 3.");
        const QList<FoundReference> found = findReferences(text);
        QStringList seen;
        for (const FoundReference &each : found)
            seen << text.mid(each.start, each.length) + " = " + formatReference(each.reference);
        QCOMPARE(seen,
                 QStringList({ "John 3:16 = John 3:16", "1 Cor. 13:4-7 = 1 Corinthians 13:4-7",
                               "Song of Solomon 2:4 = Song of Solomon 2:4", "John 3 = John 3",
                               "Jude 3 = Jude 3" }));
    }

    // A record in the builder's layout: title, chapter lines, verse lines, a Psalm-like title.
    void recordTextLocatesAndCoversVerses()
    {
        const QString record = QStringLiteral("John 2 to 3, King James Version\r\n"
                                              "\r\n"
                                              "John 2\r\n"
                                              "1 And the third day\r\n"
                                              "2 And both Jesus\r\n"
                                              "\r\n"
                                              "John 3\r\n"
                                              "A title of the chapter.\r\n"
                                              "1 There was a man\r\n"
                                              "2 The same came\r\n"
                                              "3 Jesus answered\r\n");
        const QString plain = QString(record).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        const QList<VerseLine> lines = verseLines(record);
        QCOMPARE(lines.size(), 5);
        QCOMPARE(verseLines(plain).size(), 5);
        auto at = [&](const char *text) {
            return plain.indexOf(QLatin1String(text));
        };

        const auto span = locateVerses(lines, *parseReference(u"John 2:2-3:1").reference);
        QVERIFY(span);
        QCOMPARE(plain.mid(span->start, span->length),
                 QStringLiteral("2 And both Jesus\n\nJohn 3\nA title of the chapter.\n"
                                "1 There was a man"));
        QVERIFY(!locateVerses(lines, *parseReference(u"John 4:1").reference));

        const struct
        {
            qsizetype start, end;
            QString expected;
        } selections[] = {
            { at("third"), at("third") + 5, "John 2:1" },
            { at("And both"), at("2 The same") + 3, "John 2:2-3:2" }, // across chapters
            { at("1 And"), at("2 And both"), "John 2:1" }, // ends where the next verse begins
            { at("1 There"), plain.size() - 1, "John 3:1-3" }, // to the last verse's end
            { at("A title"), at("1 There") + 2, "John 3:1" },
        };
        for (const auto &s : selections) {
            const auto covered = versesCovered(lines, s.start, s.end);
            QVERIFY2(covered, qPrintable(s.expected));
            QCOMPARE(formatReference(*covered), s.expected);
        }
        QVERIFY(!versesCovered(lines, 0, 5)); // the title line only

        QCOMPARE(withoutVerseNumbers(u"16 For God\r\n17 For God sent\r\nJohn 3"),
                 QStringLiteral("For God\nFor God sent\nJohn 3"));
    }

    void everyChapterHasOneRecord()
    {
        QCOMPARE(bibleRecords().size(), 117);
        for (const Book &book : books()) {
            for (int chapter = 1; chapter <= book.chapterCount(); ++chapter)
                QVERIFY(bibleRecordHolding(book.number, chapter));
        }
        QCOMPARE(bibleRecordHolding(6, 24)->key, QStringLiteral("Joshua 11-21"));
        QCOMPARE(bibleRecordHolding(Psalms, 150)->key, QStringLiteral("Psalms 136-50"));
        QCOMPARE(bibleRecordHolding(John, 3)->key, QStringLiteral("John 1-10"));
        QVERIFY(!bibleRecordHolding(John, 22));
    }

    void verseStoreReadsARangeAcrossChapters()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bible.mdb"));
        QVERIFY(testing::addVerses(path,
                                   { { 1, 1, 30, "a" },
                                     { 1, 1, 31, "b" },
                                     { 1, 2, 1, "c" },
                                     { 1, 2, 2, "d" },
                                     { 1, 2, 3, "e" },
                                     { 1, 2, 4, "f" },
                                     { 2, 1, 1, "g" } }));

        VerseStore store(path);
        QVERIFY(store.isOpen());
        const QList<Verse> verses = store.verses(*parseReference(u"Gen 1:31-2:3").reference);
        QStringList texts;
        for (const Verse &verse : verses)
            texts << verse.text;
        QCOMPARE(texts, QStringList({ "b", "c", "d", "e" }));
        QCOMPARE(verses.first().id, (VerseId { 1, 1, 31 }));

        VerseStore missing(dir.filePath(QStringLiteral("none.mdb")));
        QVERIFY(!missing.isOpen());
        QVERIFY(missing.verses(*parseReference(u"Gen 1").reference).isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_Scripture)
#include "tst_scripture.moc"
