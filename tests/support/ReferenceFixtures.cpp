#include "ReferenceFixtures.h"

#include "reference/DatabaseWriter.h"
#include "reference/SearchTables.h"
#include "scripture/ScriptureReference.h"

#include <QDir>
#include <QFile>

namespace testing {

namespace {

namespace tables = reference::searchtables;

void bind(sqlite3_stmt *statement, int index, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    sqlite3_bind_text(statement, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

bool step(sqlite3_stmt *statement)
{
    const bool done = sqlite3_step(statement) == SQLITE_DONE;
    sqlite3_reset(statement);
    return done;
}

// The database at `path` (made when missing) with the tables `creates` makes; empty when it
// cannot be had.
reference::SqliteDatabase openWithTables(const QString &path, const QList<QByteArray> &creates)
{
    reference::SqliteDatabase db;
    if (reference::openDatabase(path.toUtf8().constData(),
                                SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, db)
        != SQLITE_OK)
        return {};
    for (const QByteArray &create : creates)
        if (sqlite3_exec(db.get(), create.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            return {};
    return db;
}

} // namespace

bool writeFixture(const QString &folder, const FixtureDatabase &database)
{
    reference::DatabaseWriter writer(database.source, QDir(folder).filePath(database.file));
    for (const auto &[subject, text] : database.records)
        if (!writer.add(subject, text))
            return false;
    return writer.commit();
}

bool writeFixtureDamagedAtTheEnd(const QString &folder, FixtureDatabase database)
{
    for (int i = 0; i < 50; ++i)
        database.records.append({ QStringLiteral("Topic %1").arg(i), QString(3000, u'x') });
    if (!writeFixture(folder, database))
        return false;
    QFile file(QDir(folder).filePath(database.file));
    return file.open(QIODevice::ReadWrite) && file.seek(file.size() - 4096)
        && file.write(QByteArray(4096, '\xff')) == 4096;
}

bool writeStandardFixtures(const QString &folder)
{
    namespace sources = reference::sources;
    return writeFixture(
               folder,
               { QStringLiteral("bible.mdb"),
                 sources::bible(),
                 { { QStringLiteral("Genesis 1-16"),
                     QStringLiteral("Genesis 1\r\n1 In the beginning God created the heaven and "
                                    "the earth.") },
                   { QStringLiteral("1 Timothy"),
                     QStringLiteral("1 Timothy 1\r\n1 Paul, an apostle of Jesus Christ") },
                   { QStringLiteral("John 1-10"),
                     QStringLiteral("John 1\r\n1 In the beginning was the Word, and the Word was "
                                    "with God, and the Word was God.") } } })
        && writeFixture(folder,
                        { QStringLiteral("joke.mdb"),
                          sources::joke(),
                          { { QStringLiteral("BibleNames A-J"),
                              QStringLiteral("Aaron -- a teacher; lofty") },
                            { QStringLiteral("TopicalTextBook"),
                              QStringLiteral("The topics of the topical text book") } } })
        && writeFixture(folder,
                        { QStringLiteral("quote.mdb"),
                          sources::quote(),
                          { { QStringLiteral("Animals"), QStringLiteral("Quotations on Animals") },
                            { QStringLiteral("Death"), QStringLiteral("Quotations on Death") } } })
        && writeFixture(folder,
                        { QStringLiteral("sermon.mdb"),
                          sources::sermon(),
                          { { QStringLiteral("Title, The"), QStringLiteral("Title, The") },
                            { QStringLiteral("Expository Sermon Sample "),
                              QStringLiteral("Expository Sermon Sample") } } });
}

bool addVerses(const QString &path, const QList<FixtureVerse> &verses)
{
    const reference::SqliteDatabase db =
        openWithTables(path, { tables::createVerses(), tables::createVerseSearch() });
    if (!db)
        return false;
    const reference::SqliteStatement verseRow = reference::prepareStatement(
        db.get(),
        (QByteArray("INSERT INTO ") + tables::verses + " VALUES (?1, ?2, ?3, ?4)").constData());
    const reference::SqliteStatement index = reference::prepareStatement(
        db.get(),
        (QByteArray("INSERT INTO ") + tables::verseSearch + "(rowid, text) VALUES (?1, ?2)")
            .constData());
    if (!verseRow || !index)
        return false;
    for (const FixtureVerse &verse : verses) {
        sqlite3_bind_int(verseRow.get(), 1, verse.book);
        sqlite3_bind_int(verseRow.get(), 2, verse.chapter);
        sqlite3_bind_int(verseRow.get(), 3, verse.verse);
        bind(verseRow.get(), 4, verse.text);
        // The index's rowid names the verse, as the builder numbers it.
        sqlite3_bind_int64(index.get(), 1,
                           scripture::verseKey({ verse.book, verse.chapter, verse.verse }));
        bind(index.get(), 2, verse.text);
        if (!step(verseRow.get()) || !step(index.get()))
            return false;
    }
    return true;
}

bool addUnits(const QString &path, const QList<FixtureUnit> &units)
{
    const reference::SqliteDatabase db =
        openWithTables(path, { tables::createUnits(), tables::createUnitSearch() });
    if (!db)
        return false;
    const reference::SqliteStatement unitRow = reference::prepareStatement(
        db.get(),
        (QByteArray("INSERT INTO ") + tables::units + " VALUES (?1, ?2, ?3, ?4, ?5, ?6)")
            .constData());
    const reference::SqliteStatement index =
        reference::prepareStatement(db.get(),
                                    (QByteArray("INSERT INTO ") + tables::unitSearch
                                     + "(rowid, heading, text) VALUES (?1, ?2, ?3)")
                                        .constData());
    if (!unitRow || !index)
        return false;
    for (const FixtureUnit &unit : units) {
        sqlite3_bind_int64(unitRow.get(), 1, unit.id);
        bind(unitRow.get(), 2, unit.heading);
        bind(unitRow.get(), 3, unit.topic);
        sqlite3_bind_int64(unitRow.get(), 4, unit.record);
        sqlite3_bind_int64(unitRow.get(), 5, unit.start);
        sqlite3_bind_int64(unitRow.get(), 6, unit.length);
        sqlite3_bind_int64(index.get(), 1, unit.id);
        bind(index.get(), 2, unit.heading);
        bind(index.get(), 3, unit.text);
        if (!step(unitRow.get()) || !step(index.get()))
            return false;
    }
    return true;
}

} // namespace testing
