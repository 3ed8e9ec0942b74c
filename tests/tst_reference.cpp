#include "ReferenceFixtures.h"
#include "reference/Catalogues.h"
#include "reference/DataControl.h"
#include "reference/Recordset.h"
#include "reference/Sources.h"
#include "reference/SqliteHandle.h"
#include "reference/TopicLookup.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace reference;

namespace {

// A dictionary-like source whose table order differs from its index order, with duplicates
// and keys that differ only in spaces.
testing::FixtureDatabase dictionaryFixture()
{
    return { QStringLiteral("joke.mdb"),
             sources::joke(),
             { { QStringLiteral("WordUsage A-B"), QStringLiteral("first in table order") },
               { QStringLiteral("Aaron"), QStringLiteral("lowest in index order") },
               { QStringLiteral("TopicalTextBook"), QStringLiteral("index one") },
               { QStringLiteral("BibleDict ALPHA"), QStringLiteral("alpha") },
               { QStringLiteral("TopicalTextBook"), QStringLiteral("index two") },
               { QStringLiteral("TopicalTextBook  TITLES"), QStringLiteral("two spaces") },
               { QStringLiteral("TopicalTextBook TITLES"), QStringLiteral("one space") },
               { QStringLiteral("Expository Sermon Sample "), QStringLiteral("trailing space") },
               { QStringLiteral("Expository Sermon Sample"),
                 QStringLiteral("no trailing space") } } };
}

// The dictionary's definition with one of its names changed, for a damaged file.
SourceDefinition jokeWith(QString SourceDefinition::*name, const QString &value)
{
    SourceDefinition source = sources::joke();
    source.*name = value;
    return source;
}

} // namespace

class TestReference : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    QString shown(DataControl &control)
    {
        return control.Recordset()->field(sources::joke().dataField);
    }

private Q_SLOTS:
    void init() { QVERIFY(testing::writeFixture(m_dir.path(), dictionaryFixture())); }

    void beforeAnyLookupTheFirstRowInTableOrderIsCurrent()
    {
        DataControl control;
        QSignalSpy moved(&control, &DataControl::currentChanged);
        QCOMPARE(openSource(control, sources::joke(), path(QStringLiteral("joke.mdb"))), QString());
        QCOMPARE(moved.count(), 1);
        QCOMPARE(shown(control), QStringLiteral("first in table order"));
    }

    void lookup_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("found") << "BibleDict ALPHA"
                               << "alpha";
        QTest::newRow("missing falls back to the lowest subject") << "Nothing Here"
                                                                  << "lowest in index order";
        QTest::newRow("duplicates give the first in table order") << "TopicalTextBook"
                                                                  << "index one";
        QTest::newRow("double space kept") << "TopicalTextBook  TITLES"
                                           << "two spaces";
        QTest::newRow("single space") << "TopicalTextBook TITLES"
                                      << "one space";
        QTest::newRow("trailing space kept") << "Expository Sermon Sample "
                                             << "trailing space";
        QTest::newRow("no trailing space") << "Expository Sermon Sample"
                                           << "no trailing space";
        // Falls back rather than finding "BibleDict ALPHA" ("alpha").
        QTest::newRow("letter case counts") << "bibledict alpha"
                                            << "lowest in index order";
    }

    void lookup()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        DataControl control;
        QCOMPARE(openSource(control, sources::joke(), path(QStringLiteral("joke.mdb"))), QString());
        QCOMPARE(lookUpTopic(control, sources::joke(), key), QString());
        QCOMPARE(shown(control), text);
        // The same topic again shows the same record again.
        QCOMPARE(lookUpTopic(control, sources::joke(), key), QString());
        QCOMPARE(shown(control), text);
    }

    void seekLeavesTheCurrentRecordOnNoMatch()
    {
        DataControl control;
        QCOMPARE(openSource(control, sources::joke(), path(QStringLiteral("joke.mdb"))), QString());
        Recordset *set = control.Recordset();
        QVERIFY(set->setIndex(sources::joke().indexName));
        set->Seek(QStringLiteral("="), QStringLiteral("TopicalTextBook TITLES"));
        QVERIFY(!set->NoMatch());
        set->Seek(QStringLiteral("="), QStringLiteral("absent"));
        QVERIFY(set->NoMatch());
        QCOMPARE(shown(control), QStringLiteral("one space"));
    }

    void seekUsesTheNamedIndex()
    {
        SqliteDatabase db;
        QCOMPARE(openDatabase(path(QStringLiteral("joke.mdb")).toUtf8().constData(),
                              SQLITE_OPEN_READONLY, db),
                 SQLITE_OK);
        const SourceDefinition &joke = sources::joke();
        const QByteArray sql =
            ("EXPLAIN QUERY PLAN "
             + Recordset::seekSql(joke.recordSource, joke.indexName, QStringLiteral("Subject")))
                .toUtf8();
        const SqliteStatement plan = prepareStatement(db.get(), sql.constData());
        QVERIFY(plan);
        QString details;
        while (sqlite3_step(plan.get()) == SQLITE_ROW)
            details += QString::fromUtf8(
                reinterpret_cast<const char *>(sqlite3_column_text(plan.get(), 3)));
        QVERIFY2(details.contains(QStringLiteral("INDEX %1 (Subject=?)").arg(joke.indexName)),
                 qPrintable(details));
        QVERIFY(!details.contains(QLatin1String("SCAN")));
        QVERIFY(!details.contains(QLatin1String("TEMP B-TREE")));
    }

    void databasesOpenReadOnly()
    {
        DataControl control;
        QCOMPARE(openSource(control, sources::joke(), path(QStringLiteral("joke.mdb"))), QString());
        const QByteArray before = [&] {
            QFile file(path(QStringLiteral("joke.mdb")));
            file.open(QIODevice::ReadOnly);
            return file.readAll();
        }();
        QCOMPARE(lookUpTopic(control, sources::joke(), QStringLiteral("TopicalTextBook")),
                 QString());
        QFile file(path(QStringLiteral("joke.mdb")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }

    void unusableSources_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing file") << "delete"
                                      << "is missing";
        QTest::newRow("missing table") << "table"
                                       << "has no table \"VLJoke\"";
        QTest::newRow("missing index") << "index"
                                       << "has no index \"JokeSubject\"";
        QTest::newRow("corrupt file") << "corrupt"
                                      << "is damaged or not a reference database";
        QTest::newRow("a folder") << "folder"
                                  << "cannot be read";
        QTest::newRow("missing text field") << "field"
                                            << "has no field \"Joketext\"";
        QTest::newRow("damaged page after the first record") << "page"
                                                             << "is damaged";
    }

    void unusableSources()
    {
        QFETCH(QString, damage);
        QFETCH(QString, reason);
        const QString file = path(QStringLiteral("joke.mdb"));
        QFile::remove(file);
        const QList<QPair<QString, QString>> oneRecord { { QStringLiteral("a"),
                                                           QStringLiteral("b") } };
        if (damage == QLatin1String("table"))
            QVERIFY(testing::writeFixture(
                m_dir.path(),
                { QStringLiteral("joke.mdb"),
                  jokeWith(&SourceDefinition::recordSource, QStringLiteral("Other")),
                  {} }));
        else if (damage == QLatin1String("index"))
            QVERIFY(testing::writeFixture(m_dir.path(),
                                          { QStringLiteral("joke.mdb"),
                                            jokeWith(&SourceDefinition::indexName, QString()),
                                            oneRecord }));
        else if (damage == QLatin1String("field"))
            QVERIFY(testing::writeFixture(
                m_dir.path(),
                { QStringLiteral("joke.mdb"),
                  jokeWith(&SourceDefinition::dataField, QStringLiteral("Text")), oneRecord }));
        else if (damage == QLatin1String("page")) {
            // Opening reads the schema and the first row; the damage sits in the last page.
            QVERIFY(testing::writeFixtureDamagedAtTheEnd(m_dir.path(), dictionaryFixture()));
        } else if (damage == QLatin1String("corrupt")) {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(QByteArray(8192, 'x'));
        } else if (damage == QLatin1String("folder"))
            QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("joke.mdb")));

        DataControl control;
        QSignalSpy moved(&control, &DataControl::currentChanged);
        const QString problem = openSource(control, sources::joke(), file);
        QVERIFY2(problem.contains(reason), qPrintable(problem));
        QVERIFY(!control.isOpen());
        QCOMPARE(control.Recordset(), nullptr);
        // A lookup on it does nothing and does not crash.
        QCOMPARE(lookUpTopic(control, sources::joke(), QStringLiteral("TopicalTextBook")),
                 QString());
        if (damage == QLatin1String("folder"))
            QDir(m_dir.path()).rmdir(QStringLiteral("joke.mdb"));
    }

    // A column named rowid, and records numbered 0 or below, hide no record.
    void rowNumbersCannotHideRecords_data()
    {
        QTest::addColumn<QString>("schema");
        QTest::newRow("rowid column") << "CREATE TABLE VLJoke (rowid TEXT, Subject TEXT, "
                                         "Joketext TEXT)";
        QTest::newRow("all three row aliases but oid") << "CREATE TABLE VLJoke (rowid INTEGER, "
                                                          "_rowid_ TEXT, Subject TEXT, "
                                                          "Joketext TEXT)";
        QTest::newRow("plain table") << "CREATE TABLE VLJoke (Subject TEXT, Joketext TEXT)";
    }

    void rowNumbersCannotHideRecords()
    {
        QFETCH(QString, schema);
        const QString file = path(QStringLiteral("joke.mdb"));
        QFile::remove(file);
        SqliteDatabase db;
        QCOMPARE(
            openDatabase(file.toUtf8().constData(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, db),
            SQLITE_OK);
        const QString sql =
            schema + QStringLiteral(";CREATE INDEX JokeSubject ON VLJoke (Subject);");
        QCOMPARE(sqlite3_exec(db.get(), sql.toUtf8().constData(), nullptr, nullptr, nullptr),
                 SQLITE_OK);
        const bool hasRowidColumn = schema.contains(QLatin1String("(rowid"));
        const char *insert = hasRowidColumn
            ? "INSERT INTO VLJoke (oid, rowid, Subject, Joketext) VALUES "
              "(-5, 7, 'Below', 'minus five'), (0, 8, 'Zero', 'row zero'), (3, -1, 'Three', "
              "'three')"
            : "INSERT INTO VLJoke (oid, Subject, Joketext) VALUES "
              "(-5, 'Below', 'minus five'), (0, 'Zero', 'row zero'), (3, 'Three', 'three')";
        QCOMPARE(sqlite3_exec(db.get(), insert, nullptr, nullptr, nullptr), SQLITE_OK);
        db.reset();

        DataControl control;
        QCOMPARE(openSource(control, sources::joke(), file), QString());
        QCOMPARE(shown(control), QStringLiteral("minus five"));
        for (const auto &[key, text] :
             { std::pair { "Zero", "row zero" }, std::pair { "Three", "three" },
               std::pair { "Below", "minus five" } }) {
            QCOMPARE(lookUpTopic(control, sources::joke(), QString::fromLatin1(key)), QString());
            QCOMPARE(shown(control), QString::fromLatin1(text));
        }
    }

    void catalogues_data()
    {
        using namespace reference::catalogues;
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("catalogue");
        QTest::newRow("lstBible") << "bible.txt" << bibleTopics();
        QTest::newRow("lstJoke") << "dictionary.txt" << dictionaryTopics();
        QTest::newRow("LstQuote") << "quotation.txt" << quotationTopics();
        QTest::newRow("lstSermonType") << "sermon.txt" << sermonTopics();
    }

    // Each catalogue, key by key, against the copy kept as plain data beside the tests.
    void catalogues()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, catalogue);
        QFile keys(QStringLiteral(VESPERLINE_CATALOGUE_DIR "/") + file);
        QVERIFY(keys.open(QIODevice::ReadOnly));
        QStringList expected = QString::fromUtf8(keys.readAll()).split(QLatin1Char('\n'));
        QCOMPARE(expected.takeLast(), QString()); // after the last line's end
        QCOMPARE(catalogue.size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i)
            QVERIFY2(catalogue.at(i) == expected.at(i),
                     qPrintable(QStringLiteral("item %1: \"%2\", expected \"%3\"")
                                    .arg(i + 1)
                                    .arg(catalogue.at(i), expected.at(i))));
    }

    void catalogueOrderRules()
    {
        using namespace reference::catalogues;
        // Seven separate rows with the same text, together at items 68 to 74.
        QCOMPARE(dictionaryTopics().mid(67, 7), QStringList(7, QStringLiteral("TopicalTextBook")));
        QCOMPARE(dictionaryTopics().count(QStringLiteral("TopicalTextBook")), 7);
        // The sermon catalogue is stored already in case-blind alphabetical order.
        QStringList sorted = sermonTopics();
        std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
        QCOMPARE(sorted, sermonTopics());
    }
};

QTEST_MAIN(TestReference)
#include "tst_reference.moc"
