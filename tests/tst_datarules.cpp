// The rules the reference-data builder enforces on its content, tested on small fixtures
// without the installed packages.

#include "bible/SplitWords.h"
#include "dictionary/NameRules.h"
#include "dictionary/ReferenceDecisions.h"
#include "quotes/QuotationRules.h"

#include <QTest>

#include <algorithm>
#include <stdexcept>

using namespace tools;
using namespace tools::quotes;

namespace {

QString tagged(const QString &word, const QString &strong)
{
    return QStringLiteral("<w lemma=\"strong:%1\">%2</w>").arg(strong, word);
}

} // namespace

class DataRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void taggedBoundariesFindEveryAdjacentPair()
    {
        // "was there in": the middle word ends one pair and begins the next.
        const QString osis = QStringLiteral("he ") + tagged(QStringLiteral("was"), "G2258")
            + QLatin1Char(' ') + tagged(QStringLiteral("there"), "G1563") + QLatin1Char(' ')
            + tagged(QStringLiteral("in"), "G1722") + QStringLiteral(" the ")
            + tagged(QStringLiteral("man’s"), "G0444") + QLatin1Char(' ')
            + tagged(QStringLiteral("word"), "G3056") + tagged(QStringLiteral("glued"), "G1")
            + QStringLiteral("  ") + tagged(QStringLiteral("apart"), "G2");
        QList<QPair<QString, QString>> pairs;
        for (const TaggedBoundary &boundary : taggedBoundaries(osis)) {
            pairs.append({ boundary.first, boundary.second });
            QCOMPARE(osis.at(boundary.blank), QLatin1Char(' '));
        }
        // Not "s word" (a possessive), not "word glued" (no blank), not "glued apart" (two).
        const QList<QPair<QString, QString>> expected { { "was", "there" }, { "there", "in" } };
        QCOMPARE(pairs, expected);
    }

    void joiningRemovesOnlyTheChosenBlanks()
    {
        const QString osis = QStringLiteral("come ") + tagged(QStringLiteral("bold"), "G3954")
            + QLatin1Char(' ') + tagged(QStringLiteral("ly"), "G3326") + QStringLiteral(" unto ")
            + tagged(QStringLiteral("mid"), "G3319") + QLatin1Char(' ')
            + tagged(QStringLiteral("night"), "G3571");
        const QList<TaggedBoundary> found = taggedBoundaries(osis);
        QCOMPARE(found.size(), 2);
        const QSet<QString> words { "boldly", "unto", "midnight" };
        QVERIFY(isSplitCandidate(found.at(0), words));
        QVERIFY(!isSplitCandidate(found.at(1), { "boldly" }));
        const QString joined = withBlanksRemoved(osis, { found.at(1).blank, found.at(0).blank });
        QVERIFY(joined.contains(QStringLiteral("bold</w><w")));
        QVERIFY(joined.contains(QStringLiteral("mid</w><w")));
        QVERIFY(joined.contains(QStringLiteral("come ")));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, withBlanksRemoved(osis, { 0 }));
    }

    void decisionsByPairAndVerse_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("verse");
        QTest::addColumn<int>("decision");
        using D = SplitWordDecisions::Decision;
        QTest::newRow("every verse") << "bold"
                                     << "ly"
                                     << "Hebrews 4:16" << int(D::Join);
        QTest::newRow("letter case ignored") << "Where"
                                             << "in"
                                             << "2 Timothy 2:9" << int(D::Join);
        QTest::newRow("verse rule wins") << "there"
                                         << "in"
                                         << "Mark 1:13" << int(D::Keep);
        QTest::newRow("other verse") << "there"
                                     << "in"
                                     << "Mark 10:15" << int(D::Join);
        QTest::newRow("only for its verse") << "where"
                                            << "to"
                                            << "Matthew 8:20" << int(D::Unknown);
        QTest::newRow("verse listed second") << "where"
                                             << "to"
                                             << "Philippians 3:16" << int(D::Join);
        QTest::newRow("kept") << "in"
                              << "deed"
                              << "Luke 24:19" << int(D::Keep);
        QTest::newRow("undecided") << "a"
                                   << "loud"
                                   << "Mark 5:7" << int(D::Unknown);
    }

    void decisionsByPairAndVerse()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, verse);
        QFETCH(int, decision);
        SplitWordDecisions decisions = SplitWordDecisions::parse(
            QStringLiteral("# comment\n"
                           "join bold ly\n"
                           "join where in\n"
                           "join there in\n"
                           "keep there in: Mark 1:13; Luke 24:18\n"
                           "join where to: 1 Corinthians 3:1; Philippians 3:16\n"
                           "\n"
                           "keep in deed\n"));
        QCOMPARE(int(decisions.decide(first, second, verse)), decision);
    }

    void unusedRulesAreReported()
    {
        SplitWordDecisions decisions = SplitWordDecisions::parse(
            QStringLiteral("join bold ly\nkeep there in: Mark 1:13; Luke 24:18\nkeep in deed\n"));
        decisions.decide(QStringLiteral("bold"), QStringLiteral("ly"),
                         QStringLiteral("Hebrews 4:16"));
        decisions.decide(QStringLiteral("there"), QStringLiteral("in"),
                         QStringLiteral("Mark 1:13"));
        // Luke 24:18 was never met, so its line is stale even though Mark 1:13 was.
        QCOMPARE(decisions.unusedRules(),
                 QStringList({ "keep in deed", "keep there in: Mark 1:13; Luke 24:18" }));
    }

    void badDecisionListsAreRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("unknown verb") << "merge bold ly";
        QTest::newRow("one word") << "join boldly";
        QTest::newRow("decided twice") << "join can not\nkeep can not";
        QTest::newRow("verse decided twice")
            << "keep there in: Mark 1:13\njoin there in: Mark 1:13";
        QTest::newRow("not a verse") << "keep there in: Mark";
    }

    void badDecisionListsAreRefused()
    {
        QFETCH(QString, text);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, SplitWordDecisions::parse(text));
    }

    void dashesAreSetOneWay()
    {
        const struct
        {
            const char *source, *set;
        } cases[] = {
            { "hope -- and", "hope\u2014and" },
            { "hope--and", "hope\u2014and" },
            { "the cats, \u2014as the", "the cats,\u2014as the" },
            { "peace \u2014 joy", "peace\u2014joy" },
            { "peace \u2013 joy", "peace\u2014joy" },
            { "grace - and", "grace\u2014and" },
            { "broken---off", "broken\u2014off" },
            // Hyphens in words and between numbers, ranges and line breaks stay.
            { "well-doing, Psalm 118:14-15", "well-doing, Psalm 118:14-15" },
            { "(1869\u20131885)", "(1869\u20131885)" },
            { "the end --\nthe next line", "the end\u2014\nthe next line" },
        };
        for (const auto &c : cases)
            QCOMPARE(withDashesSet(QString::fromUtf8(c.source)), QString::fromUtf8(c.set));
    }

    void attributionsNameAWork_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("writer and work")
            << "Words.\n-- Mark Twain, Following the Equator (1897)" << true;
        QTest::newRow("Treasury writer with his work")
            << "Words.\n-- John Trapp, Commentary (1660), on Psalm 4:2" << true;
        QTest::newRow("quoted in the Treasury")
            << "Words.\n-- John Calvin, quoted in C. H. Spurgeon, The Treasury of David "
               "(1869-1885), on Psalm 7:3"
            << true;
        QTest::newRow("Scripture") << "Jesus wept.\n-- John 11:35 (KJV)" << true;
        QTest::newRow("speaker of Scripture")
            << "Lord, remember me.\n-- the thief, Luke 23:42 (KJV)" << true;
        QTest::newRow("a proverb and its recorder")
            << "Look ere ye leap.\n-- an old proverb, as John Heywood recorded it (1546)" << true;
        QTest::newRow("writer alone") << "Words.\n-- Mark Twain" << false;
        QTest::newRow("writer and year") << "Words.\n-- Benjamin Franklin, 1759" << false;
        QTest::newRow("writer and psalm only")
            << "Words.\n-- John Calvin (1557), on Psalm 7:3" << false;
        QTest::newRow("no attribution") << "Words without a writer." << false;
    }

    void attributionsNameAWork()
    {
        QFETCH(QString, entry);
        QFETCH(bool, accepted);
        const EntryParts parts = splitEntry(entry);
        QCOMPARE(isScripture(parts.attribution) || namesWriterAndWork(parts.attribution), accepted);
    }

    void blockedQuotationsAreFoundWhateverTheirSpelling()
    {
        const QList<BlockedQuotation> blocked = parseBlockedQuotations(QStringLiteral(
            "# comment\n"
            "The only thing necessary for the triumph of evil | misattributed to Burke\n"
            "Let sleeping dogs lie | a proverb\n"));
        QCOMPARE(blocked.size(), 2);
        const BlockedQuotation *found = blockedQuotationIn(
            QStringLiteral("“The ONLY thing  necessary for the triumph\nof evil is for good "
                           "men to do nothing.”"),
            blocked);
        QVERIFY(found);
        QCOMPARE(found->reason, QStringLiteral("misattributed to Burke"));
        QVERIFY(!blockedQuotationIn(QStringLiteral("Let sleeping dogs rest."), blocked));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 parseBlockedQuotations(QStringLiteral("Let sleeping dogs lie")));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 parseBlockedQuotations(QStringLiteral("Dogs | too short")));
    }

    void duplicatesAcrossTheDatabase_data()
    {
        QTest::addColumn<QString>("later");
        QTest::addColumn<QString>("seenAt"); // empty: not a duplicate
        QTest::newRow("same words, other marks")
            << "three may keep a secret -- if two of them are dead!"
            << "[Misc] line 3";
        QTest::newRow("trimmed shorter") << "Three may keep a secret, if two of them are dead"
                                         << "[Misc] line 3";
        QTest::newRow("held in a longer one")
            << "It is a wise father that knows his own child, said Launcelot."
            << "[Wise] line 9";
        QTest::newRow("short phrase inside another") << "own child"
                                                     << "";
        QTest::newRow("different words") << "Haste makes waste."
                                         << "";
    }

    void duplicatesAcrossTheDatabase()
    {
        QFETCH(QString, later);
        QFETCH(QString, seenAt);
        DuplicateQuotations seen;
        QVERIFY(seen.seenBefore(QStringLiteral("Three may keep a secret, if two of them are dead."),
                                QStringLiteral("[Misc] line 3"))
                    .isEmpty());
        QVERIFY(seen.seenBefore(QStringLiteral("It is a wise father that knows his own child."),
                                QStringLiteral("[Wise] line 9"))
                    .isEmpty());
        QCOMPARE(seen.seenBefore(later, QStringLiteral("[Later] line 1")), seenAt);
    }

    void quoteSpacingMended_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("mended");
        QTest::newRow("closing mark glued to the next word")
            << "his estate is ruined; \"yet my inheritance is safe, \"says he."
            << "his estate is ruined; \"yet my inheritance is safe,\" says he.";
        QTest::newRow("opening mark before a small letter stays")
            << "You must die; \"well, then, I go home.\""
            << "You must die; \"well, then, I go home.\"";
        QTest::newRow("two in one sentence")
            << "\"Blessed are they, \"says Luther, \"who die in the Lord, \"and more."
            << "\"Blessed are they,\" says Luther, \"who die in the Lord,\" and more.";
        QTest::newRow("capital after a closing mark stays")
            << "\"I will stop here, \"Then he wrote."
            << "\"I will stop here, \"Then he wrote.";
        QTest::newRow("dash closed up to the next word")
            << "his people —Christians, and the words: —\"Christ is all\""
            << "his people—Christians, and the words:—\"Christ is all\"";
        QTest::newRow("dash with blanks on both sides stays") << "he was gone — and none knew"
                                                              << "he was gone — and none knew";
        QTest::newRow("no marks") << "Plain words, nothing else."
                                  << "Plain words, nothing else.";
    }

    void quoteSpacingMended()
    {
        QFETCH(QString, text);
        QFETCH(QString, mended);
        QCOMPARE(mendedQuoteSpacing(text), mended);
    }

    // Each kind of line a reader would read aloud wrongly, as the first readings found them.
    void nameLineRules_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("fault"); // the start of a fault expected, or empty for none
        const struct
        {
            const char *name;
            const char *line;
            const char *fault;
        } cases[] = {
            { .name = "sound",
              .line = "  meaning “father of a multitude”: the later name of "
                      "Abram (H85)",
              .fault = "" },
            { .name = "sound aside",
              .line = "  meaning “(there is) no glory, that is, "
                      "inglorious”: a son of Phineas (H350)",
              .fault = "" },
            { .name = "description alone", .line = "  an Israelite (G921)", .fault = "" },
            { .name = "a list with its also set off",
              .line = "  an Amorite; also a place in Palestine, and also of an Edomite (H6063)",
              .fault = "" },
            { .name = "numbers of both dictionaries",
              .line = "  the brother of Moses (H175, G2)",
              .fault = "" },
            { .name = "numbers of both, nothing else",
              .line = "  (H175, G2)",
              .fault = "says nothing" },
            { .name = "number alone", .line = "  (H761)", .fault = "says nothing" },
            { .name = "i.e. read aloud",
              .line = "  anointed, i.e. the Messiah (G5547)",
              .fault = "reads Strong's" },
            { .name = "origin as meaning",
              .line = "  meaning “From an unused root (meaning to be "
                      "tender)” (H24)",
              .fault = "holds a note" },
            { .name = "hedged origin",
              .line = "  meaning “perhaps meaning fire” (H143)",
              .fault = "holds a note" },
            { .name = "obsolete",
              .line = "  meaning “which is otherwise obsolete” (G2203)",
              .fault = "holds a note" },
            { .name = "a number in the text",
              .line = "  the same as H3836 (H3837)",
              .fault = "holds a note" },
            { .name = "bare that is",
              .line = "  meaning “no glory that is inglorious” (H350)",
              .fault = "runs two glosses" },
            { .name = "leading bracket",
              .line = "  ) Abishur an Israelite (H29)",
              .fault = "begins with a fragment" },
            { .name = "unclosed bracket",
              .line = "  one separated (a Nazarite (H5139)",
              .fault = "has brackets" },
            { .name = "false alliteration",
              .line = "  is by a false alliteration with Nazareth "
                      "(H5139)",
              .fault = "holds a note" },
            { .name = "meaning alone",
              .line = "  meaning “brightness” (H2099)",
              .fault = "gives a meaning" },
            { .name = "misprint", .line = "  the capitol of Greece (G116)", .fault = "prints" },
            { .name = "accent for apostrophe",
              .line = "  meaning “bird”: Moses´ wife (H6855)",
              .fault = "prints an accent" },
            { .name = "also run on",
              .line = "  an Amorite also a place in Palestine (H6063)",
              .fault = "runs two of a list" },
            { .name = "closed, not opened",
              .line = "  is Nazareth.) (H5139)",
              .fault = "has brackets" },
        };
        for (const auto &each : cases)
            QTest::newRow(each.name)
                << QString::fromUtf8(each.line) << QString::fromUtf8(each.fault);
    }

    void nameLineRules()
    {
        QFETCH(QString, line);
        QFETCH(QString, fault);
        const QStringList faults = names::nameLineFaults(line);
        if (fault.isEmpty()) {
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
            return;
        }
        const bool named = std::any_of(faults.cbegin(), faults.cend(),
                                       [&](const QString &each) { return each.startsWith(fault); });
        QVERIFY2(named,
                 qPrintable(line + QStringLiteral(": ") + faults.join(QStringLiteral("; "))));
    }

    void bracketsPairInOrder()
    {
        QVERIFY(names::bracketsBalanced(QStringLiteral("a (b [c] “d”) e")));
        QVERIFY(!names::bracketsBalanced(QStringLiteral("a (b")));
        QVERIFY(!names::bracketsBalanced(QStringLiteral("a) (b")));
        QVERIFY(!names::bracketsBalanced(QStringLiteral("(a [b) c]")));
    }

    void nameDecisionsParse()
    {
        const QList<names::NameDecision> decisions = names::parseNameDecisions(QStringLiteral(
            "# comment\n\nmeaning H24 Abib: | a note on the root, no meaning\n"
            "description H6429 Philistines: the people of Philistia | Strong's \"a region of "
            "Syria\" is Aram\nverse Barnabas: Acts 4:36 | the KJV explains it\n"
            "spelling H26 Abigail: Abigal | the KJV prints Abigail\n"
            "name G2898 Calvary: the place of a skull | Strong: \"Calvary, skull\"\n"));
        QCOMPARE(decisions.size(), 5);
        QCOMPARE(decisions.at(4).kind, names::NameDecision::Kind::Name);
        QCOMPARE(decisions.at(4).number, QStringLiteral("G2898"));
        QCOMPARE(decisions.at(4).text, QStringLiteral("the place of a skull"));
        QCOMPARE(decisions.at(3).kind, names::NameDecision::Kind::Spelling);
        QCOMPARE(decisions.at(3).spelling, QStringLiteral("Abigail"));
        QCOMPARE(decisions.at(3).text, QStringLiteral("Abigal"));
        QCOMPARE(decisions.at(0).kind, names::NameDecision::Kind::Meaning);
        QCOMPARE(decisions.at(0).number, QStringLiteral("H24"));
        QCOMPARE(decisions.at(0).spelling, QStringLiteral("Abib"));
        QVERIFY(decisions.at(0).text.isEmpty());
        QCOMPARE(decisions.at(1).text, QStringLiteral("the people of Philistia"));
        QCOMPARE(decisions.at(2).kind, names::NameDecision::Kind::Verse);
        QCOMPARE(decisions.at(2).text, QStringLiteral("Acts 4:36"));
        QCOMPARE(decisions.at(2).line, 5);
        for (const char *bad :
             { "meaning H24 Abib: nothing", "verse Barnabas: | why", "spelling H26 Abigail: | why",
               "name G2898 Calvary: | why", "rename H24 Abib: x | why" })
            QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                     names::parseNameDecisions(QString::fromUtf8(bad)));
    }

    void referenceDecisionsParse()
    {
        const QList<ReferenceDecision> decisions = parseReferenceDecisions(
            QStringLiteral("fix Mark.18.42 -> Luke.18.42: MIRACLES | Mark has 16 chapters\n"
                           "keep Gen.99.1: MINISTER, CHRISTIAN | as printed\n"
                           "omit Rev.13.11: JESUS, THE CHRIST | the beast, not the Lamb\n"
                           "fix 2Sam.7 -> 2Kgs.7: GOD / From Syria | the siege of Samaria\n"));
        QCOMPARE(decisions.size(), 4);
        QCOMPARE(decisions.at(0).kind, ReferenceDecision::Kind::Fix);
        QCOMPARE(decisions.at(0).to, QStringLiteral("Luke.18.42"));
        QCOMPARE(decisions.at(1).kind, ReferenceDecision::Kind::Keep);
        QCOMPARE(decisions.at(1).headword, QStringLiteral("MINISTER, CHRISTIAN"));
        QCOMPARE(decisions.at(2).kind, ReferenceDecision::Kind::Omit);
        QCOMPARE(decisions.at(2).from, QStringLiteral("Rev.13.11"));
        QVERIFY(decisions.at(0).heading.isEmpty());
        QCOMPARE(decisions.at(3).headword, QStringLiteral("GOD"));
        QCOMPARE(decisions.at(3).heading, QStringLiteral("From Syria"));
        for (const char *bad : { "fix Mark.18.42: MIRACLES | no target",
                                 "omit Rev.13.11 -> Rev.13.8: A | an omission with a target",
                                 "keep Gen.1.1 -> Gen.1.2: A | a keep with a target",
                                 "fix Mark.18.42 -> Luke.18.42: MIRACLES" })
            QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                     parseReferenceDecisions(QString::fromUtf8(bad)));
    }
};

QTEST_GUILESS_MAIN(DataRulesTest)
#include "tst_datarules.moc"
