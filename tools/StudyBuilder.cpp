// study.mdb: Matthew Henry's Concise Commentary, one record a section, and the World English
// Bible under the KJV's verse keys, beside the four designed databases.

#include "Builders.h"

#include "reference/SearchTables.h"
#include "reference/SqliteHandle.h"
#include "reference/SqliteValues.h"
#include "scripture/Books.h"
#include "scripture/ScriptureReference.h"
#include "study/Commentary.h"
#include "study/WebText.h"
#include "sword/StudyModules.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace tools {

namespace {

namespace tables = reference::searchtables;
using namespace tools::study;

int verseCount(int book, int chapter)
{
    const QList<scripture::Book> &all = scripture::books();
    return book >= 1 && book <= all.size() ? all.at(book - 1).verseCount(chapter) : 0;
}

QList<KjvKey> kjvKeys()
{
    QList<KjvKey> keys;
    for (const scripture::Book &book : scripture::books())
        for (int chapter = 1; chapter <= book.chapterCount(); ++chapter)
            for (int verse = 1; verse <= book.verseCount(chapter); ++verse)
                keys.append({ book.number, chapter, verse });
    return keys;
}

QList<WebMove> readMoves(const QString &dataDir)
{
    QFile file(QDir(dataDir).filePath(QStringLiteral("study/web-moves.txt")));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("cannot read %1: %2")
                                     .arg(file.fileName(), file.errorString())
                                     .toStdString());
    return parseWebMoves(QString::fromUtf8(file.readAll()));
}

class Tables
{
public:
    explicit Tables(const QString &path)
        : m_path(path)
    {
        if (reference::openDatabase(path.toUtf8().constData(), SQLITE_OPEN_READWRITE, m_db)
            != SQLITE_OK)
            fail("cannot open");
    }

    void exec(const QByteArray &sql)
    {
        if (sqlite3_exec(m_db.get(), sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            fail(sql);
    }

    reference::SqliteStatement prepare(const QByteArray &sql)
    {
        reference::SqliteStatement statement =
            reference::prepareStatement(m_db.get(), sql.constData());
        if (!statement)
            fail(sql);
        return statement;
    }

    void step(const reference::SqliteStatement &statement)
    {
        if (sqlite3_step(statement.get()) != SQLITE_DONE)
            fail("cannot insert a row");
        sqlite3_reset(statement.get());
    }

    [[noreturn]] void fail(const QByteArray &what) const
    {
        throw std::runtime_error(
            QStringLiteral("%1: %2 (%3)")
                .arg(m_path, QString::fromUtf8(what), QString::fromUtf8(sqlite3_errmsg(m_db.get())))
                .toStdString());
    }

private:
    QString m_path;
    reference::SqliteDatabase m_db;
};

void addWebVerses(Tables &database, const QList<WebVerse> &verses)
{
    database.exec(tables::createVerses(tables::webVerses));
    database.exec(tables::createWebAbsent());
    const reference::SqliteStatement verse = database.prepare(
        QByteArray("INSERT INTO ") + tables::webVerses + " VALUES (?1, ?2, ?3, ?4)");
    const reference::SqliteStatement absent = database.prepare(
        QByteArray("INSERT INTO ") + tables::webAbsent + " VALUES (?1, ?2, ?3, ?4)");
    for (const WebVerse &each : verses) {
        const reference::SqliteStatement &row = each.text.isEmpty() ? absent : verse;
        sqlite3_bind_int(row.get(), 1, each.key.book);
        sqlite3_bind_int(row.get(), 2, each.key.chapter);
        sqlite3_bind_int(row.get(), 3, each.key.verse);
        reference::bindText(row.get(), 4, each.text.isEmpty() ? each.absentReason : each.text);
        database.step(row);
    }
}

void addRanges(Tables &database, const QList<CommentarySection> &sections)
{
    database.exec(tables::createCommentaryRanges());
    const reference::SqliteStatement range = database.prepare(
        QByteArray("INSERT INTO ") + tables::commentaryRanges + " VALUES (?1, ?2, ?3, ?4)");
    qint64 id = 0;
    for (const CommentarySection &section : sections) {
        sqlite3_bind_int64(range.get(), 1, ++id);
        sqlite3_bind_int(range.get(), 2, int(section.kind));
        sqlite3_bind_int64(
            range.get(), 3,
            scripture::verseKey({ section.book, section.firstChapter, section.firstVerse }));
        sqlite3_bind_int64(
            range.get(), 4,
            scripture::verseKey({ section.book, section.lastChapter, section.lastVerse }));
        database.step(range);
    }
    database.exec(QByteArray("CREATE INDEX CommentaryFirst ON ") + tables::commentaryRanges
                  + "(first, last)");
}

} // namespace

void buildStudy(const QString &outFile, const QString &dataDir)
{
    const QList<WebVerse> web = alignWebVerses(readWebEntries(kjvKeys()), readMoves(dataDir));
    const QList<CommentarySection> sections =
        commentarySections(readCommentaryEntries(), verseCount);
    if (sections.isEmpty())
        throw std::runtime_error("the commentary gave no sections");

    reference::DatabaseWriter writer(reference::sources::study(), outFile);
    for (const CommentarySection &section : sections)
        checkWritten(writer.add(sectionHeading(section), section.text), writer);
    checkWritten(writer.commit(), writer);

    Tables database(outFile);
    database.exec("BEGIN");
    addWebVerses(database, web);
    addRanges(database, sections);
    database.exec("COMMIT");
}

} // namespace tools
