// The study builder's readers of the World English Bible and Matthew Henry's commentary, on
// fixtures written like the modules' OSIS, without libsword.

#include "study/Commentary.h"
#include "study/WebText.h"

#include <QTest>

#include <stdexcept>

using namespace tools::study;

namespace {

// Chapter 1 of the fixture book has 10 verses, chapter 2 has 5.
int fixtureVerses(int, int chapter)
{
    return chapter == 1 ? 10 : chapter == 2 ? 5 : 0;
}

QString headings(const QList<CommentarySection> &sections)
{
    QStringList names;
    for (const CommentarySection &section : sections)
        names << sectionHeading(section);
    return names.join(QStringLiteral(" | "));
}

const QString kDoxologyEntry = QStringLiteral(
    "<w lemma=\"strong:G1161\">But</w> he who doubts is condemned. <div eID=\"gen1\" "
    "type=\"x-p\"/> <div type=\"x-milestone\" subType=\"x-preverse\" sID=\"pv1\"/><div "
    "sID=\"gen2\" type=\"x-p\"/><div type=\"x-milestone\" subType=\"x-preverse\" "
    "eID=\"pv1\"/>Now to him who is able to establish you. Amen.<note placement=\"foot\">"
    "<reference type=\"annotateRef\">14:26 </reference>TR places verses 24-26 after Romans "
    "16:24.</note>");

} // namespace

class StudyParsersTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void webPlainText_data()
    {
        QTest::addColumn<QString>("osis");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a note between two words leaves a blank")
            << "<w>only</w> born</q><note placement=\"foot\"><reference "
               "type=\"annotateRef\">3:16 </reference>The phrase “only born”</note><q><w>Son</w>,"
            << "only born Son,";
        QTest::newRow("a note before punctuation leaves none")
            << "her offspring<note placement=\"foot\">or, seed</note>, who keep"
            << "her offspring, who keep";
        QTest::newRow("a psalm's title is not verse text")
            << "<div type=\"x-milestone\" subType=\"x-preverse\" sID=\"pv1\"/><title "
               "canonical=\"true\" type=\"psalm\">A Psalm by David.</title> <l level=\"1\"/>"
               "Yahweh, how my adversaries\n  have increased!"
            << "Yahweh, how my adversaries have increased!";
        QTest::newRow("entities") << "Jacob &amp; Esau"
                                  << "Jacob & Esau";
        QTest::newRow("a footnote alone is no text")
            << "<note placement=\"foot\"><reference type=\"annotateRef\">17:36 </reference>Some "
               "Greek manuscripts add.</note><div eID=\"g\" type=\"x-p\"/>"
            << "";
        QTest::newRow("the back matter after the last book's end is not the last verse")
            << "the saints. Amen. <chapter eID=\"Rev.22\"/><div canonical=\"true\" eID=\"g75\" "
               "osisID=\"Rev\" type=\"book\"/> <div sID=\"g76\" type=\"glossary\"/> <title "
               "level=\"1\" type=\"main\">World English Bible Glossary</title> The following "
               "words<note placement=\"foot\">a note of the glossary</note> are not common."
            << "the saints. Amen.";
    }
    void webPlainText()
    {
        QFETCH(QString, osis);
        QFETCH(QString, expected);
        QCOMPARE(tools::study::webPlainText(osis), expected);
    }

    void webVersesUnderKjvKeys()
    {
        // Romans 14:23 in the WEB goes on with the doxology that the KJV numbers 16:25-27;
        // the WEB's 16:25-27 hold only a footnote. Luke 17:36 is left out with a note.
        const QList<WebEntry> entries = {
            { { 45, 14, 23 }, kDoxologyEntry },
            { { 45, 16, 24 }, QStringLiteral("The grace of our Lord be with you all! Amen.") },
            { { 45, 16, 25 },
              QStringLiteral("<note placement=\"foot\">TR places Romans 14:24-26 at the "
                             "end.</note>") },
            { { 45, 16, 26 }, QString() },
            { { 45, 16, 27 }, QString() },
            { { 42, 17, 36 },
              QStringLiteral("<note placement=\"foot\"><reference type=\"annotateRef\">17:36 "
                             "</reference>Some Greek manuscripts add: “Two will be in the "
                             "field.”</note>") },
        };
        const QList<WebMove> moves =
            parseWebMoves(QStringLiteral("# the doxology\n\nRomans 14:23 > Romans 16:25-27\n"));
        const QList<WebVerse> verses = alignWebVerses(entries, moves);
        QCOMPARE(verses.size(), entries.size());
        QCOMPARE(verses.at(0).text, QStringLiteral("But he who doubts is condemned."));
        QCOMPARE(verses.at(1).text, QStringLiteral("The grace of our Lord be with you all! Amen."));
        QCOMPARE(verses.at(2).text,
                 QStringLiteral("Now to him who is able to establish you. Amen."));
        QVERIFY(verses.at(2).absentReason.isEmpty());
        for (int i : { 3, 4 }) {
            QVERIFY(verses.at(i).text.isEmpty());
            QCOMPARE(verses.at(i).absentReason,
                     QStringLiteral("The WEB gives Romans 16:25-27 as one passage after Romans "
                                    "14:23; it stands under Romans 16:25."));
        }
        QVERIFY(verses.at(5).text.isEmpty());
        QCOMPARE(verses.at(5).absentReason,
                 QStringLiteral("Not in the WEB's text. Its note: Some Greek manuscripts add: "
                                "“Two will be in the field.”"));
    }

    void webAlignmentFaults()
    {
        const QList<WebMove> move = parseWebMoves(QStringLiteral("Romans 14:23 > Romans 16:25-27"));
        // Words of another verse that no move names; an empty verse without a reason; a
        // move that meets nothing: each stops the build.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 alignWebVerses({ { { 45, 14, 23 }, kDoxologyEntry } }, {}));
        QVERIFY_THROWS_EXCEPTION(
            std::runtime_error,
            alignWebVerses({ { { 42, 17, 36 }, QStringLiteral("<div/>") } }, {}));
        QVERIFY_THROWS_EXCEPTION(
            std::runtime_error,
            alignWebVerses({ { { 45, 14, 23 }, QStringLiteral("whatever is not of faith") } },
                           move));
        for (const char *bad : { "Romans 14:23 > Romans 16:25", "Romanes 14:23 > Romans 16:25-27",
                                 "Romans 14:23 > Romans 16:27-25" })
            QVERIFY_THROWS_EXCEPTION(std::runtime_error, parseWebMoves(QString::fromUtf8(bad)));
    }

    void commentarySectionsAndRanges()
    {
        // Book 1 (Genesis). The first entry opens the book and chapter 1 and carries the
        // first section; the second is followed by verses the module left empty; the third
        // is linked to keys across the chapter end; the last carries markup.
        const QList<CommentaryEntry> entries = {
            { 1, 1, 1, 1, 2,
              QStringLiteral("<div type=\"x-milestone\" subType=\"x-preverse\" sID=\"pv1\"/>"
                             "<title type=\"x-ms\">Genesis</title> <div sID=\"g3\" "
                             "type=\"introduction\"/> Genesis is a name taken from the Greek. "
                             "<title type=\"x-s2\">Chapter 1</title> <title type=\"x-IS\">Chapter "
                             "Outline</title> <table> <row><cell>God creates heaven and "
                             "earth.</cell><cell>(1-2)</cell></row> </table> <hi "
                             "type=\"bold\">Verses 1-2</hi> <div sID=\"g17\" type=\"x-p\"/> The "
                             "first verse of the Bible.") },
            { 1, 1, 3, 1, 5,
              QStringLiteral("<hi type=\"bold\">Verses 3-5</hi> God said, Let there be light.") },
            { 1, 1, 9, 2, 3,
              QStringLiteral("<hi type=\"bold\">Verses 9-3</hi> The sabbath is holy.") },
            { 1, 2, 4, 2, 5,
              QStringLiteral("<hi type=\"bold\">Verses 4-5</hi> Ask <reference "
                             "osisRef=\"1John.5.20\">1Jo 5:20</reference>, ver. #(4), Jacob &amp; "
                             "Esau.<div eID=\"g1\" type=\"x-p\"/><div sID=\"g2\" type=\"x-p\"/>A "
                             "second paragraph.") },
            // Words before any heading go on the section before.
            { 1, 2, 5, 2, 5, QStringLiteral("<div sID=\"g3\" type=\"x-p\"/>Continued.") },
        };
        const QList<CommentarySection> sections = commentarySections(entries, fixtureVerses);
        QCOMPARE(headings(sections),
                 QStringLiteral("Genesis | Genesis 1 | Genesis 1:1-2 | Genesis "
                                "1:3-8 | Genesis 1:9-2:3 | Genesis 2:4-5"));
        QCOMPARE(sections.at(0).kind, CommentarySection::Kind::Book);
        QCOMPARE(sections.at(0).lastChapter, 2);
        QCOMPARE(sections.at(0).lastVerse, 5);
        QCOMPARE(sections.at(0).text, QStringLiteral("Genesis is a name taken from the Greek."));
        QCOMPARE(sections.at(1).kind, CommentarySection::Kind::Chapter);
        QCOMPARE(sections.at(1).text, QStringLiteral("God creates heaven and earth. (1-2)"));
        QCOMPARE(sections.at(2).text, QStringLiteral("The first verse of the Bible."));
        QCOMPARE(sections.at(5).text,
                 QStringLiteral("Ask 1Jo 5:20, ver. 4, Jacob & Esau.\n\nA second "
                                "paragraph.\n\nContinued."));
    }

    void commentaryIntroductionsWithoutTheirUsualTitles()
    {
        // Obadiah: the book's title is a "main" title at its own key, the introduction at
        // chapter 1's key. 2 Kings (12): the book's title runs straight into chapter 1's
        // outline, with no "Chapter 1" title.
        const QList<CommentaryEntry> entries = {
            { 31, 0, 0, 0, 0, QStringLiteral("<title type=\"main\">Obadiah</title>") },
            { 31, 1, 0, 1, 0,
              QStringLiteral("<chapter n=\"1\"/> <div type=\"x-p\"/> The first part denounces "
                             "Edom.") },
            { 31, 1, 1, 1, 10,
              QStringLiteral("<title type=\"x-s2\">Chapter 1</title> <hi type=\"bold\">Verses "
                             "1-10</hi> Pride.") },
            { 12, 1, 1, 1, 8,
              QStringLiteral("<title type=\"x-ms\">2 Kings</title> The revolt of Moab. (1-8) <hi "
                             "type=\"bold\">Verses 1-8</hi> Ahaziah.") },
        };
        const QList<CommentarySection> sections = commentarySections(entries, fixtureVerses);
        // A chapter title with nothing under it makes no section.
        QCOMPARE(headings(sections),
                 QStringLiteral("Obadiah | Obadiah 1:1-10 | 2 Kings 1 | 2 Kings 1:1-10"));
        QCOMPARE(sections.at(0).text, QStringLiteral("The first part denounces Edom."));
        QCOMPARE(sections.at(2).text, QStringLiteral("The revolt of Moab. (1-8)"));
    }
};

QTEST_GUILESS_MAIN(StudyParsersTest)
#include "tst_studyparsers.moc"
