// The forms in which sermons and reading plans write references, read from running text by
// the scanner and from a search box by parseReferenceList.
#include "scripture/ReferenceScanner.h"
#include "scripture/ScriptureReference.h"

#include <QTest>

using namespace scripture;

namespace {

// Each reference found, as "written = read": the text of the reference with the part of its
// list before it, and the reference as the program writes it out.
QStringList readFrom(const QString &text)
{
    QStringList seen;
    for (const FoundReference &found : findReferences(text))
        seen << found.written(text).toString() + " = " + formatReference(found.reference);
    return seen;
}

QStringList formatted(const QList<ScriptureReference> &references)
{
    QStringList names;
    for (const ScriptureReference &reference : references)
        names << formatReference(reference);
    return names;
}

} // namespace

class tst_ReferenceForms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void runningTextYieldsItsReferences()
    {
        const struct
        {
            const char *what;
            QString text;
            QStringList found;
        } cases[] = {
            { .what = "a capitalised word before a numbered book",
              .text = "In 1 Corinthians 13 Paul describes love. Read 2 Timothy 3:16-17 before "
                      "next week. See 1 Cor. 13:4-7",
              .found = { "1 Corinthians 13 = 1 Corinthians 13",
                         "2 Timothy 3:16-17 = 2 Timothy 3:16-17",
                         "1 Cor. 13:4-7 = 1 Corinthians 13:4-7" } },
            { .what = "a numbered book of one chapter after a capitalised word",
              .text = "In 1 John 4:8 we learn that God is love. Read 3 John 4",
              .found = { "1 John 4:8 = 1 John 4:8", "3 John 4 = 3 John 4" } },
            { .what = "numbered books as words, ordinals and Roman numerals",
              .text = "First John 1:9, Second Timothy 3:16 and second Corinthians 5:17; the "
                      "1st John 3:1, 2nd Peter 1:21 and 3rd John 2; I John 1:9, II Tim. 2:15 "
                      "and III John 11, 1Cor 1:18, FIRST JOHN 2:1",
              .found = { "First John 1:9 = 1 John 1:9", "Second Timothy 3:16 = 2 Timothy 3:16",
                         "second Corinthians 5:17 = 2 Corinthians 5:17",
                         "1st John 3:1 = 1 John 3:1", "2nd Peter 1:21 = 2 Peter 1:21",
                         "3rd John 2 = 3 John 2", "I John 1:9 = 1 John 1:9",
                         "II Tim. 2:15 = 2 Timothy 2:15", "III John 11 = 3 John 11",
                         "1Cor 1:18 = 1 Corinthians 1:18", "FIRST JOHN 2:1 = 1 John 2:1" } },
            { .what = "lists",
              .text = "Rom 8:28, 31 and Acts 2:38; 3:19 with Psalm 46:1, 10 and Rom 8:28-30, "
                      "35-39.",
              .found = { "Rom 8:28 = Romans 8:28", "Rom 8:28, 31 = Romans 8:31",
                         "Acts 2:38 = Acts 2:38", "Acts 2:38; 3:19 = Acts 3:19",
                         "Psalm 46:1 = Psalms 46:1", "Psalm 46:1, 10 = Psalms 46:10",
                         "Rom 8:28-30 = Romans 8:28-30", "Rom 8:28-30, 35-39 = Romans 8:35-39" } },
            { .what = "a list ends at the next book, a word or a longer number",
              .text = "Acts 2:38; 1 John 1:9, John 3:16, 17th century, Psalms 23, 24 and 1990.",
              .found = { "Acts 2:38 = Acts 2:38", "1 John 1:9 = 1 John 1:9",
                         "John 3:16 = John 3:16", "Psalms 23 = Psalms 23" } },
            { .what = "a bare number after a whole chapter or a semicolon ends the list",
              .text = "In Psalm 23, 4 verses speak of it (John 3:16; 5 times).",
              .found = { "Psalm 23 = Psalms 23", "John 3:16 = John 3:16" } },
            { .what = "letters after a verse",
              .text = "John 3:16ff. and Luke 24:5b, Phil 4:13f. and Luke 24:5b-7a, Jude 25f.",
              .found = { "John 3:16ff. = John 3:16-36", "Luke 24:5b = Luke 24:5",
                         "Phil 4:13f. = Philippians 4:13-14", "Luke 24:5b-7a = Luke 24:5-7",
                         "Jude 25f. = Jude 25" } },
            { .what = "words between the numbers",
              .text = "Isaiah 54 verse 15-17, Isaiah 54, verses 15-17, Psalm 23 v. 4, Psalm 23 "
                      "vv. 4-6, Matt. 5 thru 7, Matthew 5 through 7, Psalms 11 to 15.",
              .found = { "Isaiah 54 verse 15-17 = Isaiah 54:15-17",
                         "Isaiah 54, verses 15-17 = Isaiah 54:15-17", "Psalm 23 v. 4 = Psalms 23:4",
                         "Psalm 23 vv. 4-6 = Psalms 23:4-6", "Matt. 5 thru 7 = Matthew 5-7",
                         "Matthew 5 through 7 = Matthew 5-7", "Psalms 11 to 15 = Psalms 11-15" } },
            { .what = "ranges into another book",
              .text = "Today Judges 21:1-Ruth 1:22, tomorrow 2 Sam. 23-1 Kgs. 1.",
              .found = { "Judges 21:1-Ruth 1:22 = Judges 21:1-Ruth 1:22",
                         "2 Sam. 23-1 Kgs. 1 = 2 Samuel 23-1 Kings 1" } },
            { .what = "names and abbreviations in use",
              .text = "The Acts of the Apostles 10:34, Revelations 21:4, Song of Songs 2:4, "
                      "Canticles 2:4, Pss. 42-43, Jas 1:5 and Jms 1:5",
              .found = { "The Acts of the Apostles 10:34 = Acts 10:34",
                         "Revelations 21:4 = Revelation 21:4",
                         "Song of Songs 2:4 = Song of Solomon 2:4",
                         "Canticles 2:4 = Song of Solomon 2:4", "Pss. 42-43 = Psalms 42-43",
                         "Jas 1:5 = James 1:5", "Jms 1:5 = James 1:5" } },
            { .what = "two-letter forms before a chapter and verse only",
              .text = "Ro 8:28, Ga 5:22, Re 21:4, Ac 2:38, Ru 1:16, Is 53:5, Am 5:24; but Is 53 "
                      "and Am 5 are none.",
              .found = { "Ro 8:28 = Romans 8:28", "Ga 5:22 = Galatians 5:22",
                         "Re 21:4 = Revelation 21:4", "Ac 2:38 = Acts 2:38", "Ru 1:16 = Ruth 1:16",
                         "Is 53:5 = Isaiah 53:5", "Am 5:24 = Amos 5:24" } },
            { .what = "what is right today stays",
              .text = "Jude 1 and Philemon 4; in John 3. Then John 3 was absent.",
              .found = { "Jude 1 = Jude 1", "Philemon 4 = Philemon 4", "John 3 = John 3",
                         "John 3 = John 3" } },
            { .what = "a longer number before a book is not the book's number",
              .text = "verses 20 and 21 John 3:1",
              .found = { "John 3:1 = John 3:1" } },
            { .what = "false friends",
              .text = "Mark my words: a job well done and acts of kindness. I will go. Is it "
                      "3:15 already? John3:16x, John 3:16x, Chapter 3, In 1990 the acts 2 and 12 "
                      "Is 5",
              .found = {} },
            { .what = "six references of mixed forms in one sentence",
              .text = "Compare 1 John 4:8, 16 with First Corinthians 13:4-7; Ro 8:28ff., "
                      "Ps 23 v. 4 and Judges 21:1-Ruth 1:22.",
              .found = { "1 John 4:8 = 1 John 4:8", "1 John 4:8, 16 = 1 John 4:16",
                         "First Corinthians 13:4-7 = 1 Corinthians 13:4-7",
                         "Ro 8:28ff. = Romans 8:28-39", "Ps 23 v. 4 = Psalms 23:4",
                         "Judges 21:1-Ruth 1:22 = Judges 21:1-Ruth 1:22" } },
        };
        for (const auto &c : cases)
            QVERIFY2(
                readFrom(c.text) == c.found,
                qPrintable(QStringLiteral("%1:\n  %2").arg(c.what, readFrom(c.text).join(" | "))));
    }

    void eachItemOfAListHasItsOwnPlace()
    {
        const QString text = QStringLiteral("See Rom 8:28, 31 now.");
        const QList<FoundReference> found = findReferences(text);
        QCOMPARE(found.size(), 2);
        QCOMPARE(text.sliced(found[0].start, found[0].length), QStringLiteral("Rom 8:28"));
        QCOMPARE(text.sliced(found[1].start, found[1].length), QStringLiteral("31"));
        QCOMPARE(found[1].listStart, found[0].start);
        QCOMPARE(findReferencesAndErrors(QStringLiteral("Rom 8:28, 40")).last().error,
                 QStringLiteral("Romans 8 has 39 verses."));
    }

    void searchBoxReadsTheSameForms()
    {
        const struct
        {
            QString text;
            QStringList read;
        } cases[] = {
            { "Rom 8:28, 31", { "Romans 8:28", "Romans 8:31" } },
            { "Acts 2:38; 3:19", { "Acts 2:38", "Acts 3:19" } },
            { "Psalm 46:1, 10", { "Psalms 46:1", "Psalms 46:10" } },
            { "Rom 8:28-30, 35-39", { "Romans 8:28-30", "Romans 8:35-39" } },
            { "Psalms 23, 24; 25", { "Psalms 23", "Psalms 24", "Psalms 25" } },
            { "John 3:16; Rom 5:8, 1 John 4:8", { "John 3:16", "Romans 5:8", "1 John 4:8" } },
            { "first john 1:9", { "1 John 1:9" } },
            { "iii jn 4", { "3 John 4" } },
            { "John 3:16ff.", { "John 3:16-36" } },
            { "John 3:16 f", { "John 3:16-17" } },
            { "Luke 24:5b", { "Luke 24:5" } },
            { "isaiah 54, verses 15-17", { "Isaiah 54:15-17" } },
            { "Psalm 23 v. 4", { "Psalms 23:4" } },
            { "Matt. 5 thru 7", { "Matthew 5-7" } },
            { "Judges 21:1-Ruth 1:22", { "Judges 21:1-Ruth 1:22" } },
            { "2 Sam. 23-1 Kgs. 1", { "2 Samuel 23-1 Kings 1" } },
            { "Jude 3-Revelation 1", { "Jude 1:3-Revelation 1:20" } },
            { "The Acts of the Apostles 10:34", { "Acts 10:34" } },
            { "ro 8:28", { "Romans 8:28" } },
            { "Is 53:5", { "Isaiah 53:5" } },
            { "Jms 1:5", { "James 1:5" } },
            { "John3:16", { "John 3:16" } },
            { "Is 53", {} },
            { "Am 5", {} },
            { "Rom 8:28,", {} },
            { "John 3:16 to 18 people", {} },
        };
        for (const auto &c : cases) {
            const ParseListResult parsed = parseReferenceList(c.text);
            QVERIFY2(formatted(parsed.references) == c.read,
                     qPrintable(c.text + ": " + formatted(parsed.references).join(" | ") + " "
                                + parsed.error));
            QVERIFY2(parsed.error.isEmpty(), qPrintable(c.text));
            // The single reading is the list's first item.
            const ParseResult single = parseReference(c.text);
            QCOMPARE(single.reference.has_value(), !c.read.isEmpty());
            if (single.reference)
                QCOMPARE(formatReference(*single.reference), c.read.first());
        }
    }

    void aListWithAMissingVerseIsExplained()
    {
        const struct
        {
            QString text;
            QString error;
        } cases[] = {
            { "Rom 8:28, 40", "Romans 8 has 39 verses." },
            { "Acts 2:38; 29:1", "Acts has 28 chapters." },
            { "Ruth 1:22-Judges 21:1", "Ruth 1:22-Judges 21:1 ends before it begins." },
            { "Psalms 15 to 11", "Psalms 15 to 11 ends before it begins." },
            { "Jude 0", "Jude has 25 verses." },
            { "John 3:16, 0", "John 3 has 36 verses." },
        };
        for (const auto &c : cases) {
            const ParseListResult parsed = parseReferenceList(c.text);
            QVERIFY2(parsed.references.isEmpty(), qPrintable(c.text));
            QCOMPARE(parsed.error, c.error);
            QCOMPARE(parseReference(c.text).error, c.error);
        }
    }

    void everyReadingWritesOutAsItReadsBack()
    {
        for (const QString &text :
             { QStringLiteral("Judges 21:1-Ruth 1:22"), QStringLiteral("2 Sam 23-1 Kgs 1"),
               QStringLiteral("Jude 3-Revelation 1"), QStringLiteral("John 3:16ff."),
               QStringLiteral("Obadiah 21-Jonah 1:2") }) {
            const ParseResult parsed = parseReference(text);
            QVERIFY2(parsed.reference, qPrintable(text));
            const ParseResult again = parseReference(formatReference(*parsed.reference));
            QVERIFY2(again.reference && *again.reference == *parsed.reference, qPrintable(text));
        }
    }
};

QTEST_GUILESS_MAIN(tst_ReferenceForms)
#include "tst_referenceforms.moc"
