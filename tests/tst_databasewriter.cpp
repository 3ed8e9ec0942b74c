#include "ReadOnlyDatabase.h"
#include "reference/DatabaseWriter.h"
#include "reference/Sources.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(reference::SourceDefinition)

using reference::DatabaseWriter;
using reference::SourceDefinition;

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What a build that goes wrong is given to work with.
struct FailedBuild
{
    const char *name;
    SourceDefinition source;
    QString folder; // relative to the test's folder
    bool commits; // false: abandoned before commit()
};

SourceDefinition jokeWith(QString SourceDefinition::*name, const QString &value)
{
    SourceDefinition source = reference::sources::joke();
    source.*name = value;
    return source;
}

} // namespace

class TestDatabaseWriter : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    void recordsReadBackInTableOrderWithCrLfLines()
    {
        const QString path = m_dir.filePath(QStringLiteral("order.mdb"));
        {
            DatabaseWriter writer(reference::sources::sermon(), path);
            QVERIFY(writer.add(QStringLiteral("Title, The"), QStringLiteral("one\ntwo  \r\n")));
            QVERIFY(
                writer.add(QStringLiteral("Application, The"), QStringLiteral("a\rb\t\r\n\r\nc ")));
            QVERIFY2(writer.commit(), qPrintable(writer.error()));
            QCOMPARE(writer.recordCount(), 2);
        }
        const testing::ReadOnlyDatabase database(path);
        QVERIFY2(database.isOpen(), qPrintable(database.error()));
        const QList<QStringList> rows =
            database.rows(testing::tableOrderStatement(reference::sources::sermon()));
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).mid(1),
                 QStringList({ QStringLiteral("Title, The"), QStringLiteral("one\r\ntwo\r\n") }));
        QCOMPARE(
            rows.at(1).mid(1),
            QStringList({ QStringLiteral("Application, The"), QStringLiteral("a\r\nb\r\n\r\nc") }));
        // The source's index finds a record.
        QCOMPARE(database
                     .rows(testing::lookupStatement(reference::sources::sermon()),
                           QStringLiteral("Application, The"))
                     .size(),
                 1);
    }

    void theSameRecordsGiveTheSameBytes()
    {
        QByteArray built[2];
        for (QByteArray &bytes : built) {
            const QString path = m_dir.filePath(QStringLiteral("same.mdb"));
            DatabaseWriter writer(reference::sources::bible(), path);
            for (int i = 0; i < 200; ++i)
                QVERIFY(writer.add(QStringLiteral("Key %1").arg(i),
                                   QStringLiteral("text %1\n").arg(i).repeated(40)));
            QVERIFY2(writer.commit(), qPrintable(writer.error()));
            bytes = contents(path);
            QFile::remove(path);
        }
        QVERIFY(built[0].size() > 4096);
        QVERIFY(built[0] == built[1]);
    }

    // A build that fails or is abandoned leaves the path as it was and nothing beside it.
    void failedBuildsLeaveThePathAsItWas_data()
    {
        QTest::addColumn<SourceDefinition>("source");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("commits");
        const FailedBuild cases[] = {
            { .name = "abandoned before commit",
              .source = reference::sources::joke(),
              .folder = QStringLiteral("."),
              .commits = false },
            { .name = "a table the database refuses",
              .source = jokeWith(&SourceDefinition::dataField, QStringLiteral("Subject")),
              .folder = QStringLiteral("."),
              .commits = true },
            { .name = "an index the database refuses",
              .source = jokeWith(&SourceDefinition::indexName, QStringLiteral("sqlite_index")),
              .folder = QStringLiteral("."),
              .commits = true },
            { .name = "a folder that does not exist",
              .source = reference::sources::joke(),
              .folder = QStringLiteral("missing"),
              .commits = true },
        };
        for (const FailedBuild &build : cases)
            QTest::newRow(build.name) << build.source << build.folder << build.commits;
    }

    void failedBuildsLeaveThePathAsItWas()
    {
        QFETCH(SourceDefinition, source);
        QFETCH(QString, folder);
        QFETCH(bool, commits);
        const QTemporaryDir dir;
        const QString path = QDir(dir.filePath(folder)).filePath(QStringLiteral("joke.mdb"));
        QFile old(path);
        if (folder == QLatin1String(".")) {
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("the database before");
            old.close();
        }
        {
            DatabaseWriter writer(source, path);
            const bool added = writer.add(QStringLiteral("a"), QStringLiteral("b"));
            if (commits) {
                QVERIFY(!(added && writer.commit()));
                QVERIFY(!writer.error().isEmpty());
                // Once failed, it stays failed.
                QVERIFY(!writer.add(QStringLiteral("c"), QStringLiteral("d")));
                QVERIFY(!writer.commit());
            } else {
                QVERIFY(added);
            }
        }
        if (folder == QLatin1String(".")) {
            QCOMPARE(contents(path), QByteArray("the database before"));
            QVERIFY(QFile::remove(path));
        } else {
            QVERIFY(!QFile::exists(path));
        }
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
    }

    void commitReplacesTheOldFile()
    {
        const QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("joke.mdb"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the database before");
        old.close();
        DatabaseWriter writer(reference::sources::joke(), path);
        QVERIFY(writer.add(QStringLiteral("a"), QStringLiteral("b")));
        QVERIFY2(writer.commit(), qPrintable(writer.error()));
        const testing::ReadOnlyDatabase database(path);
        QCOMPARE(database.rows(testing::tableOrderStatement(reference::sources::joke())).size(), 1);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { "joke.mdb" });
    }
};

QTEST_GUILESS_MAIN(TestDatabaseWriter)
#include "tst_databasewriter.moc"
