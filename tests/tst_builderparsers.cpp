// The reference-data builder's parsers, on strings shaped like the installed sources: Bible
// references in osisRef attributes, TEI and OSIS markup, the sentences of an extract, and the
// chapters and initials that list keys stand for. None of it needs libsword or the modules.

#include "bible/BibleKeys.h"
#include "bible/KjvBooks.h"
#include "dictionary/InitialRange.h"
#include "dictionary/Markup.h"
#include "dictionary/NaveEntry.h"
#include "dictionary/OutlineDecisions.h"
#include "dictionary/VerseRange.h"
#include "quotes/OsisText.h"
#include "quotes/QuoteSelection.h"
#include "quotes/Sentences.h"
#include "quotes/TreasuryNotes.h"

#include <QTest>

#include <optional>
#include <stdexcept>

using namespace tools;
using namespace tools::quotes;

namespace {

QString describe(const std::optional<VerseRange> &range)
{
    if (!range)
        return QStringLiteral("none");
    return QStringLiteral("%1 %2:%3-%4:%5")
        .arg(range->book)
        .arg(range->firstChapter)
        .arg(range->firstVerse)
        .arg(range->lastChapter)
        .arg(range->lastVerse);
}

QString describe(const QList<markup::Token> &tokens)
{
    QStringList parts;
    for (const markup::Token &token : tokens) {
        switch (token.kind) {
        case markup::Token::Kind::Text:
            parts << QLatin1Char('"') + token.text + QLatin1Char('"');
            break;
        case markup::Token::Kind::Open:
            parts << QLatin1Char('<') + token.name + QLatin1Char('>');
            break;
        case markup::Token::Kind::Close:
            parts << QStringLiteral("</") + token.name + QLatin1Char('>');
            break;
        case markup::Token::Kind::Empty:
            parts << QLatin1Char('<') + token.name + QStringLiteral("/>");
            break;
        }
    }
    return parts.join(QLatin1Char(' '));
}

QString describe(const QList<StyledRun> &runs)
{
    QStringList parts;
    for (const StyledRun &run : runs) {
        const char *style = run.style == StyledRun::Style::Italic ? "i"
            : run.style == StyledRun::Style::Bold                 ? "b"
                                                                  : "p";
        parts << QStringLiteral("%1[%2]").arg(QLatin1String(style), run.text);
    }
    return parts.join(QLatin1Char(' '));
}

} // namespace

class BuilderParsersTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void osisReferences()
    {
        struct Case
        {
            const char *osisRef;
            QString expected; // "book firstChapter:firstVerse-lastChapter:lastVerse" or "none"
            QString readable = {};
        };
        const Case cases[] = {
            { .osisRef = "Gen.1.1", .expected = "1 1:1-1:1", .readable = "Genesis 1:1" },
            { .osisRef = "Exod.6.16-Exod.6.20",
              .expected = "2 6:16-6:20",
              .readable = "Exodus 6:16-20" },
            { .osisRef = "1Chr.24", .expected = "13 24:0-24:0", .readable = "1 Chronicles 24" },
            { .osisRef = "Gen.1.31-Gen.2.3",
              .expected = "1 1:31-2:3",
              .readable = "Genesis 1:31-2:3" },
            { .osisRef = "Ps.120-Ps.134",
              .expected = "19 120:0-134:0",
              .readable = "Psalms 120-134" },
            // Books of one chapter keep their chapter number.
            { .osisRef = "Obad.1.21", .expected = "31 1:21-1:21", .readable = "Obadiah 1:21" },
            { .osisRef = "Jude.1.24-Jude.1.25",
              .expected = "65 1:24-1:25",
              .readable = "Jude 1:24-25" },
            { .osisRef = "1John.4.8", .expected = "62 4:8-4:8", .readable = "1 John 4:8" },
            { .osisRef = "Song.2.15",
              .expected = "22 2:15-2:15",
              .readable = "Song of Solomon 2:15" },
            { .osisRef = " Rev.22.21\n",
              .expected = "66 22:21-22:21",
              .readable = "Revelation 22:21" },
            { .osisRef = "Gen.1.1-Gen.1.1", .expected = "1 1:1-1:1", .readable = "Genesis 1:1" },
            // Refused: outside the KJV, across books, backwards, not OSIS, malformed.
            { .osisRef = "Tob.1.1", .expected = "none" },
            { .osisRef = "Gen.1.1-Exod.2.1", .expected = "none" },
            { .osisRef = "Gen.2.3-Gen.1.31", .expected = "none" },
            { .osisRef = "Gen.1.5-Gen.1.3", .expected = "none" },
            { .osisRef = "Gen.0", .expected = "none" },
            { .osisRef = "Gen.1.1-Gen.1.2-Gen.1.3", .expected = "none" },
            { .osisRef = "Genesis 1:1", .expected = "none" },
            { .osisRef = "Gen.1.1 Gen.1.3", .expected = "none" },
            { .osisRef = "", .expected = "none" },
        };
        for (const Case &c : cases) {
            const auto range = VerseRange::fromOsisRef(QString::fromUtf8(c.osisRef));
            QVERIFY2(describe(range) == c.expected,
                     qPrintable(QStringLiteral("%1: %2").arg(c.osisRef, describe(range))));
            if (range)
                QCOMPARE(readableReference(*range), c.readable);
        }
    }

    void bookNamesAndIds()
    {
        QCOMPARE(KjvBooks::number(u"Gen"), 1);
        QCOMPARE(KjvBooks::number(u"Song of Solomon"), 22);
        QCOMPARE(KjvBooks::number(u"Phlm"), 57);
        QCOMPARE(KjvBooks::number(u"Rev"), 66);
        // Neither readers' variants nor other letter case are ids.
        QCOMPARE(KjvBooks::number(u"Psalm"), 0);
        QCOMPARE(KjvBooks::number(u"gen"), 0);
        QCOMPARE(KjvBooks::reference(43, 3, 16), QStringLiteral("John 3:16"));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, KjvBooks::book(0));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, KjvBooks::book(67));
    }

    void markupTokens()
    {
        struct Case
        {
            QString markup;
            QString tokens;
            QString plain;
        };
        const Case cases[] = {
            { .markup = "<def><lb/>Dens of <ref osisRef=\"Matt.8.20\">Mt 8:20</ref>;</def>",
              .tokens = "<def> <lb/> \"Dens of \" <ref> \"Mt 8:20\" </ref> \";\" </def>",
              .plain = "Dens of Mt 8:20;" },
            // Entities are decoded once: Nave escapes a few ">" twice.
            { .markup = "a &amp;gt; b &#8220;grace&#x201D; &nbsp;",
              .tokens = "\"a &gt; b “grace” &nbsp;\"",
              .plain = "a &gt; b “grace” &nbsp;" },
            // A "<" that starts no tag is text, and so is the rest of a tag left open.
            { .markup = "x < y <ref osisRef=\"Gen.1.1\"",
              .tokens = "\"x \" \"<\" \" y \" \"<\" \"ref osisRef=\"Gen.1.1\"\"",
              .plain = "x < y <ref osisRef=\"Gen.1.1\"" },
            // Unbalanced tags are passed on as they come; spans join words, milestones part them.
            { .markup = "<hi>bold</hi>ly</p></list><lb />two",
              .tokens = "<hi> \"bold\" </hi> \"ly\" </p> </list> <lb/> \"two\"",
              .plain = "boldly two" },
            { .markup = "<w:x a=\"1\"/>\n  poetry\n\tline  ",
              .tokens = "<w:x/> \"\n  poetry\n\tline  \"",
              .plain = "poetry line" },
        };
        for (const Case &c : cases) {
            QCOMPARE(describe(markup::tokens(c.markup)), c.tokens);
            QCOMPARE(markup::plainText(c.markup), c.plain);
        }
    }

    void tagAttributes()
    {
        const QList<markup::Token> tokens = markup::tokens(
            QStringLiteral("<ref type=\"x\" osisRef = \"Exod.6.16-Exod.6.20\" n=\"a&amp;b\">"));
        QCOMPARE(tokens.size(), 1);
        QCOMPARE(tokens.front().attribute(u"osisRef"), QStringLiteral("Exod.6.16-Exod.6.20"));
        QCOMPARE(tokens.front().attribute(u"n"), QStringLiteral("a&b"));
        // Not the tail of a longer name, and nothing for a missing one.
        QCOMPARE(tokens.front().attribute(u"Ref"), QString());
        QCOMPARE(tokens.front().attribute(u"lemma"), QString());
    }

    void naveOutline()
    {
        const NaveEntry entry = parseNaveEntry(
            QStringLiteral("FOX"),
            QStringLiteral("<entryFree n=\"FOX\"><def><lb/>→ Dens of <ref osisRef=\"Matt.8.20\">Mt "
                           "8:20</ref>; <ref osisRef=\"Luke.9.58\">Lu 9:58</ref><lb/>Samson uses, "
                           "<ref osisRef=\"Judg.15.4-Judg.15.5\">Jud 15:4,5</ref><list><item>Of "
                           "the vines, <ref osisRef=\"Song.2.15\">So 2:15</ref>, <ref "
                           "osisRef=\"Song.2.16\">16</ref></item></list><lb/>See <ref>WOLF</ref>"
                           "</def></entryFree>"));
        QCOMPARE(entry.headword, QStringLiteral("FOX"));
        QCOMPARE(entry.lines.size(), 4);
        const NaveLine &dens = entry.lines.at(0);
        QCOMPARE(dens.depth, 0);
        QCOMPARE(dens.heading, QStringLiteral("Dens of"));
        // Nave's abbreviations are spelled out from the reference behind them.
        QCOMPARE(dens.text, QStringLiteral("Dens of Matthew 8:20; Luke 9:58"));
        QCOMPARE(dens.references.size(), 2);
        QCOMPARE(dens.references.at(1).osisRef, QStringLiteral("Luke.9.58"));
        QCOMPARE(entry.lines.at(1).text, QStringLiteral("Samson uses, Judges 15:4,5"));
        const NaveLine &vines = entry.lines.at(2);
        QCOMPARE(vines.depth, 1);
        // A verse alone stays as Nave prints it.
        QCOMPARE(vines.text, QStringLiteral("Of the vines, Song of Solomon 2:15, 16"));
        QCOMPARE(vines.references.at(1).label, QStringLiteral("16"));
        // A pointer to another entry is words, not a Bible reference.
        QCOMPARE(entry.lines.at(3).text, QStringLiteral("See WOLF"));
        QCOMPARE(entry.lines.at(3).heading, QStringLiteral("See WOLF"));
        QVERIFY(entry.lines.at(3).references.isEmpty());
        // The same abbreviations in running text (the Treasury's extracts).
        QCOMPARE(withBooksSpelledOut(QStringLiteral("as at Lu 2:49 and 1Ki 21:1-29, not Xy 3:4")),
                 QStringLiteral("as at Luke 2:49 and 1 Kings 21:1-29, not Xy 3:4"));
    }

    // Lines without the sub-topic arrow after a heading with no references of their own are
    // that heading's instances; numbered senses, dotted lines and lines after a heading with
    // references keep the markup's depth.
    void naveInstancesNestUnderTheirHeading()
    {
        const NaveEntry entry = parseNaveEntry(
            QStringLiteral("GOD"),
            QStringLiteral(
                "<entryFree n=\"GOD\"><def><lb/>→ CARE EXEMPLIFIED <lb/>To Noah <ref "
                "osisRef=\"Gen.6.8\">Ge 6:8</ref> <lb/>Instances of <lb/>Hezekiah <ref "
                "osisRef=\"2Kgs.19\">2Ki 19</ref> <lb/>→ Praised <ref osisRef=\"Ps.34.3\">Ps "
                "34:3</ref> <lb/>Saul <ref osisRef=\"1Sam.15.26\">1Sa 15:26</ref> <lb/>→ See "
                "<ref>BLASPHEMY</ref> <lb/>Abel <ref osisRef=\"Gen.4.4\">Ge 4:4</ref> <lb/>1. "
                "A judge <lb/>2. A city <ref osisRef=\"Josh.21.30\">Jos 21:30</ref></def>"
                "</entryFree>"));
        QStringList outline;
        for (const NaveLine &line : entry.lines)
            outline << QString(2 * line.depth, u' ') + line.heading;
        QCOMPARE(
            outline,
            QStringList({ "CARE EXEMPLIFIED", "  To Noah", "  Instances of", "    Hezekiah",
                          "Praised", "Saul", "See BLASPHEMY", "Abel", "1. A judge", "2. A city" }));
    }

    void fortuneAttributions()
    {
        using tools::quotes::fortuneAttribution;
        const struct
        {
            const char *reviewersWork, *fortunesWork, *attribution;
        } cases[] = {
            { "", "The Innocents Abroad", "-- Mark Twain, The Innocents Abroad" },
            { "Following the Equator (1897)", "Wrong",
              "-- Mark Twain, Following the Equator (1897)" },
            { "", "", "-- Mark Twain" },
            // A proverb is credited to the people, its collector as the one who wrote it down.
            { "proverb (1546)", "A Dialogue",
              "-- an old proverb, as Mark Twain recorded it (1546)" },
            { "proverb", "", "-- an old proverb, as Mark Twain recorded it" },
            { "proverbs of Solomon", "", "-- Mark Twain, proverbs of Solomon" },
        };
        for (const auto &c : cases)
            QCOMPARE(fortuneAttribution(QStringLiteral("Mark Twain"),
                                        QString::fromUtf8(c.reviewersWork),
                                        QString::fromUtf8(c.fortunesWork)),
                     QString::fromUtf8(c.attribution));
    }

    void outlineDecisionsPlaceHeadings()
    {
        const QList<OutlineDecision> decisions = parseOutlineDecisions(
            QStringLiteral("# a comment\n"
                           "under KING | Baasha | Drunken, instances of | an instance\n"
                           "heading GOD | Job.1.9-Job.1.12 | Job | the name read as the book\n"
                           "keep KING | Ahab | a sub-topic of its own\n"
                           "rename KING | Baasha | Elah, son of Baasha | the verse is Elah's\n"));
        QCOMPARE(decisions.size(), 4);
        QCOMPARE(decisions.at(1).kind, OutlineDecision::Kind::Heading);
        QCOMPARE(decisions.at(1).value, QStringLiteral("Job"));
        QCOMPARE(decisions.at(2).line, 4);
        for (const char *malformed : { "under KING | Baasha | an instance",
                                       "keep KING | Ahab | x | y", "move X | a | b" }) {
            QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                     parseOutlineDecisions(QString::fromUtf8(malformed)));
        }

        const auto line = [](int depth, const char *heading, QList<NaveReference> references) {
            return NaveLine { depth, QString::fromUtf8(heading), QString::fromUtf8(heading),
                              references };
        };
        const NaveEntry king { "KING",
                               { line(0, "Drunken, instances of", { { "Hosea 7:5", "Hos.7.5" } }),
                                 line(0, "Baasha", { { "1 Kings 16:9", "1Kgs.16.9" } }),
                                 line(0, "Ahab", { { "1 Kings 20:16", "1Kgs.20.16" } }) } };
        const NaveEntry god { "GOD",
                              { line(1, "Hezekiah",
                                     { { "2 Kings 19", "2Kgs.19" },
                                       { "Job 1:9-12", "Job.1.9-Job.1.12" },
                                       { "2:6", "Job.2.6" } }) } };
        const QSet<QString> names { "Baasha", "Ahab", "Hezekiah", "Job" };
        // Without decisions both kinds of misplaced heading are named.
        QCOMPARE(outlineFaults(king, names, {}).size(), 2);
        QCOMPARE(outlineFaults(god, names, {}).size(), 1);

        QList<NaveEntry> entries { king, god };
        QVERIFY(applyOutlineDecisions(entries, decisions).isEmpty());
        QCOMPARE(entries.at(0).lines.at(1).depth, 1);
        QCOMPARE(entries.at(0).lines.at(1).heading, QStringLiteral("Elah, son of Baasha"));
        const QList<NaveLine> &split = entries.at(1).lines;
        QCOMPARE(split.size(), 2);
        QCOMPARE(split.at(0).references.size(), 1);
        QCOMPARE(split.at(1).heading, QStringLiteral("Job"));
        QCOMPARE(split.at(1).depth, 1);
        QCOMPARE(split.at(1).references.size(), 2);
        QVERIFY(outlineFaults(entries.at(0), names, decisions).isEmpty());
        QVERIFY(outlineFaults(entries.at(1), names, decisions).isEmpty());

        // A pointer that the entry repeats goes under the heading beside it, not under one of
        // the same words in another part of the entry.
        QList<NaveEntry> jesus {
            { "JESUS",
              { line(0, "DIVINITY OF", {}),
                line(1, "Son of God", { { "Matthew 26:63", "Matt.26.63" } }),
                line(0, "UNCLASSIFIED", {}), line(1, "See JESUS, SON OF GOD", {}),
                line(0, "TITLES", {}),
                line(1, "Son of the Father", { { "2 John 1:3", "2John.1.3" } }),
                line(1, "Son of God", {}), line(1, "See JESUS, SON OF GOD", {}) } }
        };
        QVERIFY(
            applyOutlineDecisions(
                jesus,
                parseOutlineDecisions(QStringLiteral(
                    "under JESUS | See JESUS, SON OF GOD | Son of God | the title's pointer\n")))
                .isEmpty());
        QCOMPARE(jesus.at(0).lines.at(3).depth, 1);
        QCOMPARE(jesus.at(0).lines.at(7).depth, 2);

        // A sub-topic of the entry itself, set under the pointer before it, goes back to the
        // top with what stands under it.
        QList<NaveEntry> lifted {
            { "GOD",
              { line(0, "For other anthropomorphic scriptures", {}),
                line(1, "See ANTHROPOMORPHISMS", {}), line(1, "Rejected", {}),
                line(2, "By Israel", { { "1 Samuel 8:7", "1Sam.8.7" } }) } }
        };
        QVERIFY(applyOutlineDecisions(lifted,
                                      parseOutlineDecisions(QStringLiteral(
                                          "under GOD | Rejected | GOD | a sub-topic\n")))
                    .isEmpty());
        QCOMPARE(lifted.at(0).lines.at(2).depth, 0);
        QCOMPARE(lifted.at(0).lines.at(3).depth, 1);

        // A decision that meets nothing is a fault.
        QList<NaveEntry> again { king };
        QCOMPARE(applyOutlineDecisions(again,
                                       parseOutlineDecisions(QStringLiteral(
                                           "under KING | Ahab | Praised | no such heading\n")))
                     .size(),
                 1);
    }

    // References that the module left as text, or tagged as a book where a name stood, come
    // out as references spelled out like the rest.
    void naveReferencesLeftUntagged()
    {
        const NaveEntry entry = parseNaveEntry(
            QStringLiteral("EPHER"),
            QStringLiteral(
                "<entryFree n=\"EPHER\"><def><lb/>2. Son of <ref osisRef=\"Ezra.1\">Ezra "
                "1</ref>Ch 4:17 <lb/>Offend Herod Agrippa I Ac 12:20-23<lb/>A "
                "Gadite <ref osisRef=\"1Chr.5.8\">1Ch 5:8</ref><lb/>Joseph's "
                "year 1730 and Xy 3:4<lb/>By Jeroboam 2Ki 14:26,27; 13:5</def></entryFree>"));
        QCOMPARE(entry.lines.size(), 5);
        QCOMPARE(entry.lines.at(0).text, QStringLiteral("2. Son of Ezra 1 Chronicles 4:17"));
        QCOMPARE(entry.lines.at(0).references.size(), 1);
        QCOMPARE(entry.lines.at(0).references.front().osisRef, QStringLiteral("1Chr.4.17"));
        QCOMPARE(entry.lines.at(1).text, QStringLiteral("Offend Herod Agrippa I Acts 12:20-23"));
        QCOMPARE(entry.lines.at(1).references.front().osisRef,
                 QStringLiteral("Acts.12.20-Acts.12.23"));
        // A tagged reference is not tagged again; what is no abbreviation stays words.
        QCOMPARE(entry.lines.at(2).references.size(), 1);
        QCOMPARE(entry.lines.at(2).text, QStringLiteral("A Gadite 1 Chronicles 5:8"));
        QVERIFY(entry.lines.at(3).references.isEmpty());
        // The verses listed after an untagged reference are its chapter's; a chapter ends the
        // list.
        QCOMPARE(entry.lines.at(4).text, QStringLiteral("By Jeroboam 2 Kings 14:26,27; 13:5"));
        QStringList refs;
        for (const NaveReference &reference : entry.lines.at(4).references)
            refs << reference.osisRef;
        QCOMPARE(refs, QStringList({ "2Kgs.14.26", "2Kgs.14.27" }));
    }

    // The module tags a book of one chapter by its chapter alone and leaves the verses after
    // it as words: "Jude 1:25" would show Jude 1:1.
    void oneChapterBooksKeepTheirVerses()
    {
        const NaveEntry entry = parseNaveEntry(
            QStringLiteral("JESUS"),
            QStringLiteral("<entryFree n=\"JESUS\"><def><lb/>Only wise God <ref "
                           "osisRef=\"Jude.1.1\">Jude 1</ref>:25<lb/>Son of the Father <ref "
                           "osisRef=\"2John.1.1\">2Jo  1</ref>:3,4, 9-11;<lb/>Greeting <ref "
                           "osisRef=\"Phlm.1.1\">Phm 1</ref>;</def></entryFree>"));
        QCOMPARE(entry.lines.size(), 3);
        QCOMPARE(entry.lines.at(0).text, QStringLiteral("Only wise God Jude 1:25"));
        QCOMPARE(entry.lines.at(0).references.front().osisRef, QStringLiteral("Jude.1.25"));
        QCOMPARE(entry.lines.at(1).text, QStringLiteral("Son of the Father 2 John 1:3,4, 9-11;"));
        QStringList refs;
        for (const NaveReference &reference : entry.lines.at(1).references)
            refs << reference.osisRef;
        QCOMPARE(refs, QStringList({ "2John.1.3", "2John.1.4", "2John.1.9-2John.1.11" }));
        // With no verses after it, the reference stays as the module tagged it.
        QCOMPARE(entry.lines.at(2).references.front().osisRef, QStringLiteral("Phlm.1.1"));
    }

    void styledRunsOfOsis()
    {
        struct Case
        {
            QString osis;
            QString runs;
        };
        const Case cases[] = {
            { .osis = "Plain <hi type=\"bold\">Ver. 4.</hi> <hi type=\"italic\">words</hi>",
              .runs = "p[Plain ] b[Ver. 4.] p[ ] i[words]" },
            // The innermost style wins and the outer one comes back after it.
            { .osis = "<hi type=\"bold\">a <hi type=\"italic\">b</hi> c</hi>",
              .runs = "b[a ] i[b] b[ c]" },
            // Other <hi> types keep the enclosing style; runs of one style are merged.
            { .osis = "<hi type=\"italic\">x<hi type=\"super\">2</hi>y</hi>", .runs = "i[x2y]" },
            // A stray close is ignored; an unclosed <hi> lasts to the end.
            { .osis = "a</hi>b <hi type=\"italic\">c", .runs = "p[ab ] i[c]" },
            { .osis = "one<lb/>two &amp; &quot;three&quot;<note>n</note>",
              .runs = "p[one two & \"three\"n]" },
            { .osis = "", .runs = "" },
        };
        for (const Case &c : cases)
            QCOMPARE(describe(styledRuns(c.osis)), c.runs);
    }

    void treasuryExtracts()
    {
        const auto paragraph = [](const char *id, const QString &body) {
            return QStringLiteral(
                       "<div sID=\"%1\" type=\"x-p\"/>%2<div eID=\"%1\" type=\"x-p\"/>\n")
                .arg(QLatin1String(id), body);
        };
        const QString osis = QStringLiteral("<title type=\"x-s\">EXPOSITION</title>")
            + paragraph("e1", "Verse 1. Not an extract. <hi type=\"italic\">Nobody.</hi>")
            + QStringLiteral("<title type=\"x-s\">EXPLANATORY NOTES AND QUAINT SAYINGS.</title>\n")
            // A bold label, the verse words quoted after it, then the writer.
            + paragraph("p1",
                        "<hi type=\"bold\">Verse 1.</hi> <hi type=\"italic\">\"Blessed is the "
                        "man.\"</hi> The first word is blessing. <hi type=\"italic\">John "
                        "Trapp.</hi>")
            // A plain label at the start, the work after "in", the year after the italics.
            + paragraph("p2",
                        "Verses 2, 3. Grace reigns here. <hi type=\"italic\">Thomas Watson, in "
                        "\"The Beatitudes,\"</hi> 1660.")
            + paragraph("p3", "Whole Psalm. More of the same. <hi type=\"italic\">Ibid.</hi>")
            + paragraph("p4", "An extract that names no writer.")
            // The last sentence runs into the italics; the degree is not part of the name.
            + paragraph("p5",
                        "Ver. 4 - 6. It is so. <hi type=\"italic\">Love begets love. Adam "
                        "Clarke, D.D.</hi>")
            + QStringLiteral("<title type=\"x-s\">HINTS TO THE VILLAGE PREACHER.</title>\n")
            + paragraph("h1", "Verse 1. A hint. <hi type=\"italic\">Nobody.</hi>");

        struct Expected
        {
            QString verses, text, writer, work = {}, year = {};
        };
        const Expected expected[] = {
            { .verses = "1", .text = "The first word is blessing.", .writer = "John Trapp" },
            { .verses = "2, 3",
              .text = "Grace reigns here.",
              .writer = "Thomas Watson",
              .work = "The Beatitudes",
              .year = "1660" },
            // "Ibid." takes the writer and work of the extract before it.
            { .verses = "",
              .text = "More of the same.",
              .writer = "Thomas Watson",
              .work = "The Beatitudes" },
            { .verses = "4-6", .text = "It is so. Love begets love.", .writer = "Adam Clarke" },
        };
        const QList<TreasuryExtract> extracts = parseTreasuryNotes(37, osis);
        QCOMPARE(extracts.size(), qsizetype(std::size(expected)));
        for (qsizetype i = 0; i < extracts.size(); ++i) {
            const TreasuryExtract &got = extracts.at(i);
            const Expected &want = expected[i];
            QCOMPARE(got.psalm, 37);
            QCOMPARE(got.ordinal, int(i) + 1);
            QCOMPARE(got.verses, want.verses);
            QCOMPARE(got.text, want.text);
            QCOMPARE(got.writer, want.writer);
            QCOMPARE(got.work, want.work);
            QCOMPARE(got.year, want.year);
        }
    }

    void sentenceSplitting()
    {
        struct Case
        {
            QString paragraph;
            QStringList sentences;
        };
        const Case cases[] = {
            { .paragraph = "Grace is free. It is not cheap! Who can earn it? None.",
              .sentences = { "Grace is free.", "It is not cheap!", "Who can earn it?", "None." } },
            // Titles, abbreviations and initials end no sentence.
            { .paragraph = "Mr. Spurgeon and Dr. Gill agree. St. Paul says so.",
              .sentences = { "Mr. Spurgeon and Dr. Gill agree.", "St. Paul says so." } },
            { .paragraph = "So writes C. H. Spurgeon. See Ps. Cxix. and Gen. Iii.",
              .sentences = { "So writes C. H. Spurgeon.", "See Ps. Cxix. and Gen. Iii." } },
            { .paragraph = "Good works, i.e. Fruits, e.g. Alms. They follow.",
              .sentences = { "Good works, i.e. Fruits, e.g. Alms.", "They follow." } },
            // Closing quotes and brackets stay with their sentence; an opening one starts the next.
            { .paragraph = "He said, \"Come.\" Then he went. (See ver. 3.) 'Go,' said he.",
              .sentences = { "He said, \"Come.\"", "Then he went.", "(See ver. 3.)",
                             "'Go,' said he." } },
            { .paragraph = "He cried, “Abba.” ‘Father,’ he said. It cost 5s. and more.",
              .sentences = { "He cried, “Abba.”", "‘Father,’ he said.", "It cost 5s. and more." } },
            { .paragraph = "  Line one.\n   Line two.  ",
              .sentences = { "Line one.", "Line two." } },
            { .paragraph = "No end mark", .sentences = { "No end mark" } },
            { .paragraph = "", .sentences = {} },
        };
        for (const Case &c : cases)
            QCOMPARE(sentences(c.paragraph), c.sentences);

        const QString paragraph = QStringLiteral("One. Two! Three? Four.");
        QCOMPARE(sentenceRange(paragraph, 2, 3), QStringLiteral("Two! Three?"));
        QCOMPARE(sentenceRange(paragraph, 4, 4), QStringLiteral("Four."));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, sentenceRange(paragraph, 4, 5));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, sentenceRange(paragraph, 0, 1));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, sentenceRange(paragraph, 3, 2));
    }

    void chapterRangesOfKeys()
    {
        struct Case
        {
            QString key;
            int book = 0; // 0: not a key of the list
            int first = 0;
            int last = 0;
        };
        const Case cases[] = {
            { .key = "Genesis 1-16", .book = 1, .first = 1, .last = 16 },
            // "136-50" is 136 to 150, not one psalm.
            { .key = "Psalms 136-50", .book = 19, .first = 136, .last = 150 },
            // The list's spellings and abbreviations.
            { .key = "Exra", .book = 15, .first = 1, .last = 10 },
            { .key = "Obediah", .book = 31, .first = 1, .last = 1 },
            { .key = "Deut 25-34", .book = 5, .first = 25, .last = 34 },
            { .key = "1 Chron 14-29", .book = 13, .first = 14, .last = 29 },
            { .key = "2 Sam 15-24", .book = 10, .first = 15, .last = 24 },
            { .key = "Song", .book = 22, .first = 1, .last = 8 },
            // The list has no key for the last chapters of Joshua.
            { .key = "Joshua 11-21", .book = 6, .first = 11, .last = 24 },
            { .key = "3 John", .book = 64, .first = 1, .last = 1 },
            { .key = "Revelation 12-22", .book = 66, .first = 12, .last = 22 },
            // Keys are matched as the list writes them.
            { .key = "Psalms 136-150" },
            { .key = "Ezra" },
            { .key = "genesis 1-16" },
            { .key = "Genesis 1-16 " },
            { .key = "" },
        };
        for (const Case &c : cases) {
            const auto range = chapterRangeOfKey(c.key);
            QVERIFY2(range.has_value() == (c.book != 0), qPrintable(c.key));
            if (!range)
                continue;
            QCOMPARE(range->book, c.book);
            QCOMPARE(range->firstChapter, c.first);
            QCOMPARE(range->lastChapter, c.last);
        }
    }

    void initialRangesOfKeys()
    {
        struct Case
        {
            QString key;
            QString text = {}; // empty: refused
        };
        const Case cases[] = {
            { .key = "WordUsage E- G", .text = "E to G" },
            { .key = "BibleNames K-Z", .text = "K to Z" },
            { .key = "WordUsage A -B  ", .text = "A to B" },
            { .key = "BibleNames A-A", .text = "A to A" },
            { .key = "BibleNames Z-A" },
            { .key = "BibleDict A" },
            { .key = "WordUsage e-g" },
            { .key = "WordUsage E-G more" },
        };
        for (const Case &c : cases) {
            if (c.text.isEmpty()) {
                QVERIFY_THROWS_EXCEPTION(std::runtime_error, InitialRange::ofKey(c.key));
                continue;
            }
            QCOMPARE(InitialRange::ofKey(c.key).text(), c.text);
        }
        const InitialRange range = InitialRange::ofKey(QStringLiteral("WordUsage E- G"));
        QVERIFY(range.contains(QLatin1Char('e')));
        QVERIFY(range.contains(QLatin1Char('G')));
        QVERIFY(!range.contains(QLatin1Char('H')));
    }
};

QTEST_GUILESS_MAIN(BuilderParsersTest)
#include "tst_builderparsers.moc"
