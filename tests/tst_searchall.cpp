#include "searchall/SearchIndex.h"
#include "searchall/SearchQuery.h"

#include "ReferenceFixtures.h"
#include "reference/Sources.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace searchall;

namespace {

namespace sources = reference::sources;

// The layout the data builder writes: verses with a contentless index whose rowid names the
// verse, and records with units and a contentless index sharing their ids.
bool writeBible(const QString &path)
{
    return testing::writeFixture(QFileInfo(path).path(),
                                 { QFileInfo(path).fileName(), sources::bible(), {} })
        && testing::addVerses(
               path,
               { { 43, 6, 35, QStringLiteral("And Jesus said unto them, I am the bread of life") },
                 { 43, 6, 48, QStringLiteral("I am that bread of life.") },
                 { 19, 23, 1, QStringLiteral("The LORD is my shepherd; I shall not want.") },
                 { 43, 10, 11, QStringLiteral("I am the good shepherd") },
                 { 1, 1, 1,
                   QStringLiteral("In the beginning God created the heaven and the earth.") },
                 { 2, 16, 4, QStringLiteral("Behold, I will rain bread from heaven for you") } });
}

bool writeQuotes(const QString &path)
{
    return testing::writeFixture(QFileInfo(path).path(),
                                 { QFileInfo(path).fileName(),
                                   sources::quote(),
                                   { { QStringLiteral("Life"),
                                       QStringLiteral("Quotations on Life\r\n\r\nThe café of "
                                                      "life is open late.\r\n-- Zoë Writer") } } })
        && testing::addUnits(path,
                             { { .id = 1,
                                 .heading = QStringLiteral("Zoë Writer"),
                                 .topic = QStringLiteral("Life"),
                                 .record = 1,
                                 .start = 20,
                                 .length = 44,
                                 .text = QStringLiteral("The café of life is open late.") } });
}

SearchIndex::UnitDatabase unitDatabase(const QString &path,
                                       const reference::SourceDefinition &source)
{
    return { path, source.recordSource, source.dataField };
}

struct QueryCase
{
    QString typed;
    QStringList bible = {}; // the references found, in any order
    int quotations = 0;
};

} // namespace

class TestSearchAll : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<SearchIndex> m_index;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(writeBible(m_dir.filePath("bible.mdb")));
        QVERIFY(writeQuotes(m_dir.filePath("quote.mdb")));
        m_index = std::make_unique<SearchIndex>(
            SearchIndex::Paths { m_dir.filePath("bible.mdb"),
                                 unitDatabase(m_dir.filePath("missing.mdb"), sources::joke()),
                                 unitDatabase(m_dir.filePath("quote.mdb"), sources::quote()),
                                 unitDatabase(m_dir.filePath("missing.mdb"), sources::sermon()) });
    }

    void queriesFindWordsPhrasesAndPrefixes()
    {
        const QueryCase cases[] = {
            { .typed = "shepherd", .bible = { "Psalms 23:1", "John 10:11" } },
            { .typed = "SHEPHERD lord", .bible = { "Psalms 23:1" } },
            { .typed = "\"bread of life\"",
              .bible = { "John 6:48", "John 6:35" },
              .quotations = 0 },
            { .typed = "bread life", .bible = { "John 6:48", "John 6:35" } },
            { .typed = "shep*", .bible = { "Psalms 23:1", "John 10:11" } },
            { .typed = "cafe", .quotations = 1 },
            { .typed = "zoe", .quotations = 1 },
            { .typed = "life", .bible = { "John 6:48", "John 6:35" }, .quotations = 1 },
            // The engine's own syntax is plain text: no error, no operator.
            { .typed = "bread OR heaven", .bible = {} },
            { .typed = "bread NOT life", .bible = {} },
            { .typed = "\"bread of", .bible = { "John 6:48", "John 6:35" } },
            { .typed = "heaven)", .bible = { "Genesis 1:1", "Exodus 16:4" } },
            { .typed = "text:bread", .bible = {} },
            { .typed = "*", .bible = {} },
            { .typed = "NEAR(bread life)", .bible = {} },
            { .typed = "locusts", .bible = {} },
        };
        for (const QueryCase &c : cases) {
            const QList<Group> groups = m_index->search(SearchQuery::parse(c.typed), 10);
            QStringList found;
            int quotations = 0;
            for (const Group &group : groups) {
                if (group.source == Source::Bible) {
                    for (const Hit &hit : group.hits)
                        found << hit.title;
                    QCOMPARE(group.count, int(group.hits.size()));
                }
                if (group.source == Source::Quotations)
                    quotations = int(group.hits.size());
            }
            found.sort();
            QStringList expected = c.bible;
            expected.sort();
            QVERIFY2(found == expected, qPrintable(c.typed + ": " + found.join(", ")));
            QVERIFY2(quotations == c.quotations, qPrintable(c.typed));
        }
    }

    void resultsCarryTextAndPlace()
    {
        const QList<Group> groups = m_index->search(SearchQuery::parse("bread of life"), 1);
        QCOMPARE(groups.size(), 2); // the missing databases are left out
        QCOMPARE(groups.at(0).hits.size(), 1);
        // Ranked: the shorter verse, where the phrase weighs more, comes first.
        const Hit &verse = groups.at(0).hits.at(0);
        QCOMPARE(verse.title, QStringLiteral("John 6:48"));
        QCOMPARE(groups.at(0).count, 2);
        QCOMPARE(groups.at(0).hits.size(), 1);
        QCOMPARE(verse.topic, QStringLiteral("John 1-10"));
        QVERIFY(verse.text.contains(QStringLiteral("bread of life")));
        const QList<Group> life = m_index->search(SearchQuery::parse("life"), 5);
        QCOMPARE(life.size(), 2);
        QCOMPARE(life.at(1).hits.size(), 1);
        const Hit &quote = life.at(1).hits.at(0);
        QCOMPARE(quote.title, QStringLiteral("Zoë Writer"));
        QCOMPARE(quote.text, QStringLiteral("The café of life is open late."));
        QCOMPARE(quote.topic, QStringLiteral("Life"));
        QCOMPARE(quote.start, 20);
    }

    void sermonLinesMatchLikeTheIndex()
    {
        const QString sermon = QStringLiteral("Introduction\r\nThe Good Shepherd knows his own\r\n"
                                              "Résumé of the café talk\r\nend");
        const struct
        {
            const char *typed;
            QList<qsizetype> starts;
        } cases[] = {
            { "shepherd", { 13 } },
            { "good shep*", { 13 } },
            { "\"knows his\"", { 13 } },
            { "\"his knows\"", {} },
            { "resume cafe", { 45 } },
            { "shepherds", {} },
            { "ntro", {} },
            { "*", {} },
        };
        for (const auto &c : cases) {
            const Group group = searchComposition(SearchQuery::parse(c.typed), sermon, 10);
            QList<qsizetype> starts;
            for (const Hit &hit : group.hits)
                starts << hit.start;
            QVERIFY2(starts == c.starts, c.typed);
        }
    }

    void queryTextIsQuotedForTheEngine()
    {
        QCOMPARE(SearchQuery::parse("shep* \"bread of life\" a\"b").ftsExpression(),
                 QStringLiteral("\"shep\" * \"bread of life\" \"a\" \"b\""));
        QCOMPARE(SearchQuery::parse("* \" ( ) -").ftsExpression(), QString());
    }
};

QTEST_GUILESS_MAIN(TestSearchAll)
#include "tst_searchall.moc"
