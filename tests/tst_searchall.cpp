#include "searchall/SearchIndex.h"
#include "searchall/SearchQuery.h"

#include "ReferenceFixtures.h"
#include "reference/DataControl.h"
#include "reference/ReferenceDatabase.h"
#include "reference/Sources.h"
#include "scripture/VerseStore.h"

#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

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
                 { 2, 16, 4, QStringLiteral("Behold, I will rain bread from heaven for you") },
                 // The KJV prints the same names with and without the ligature.
                 { 40, 2, 1, QStringLiteral("Now when Jesus was born in Bethlehem of Judaea") },
                 { 44, 1, 8,
                   QStringLiteral("ye shall be witnesses unto me both in Jerusalem, and "
                                  "in all Jud\u00E6a, and in Samaria") },
                 { 41, 12, 17,
                   QStringLiteral("Render to C\u00E6sar the things that are "
                                  "C\u00E6sar\u2019s") },
                 { 40, 22, 17,
                   QStringLiteral("Is it lawful to give tribute unto Caesar, or not?") },
                 { 44, 9, 34,
                   QStringLiteral("And Peter said unto him, \u00C6neas, Jesus Christ "
                                  "maketh thee whole") } });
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

// Every connection SQLite opens in this process while a recorder is alive.
class ConnectionRecorder
{
public:
    ConnectionRecorder()
    {
        s_opened.clear();
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&record));
    }
    ~ConnectionRecorder() { sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&record)); }
    const QList<sqlite3 *> &opened() const { return s_opened; }

private:
    static int record(sqlite3 *db, const char **, const struct sqlite3_api_routines *)
    {
        s_opened.append(db);
        return SQLITE_OK;
    }
    static inline QList<sqlite3 *> s_opened;
};

// Empty when the connection reads its file as outside input, else what is missing.
QString defensiveSettingsMissing(sqlite3 *db)
{
    QStringList missing;
    int defensive = 0;
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, -1, &defensive);
    if (defensive != 1)
        missing << QStringLiteral("defensive");
    int trusted = 1;
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, -1, &trusted);
    if (trusted != 0)
        missing << QStringLiteral("untrusted schema");
    if (sqlite3_limit(db, SQLITE_LIMIT_LENGTH, -1) != reference::kMaximumValueBytes)
        missing << QStringLiteral("value limit");
    if (sqlite3_db_readonly(db, "main") != 1)
        missing << QStringLiteral("read-only");
    return missing.join(QLatin1String(", "));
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
    // Every reader of the reference databases comes in through the one defensive opener.
    void everyReaderOpensDefensively()
    {
        const QString bible = m_dir.filePath("bible.mdb");
        const QString quotes = m_dir.filePath("quote.mdb");
        struct Reader
        {
            const char *name;
            int connections;
            std::function<std::shared_ptr<void>()> open;
        };
        const Reader readers[] = {
            { .name = "data control",
              .connections = 1,
              .open =
                  [&] {
                      auto control = std::make_shared<reference::DataControl>();
                      control->RecordSource = sources::quote().recordSource;
                      return control->open(quotes) ? std::shared_ptr<void>(control) : nullptr;
                  } },
            { .name = "verse store",
              .connections = 1,
              .open =
                  [&] {
                      auto store = std::make_shared<scripture::VerseStore>(bible);
                      return store->isOpen() ? std::shared_ptr<void>(store) : nullptr;
                  } },
            { .name = "Search All",
              .connections = 2,
              .open =
                  [&] {
                      const QString missing = m_dir.filePath("missing.mdb");
                      return std::make_shared<SearchIndex>(
                          SearchIndex::Paths { bible, unitDatabase(missing, sources::joke()),
                                               unitDatabase(quotes, sources::quote()),
                                               unitDatabase(missing, sources::sermon()) });
                  } },
        };
        for (const Reader &reader : readers) {
            const ConnectionRecorder recorder;
            const std::shared_ptr<void> opened = reader.open();
            QVERIFY2(opened, reader.name);
            QCOMPARE(recorder.opened().size(), reader.connections);
            for (sqlite3 *db : recorder.opened())
                QVERIFY2(defensiveSettingsMissing(db).isEmpty(),
                         qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(reader.name),
                                                                 defensiveSettingsMissing(db))));
        }
    }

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
            // A ligature and its two letters are one spelling, either way round.
            { .typed = "judaea", .bible = { "Matthew 2:1", "Acts 1:8" } },
            { .typed = "JUD\u00C6A", .bible = { "Matthew 2:1", "Acts 1:8" } },
            { .typed = "caesar", .bible = { "Mark 12:17", "Matthew 22:17" } },
            { .typed = "c\u00E6sar tribute", .bible = { "Matthew 22:17" } },
            { .typed = "\"all Judaea\"", .bible = { "Acts 1:8" } },
            { .typed = "aeneas", .bible = { "Acts 9:34" } },
            // A prefix may stop halfway through a ligature, never a whole word.
            { .typed = "juda*", .bible = { "Matthew 2:1", "Acts 1:8" } },
            { .typed = "jud\u00E6*", .bible = { "Matthew 2:1", "Acts 1:8" } },
            { .typed = "juda", .bible = {} },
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
                                              "Résumé of the café talk\r\n"
                                              "Unto Caesar in Jud\u00E6a\r\nend");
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
            { "C\u00C6SAR", { 69 } },
            { "judaea", { 69 } },
            { "\"unto caesar\"", { 69 } },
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
                 QStringLiteral("\"shep\" * AND \"bread of life\" AND \"a\" AND \"b\""));
        // Every spelling the text may print, each quoted; a prefix may end inside a ligature.
        QCOMPARE(SearchQuery::parse("Caesar \"Jud\u00E6a's\" co*").ftsExpression(),
                 QString::fromUtf8("(\"Caesar\" OR \"C\u00E6sar\") AND (\"Judaea's\" OR "
                                   "\"Jud\u00E6a's\") AND (\"co\" * OR \"c\u0153\" *)"));
        QCOMPARE(SearchQuery::parse("* \" ( ) -").ftsExpression(), QString());
    }
};

QTEST_GUILESS_MAIN(TestSearchAll)
#include "tst_searchall.moc"
