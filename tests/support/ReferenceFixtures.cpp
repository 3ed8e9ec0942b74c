#include "ReferenceFixtures.h"

#include <QDir>
#include <QFile>

#include <sqlite3.h>

namespace testing {

namespace {

bool exec(sqlite3 *db, const QString &sql)
{
    return sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

} // namespace

bool writeFixture(const QString &folder, const FixtureDatabase &database)
{
    const QString path = QDir(folder).filePath(database.file);
    QFile::remove(path);
    sqlite3 *db = nullptr;
    if (sqlite3_open(path.toUtf8().constData(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    // Fixtures are throw-away: no syncing to disk, one transaction.
    exec(db, QStringLiteral("PRAGMA synchronous=OFF"));
    exec(db, QStringLiteral("PRAGMA journal_mode=MEMORY"));
    exec(db, QStringLiteral("BEGIN"));
    bool ok = exec(db,
                   QStringLiteral("CREATE TABLE \"%1\" (Subject TEXT, \"%2\" TEXT)")
                       .arg(database.table, database.textField));
    if (ok && !database.index.isEmpty())
        ok = exec(db,
                  QStringLiteral("CREATE INDEX \"%1\" ON \"%2\" (Subject)")
                      .arg(database.index, database.table));
    sqlite3_stmt *insert = nullptr;
    const QByteArray sql =
        QStringLiteral("INSERT INTO \"%1\" VALUES (?1, ?2)").arg(database.table).toUtf8();
    ok = ok && sqlite3_prepare_v2(db, sql.constData(), -1, &insert, nullptr) == SQLITE_OK;
    for (const auto &[subject, text] : database.records) {
        if (!ok)
            break;
        const QByteArray s = subject.toUtf8(), t = text.toUtf8();
        sqlite3_bind_text(insert, 1, s.constData(), int(s.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        ok = sqlite3_step(insert) == SQLITE_DONE;
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    ok = exec(db, QStringLiteral("COMMIT")) && ok;
    sqlite3_close(db);
    return ok;
}

void writeStandardFixtures(const QString &folder)
{
    writeFixture(
        folder,
        { QStringLiteral("bible.mdb"),
          QStringLiteral("Contacts"),
          QStringLiteral("books"),
          QStringLiteral("text"),
          { { QStringLiteral("Genesis 1-16"),
              QStringLiteral(
                  "Genesis 1\r\n1 In the beginning God created the heaven and the earth.") },
            { QStringLiteral("1 Timothy"),
              QStringLiteral("1 Timothy 1\r\n1 Paul, an apostle of Jesus Christ") },
            { QStringLiteral("John 1-10"),
              QStringLiteral("John 1\r\n1 In the beginning was the Word, and the Word was with "
                             "God, and the Word was God.") } } });
    writeFixture(
        folder,
        { QStringLiteral("joke.mdb"),
          QStringLiteral("VLJoke"),
          QStringLiteral("JokeSubject"),
          QStringLiteral("Joketext"),
          { { QStringLiteral("BibleNames A-J"), QStringLiteral("Aaron -- a teacher; lofty") },
            { QStringLiteral("TopicalTextBook"),
              QStringLiteral("The topics of the topical text book") } } });
    writeFixture(folder,
                 { QStringLiteral("quote.mdb"),
                   QStringLiteral("VLQuote"),
                   QStringLiteral("QuoteSubject"),
                   QStringLiteral("QuoteText"),
                   { { QStringLiteral("Animals"), QStringLiteral("Quotations on Animals") },
                     { QStringLiteral("Death"), QStringLiteral("Quotations on Death") } } });
    writeFixture(folder,
                 { QStringLiteral("sermon.mdb"),
                   QStringLiteral("Sermon"),
                   QStringLiteral("SermonSubject"),
                   QStringLiteral("SermonText"),
                   { { QStringLiteral("Title, The"), QStringLiteral("Title, The") },
                     { QStringLiteral("Expository Sermon Sample "),
                       QStringLiteral("Expository Sermon Sample") } } });
}

} // namespace testing
