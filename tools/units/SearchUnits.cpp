#include "units/SearchUnits.h"

#include "reference/RecordUnits.h"
#include "reference/SearchTables.h"
#include "reference/Sources.h"
#include "reference/SqlText.h"
#include "reference/SqliteHandle.h"
#include "reference/SqliteValues.h"
#include "scripture/BibleText.h"
#include "scripture/Books.h"
#include "scripture/ScriptureReference.h"

#include <QList>

#include <stdexcept>

namespace tools {

using reference::columnText;

namespace {

namespace tables = reference::searchtables;

class Database
{
public:
    explicit Database(const QString &path)
        : m_path(path)
    {
        if (reference::openDatabase(path.toUtf8().constData(), SQLITE_OPEN_READWRITE, m_db)
            != SQLITE_OK)
            fail(QStringLiteral("cannot open"));
    }

    void exec(const QString &sql)
    {
        if (sqlite3_exec(m_db.get(), sql.toUtf8().constData(), nullptr, nullptr, nullptr)
            != SQLITE_OK)
            fail(sql);
    }

    reference::SqliteStatement prepare(const QString &sql)
    {
        reference::SqliteStatement statement =
            reference::prepareStatement(m_db.get(), sql.toUtf8().constData());
        if (!statement)
            fail(sql);
        return statement;
    }

    void step(const reference::SqliteStatement &statement)
    {
        if (sqlite3_step(statement.get()) != SQLITE_DONE)
            fail(QStringLiteral("cannot insert a unit"));
        sqlite3_reset(statement.get());
    }

    struct Record
    {
        qint64 rowid;
        QString subject;
        QString text;
    };

    // The records of the source's table in table order.
    QList<Record> records(const reference::SourceDefinition &source)
    {
        const reference::SqliteStatement query =
            prepare(QStringLiteral("SELECT rowid, Subject, %2 FROM %1 ORDER BY rowid")
                        .arg(reference::quotedIdentifier(source.recordSource),
                             reference::quotedIdentifier(source.dataField)));
        QList<Record> rows;
        while (sqlite3_step(query.get()) == SQLITE_ROW)
            rows.append({ sqlite3_column_int64(query.get(), 0), columnText(query.get(), 1),
                          columnText(query.get(), 2) });
        return rows;
    }

    [[noreturn]] void fail(const QString &what) const
    {
        throw std::runtime_error(
            QStringLiteral("%1: %2 (%3)")
                .arg(m_path, what, QString::fromUtf8(sqlite3_errmsg(m_db.get())))
                .toStdString());
    }

private:
    QString m_path;
    reference::SqliteDatabase m_db;
};

void bind(const reference::SqliteStatement &statement, int index, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    sqlite3_bind_text(statement.get(), index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

// The WEB's verses, written by the study builder, get a full-text index as the KJV's do.
void addWebVerseSearch(Database &database)
{
    database.exec(QString::fromUtf8(tables::createVerseSearch(tables::webVerseSearch)));
    const reference::SqliteStatement verses = database.prepare(
        QStringLiteral("SELECT book, chapter, verse, text FROM %1 ORDER BY book, chapter, verse")
            .arg(QLatin1String(tables::webVerses)));
    const reference::SqliteStatement index =
        database.prepare(QStringLiteral("INSERT INTO %1(rowid, text) VALUES (?1, ?2)")
                             .arg(QLatin1String(tables::webVerseSearch)));
    while (sqlite3_step(verses.get()) == SQLITE_ROW) {
        sqlite3_bind_int64(index.get(), 1,
                           scripture::verseKey({ sqlite3_column_int(verses.get(), 0),
                                                 sqlite3_column_int(verses.get(), 1),
                                                 sqlite3_column_int(verses.get(), 2) }));
        const QString words = columnText(verses.get(), 3);
        bind(index, 2, words);
        database.step(index);
    }
}

void addVerses(Database &database)
{
    database.exec(QString::fromUtf8(tables::createVerses()));
    database.exec(QString::fromUtf8(tables::createVerseSearch()));
    const reference::SqliteStatement verse =
        database.prepare(QStringLiteral("INSERT INTO %1 VALUES (?1, ?2, ?3, ?4)")
                             .arg(QLatin1String(tables::verses)));
    const reference::SqliteStatement index =
        database.prepare(QStringLiteral("INSERT INTO %1(rowid, text) VALUES (?1, ?2)")
                             .arg(QLatin1String(tables::verseSearch)));
    QList<QList<int>> counted; // verses met, per book and chapter
    for (const scripture::Book &book : scripture::books())
        counted.append(QList<int>(book.chapterCount(), 0));
    for (const auto &record : database.records(reference::sources::bible())) {
        const QString plain =
            QString(record.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        for (const scripture::VerseLine &line : scripture::verseLines(plain)) {
            const scripture::VerseId &id = line.id;
            const QString words =
                plain.mid(line.textStart, line.start + line.length - line.textStart);
            sqlite3_bind_int(verse.get(), 1, id.book);
            sqlite3_bind_int(verse.get(), 2, id.chapter);
            sqlite3_bind_int(verse.get(), 3, id.verse);
            bind(verse, 4, words);
            database.step(verse);
            sqlite3_bind_int64(index.get(), 1, scripture::verseKey(id));
            bind(index, 2, words);
            database.step(index);
            ++counted[id.book - 1][id.chapter - 1];
        }
    }
    // The verse counts of the scripture books table were printed from the same module;
    // both must still agree with the text the records hold.
    for (const scripture::Book &book : scripture::books()) {
        if (counted.at(book.number - 1) != book.versesPerChapter)
            database.fail(QStringLiteral("the records of %1 do not hold the verses the books "
                                         "table counts")
                              .arg(book.name));
    }
}

void addUnits(Database &database, const reference::SourceDefinition &source,
              QList<reference::RecordUnit> (*unitsOf)(const QString &, const QString &))
{
    // Units names each unit's record (by rowid) and its place in the record's text, where
    // the program reads the unit's text; the full-text index shares its rowids.
    database.exec(QString::fromUtf8(tables::createUnits()));
    database.exec(QString::fromUtf8(tables::createUnitSearch()));
    const reference::SqliteStatement unitRow =
        database.prepare(QStringLiteral("INSERT INTO %1 VALUES (?1, ?2, ?3, ?4, ?5, ?6)")
                             .arg(QLatin1String(tables::units)));
    const reference::SqliteStatement index =
        database.prepare(QStringLiteral("INSERT INTO %1(rowid, heading, text) VALUES (?1, ?2, ?3)")
                             .arg(QLatin1String(tables::unitSearch)));
    qint64 id = 0;
    for (const auto &record : database.records(source)) {
        for (const reference::RecordUnit &unit : unitsOf(record.subject, record.text)) {
            ++id;
            sqlite3_bind_int64(unitRow.get(), 1, id);
            bind(unitRow, 2, unit.heading);
            bind(unitRow, 3, record.subject);
            sqlite3_bind_int64(unitRow.get(), 4, record.rowid);
            sqlite3_bind_int64(unitRow.get(), 5, unit.start);
            sqlite3_bind_int64(unitRow.get(), 6, unit.length);
            database.step(unitRow);
            sqlite3_bind_int64(index.get(), 1, id);
            bind(index, 2, unit.heading);
            bind(index, 3, unit.text);
            database.step(index);
        }
    }
}

} // namespace

void addSearchUnits(const QString &which, const QString &databasePath)
{
    Database database(databasePath);
    database.exec(QStringLiteral("BEGIN"));
    if (which == QLatin1String("bible")) {
        addVerses(database);
    } else if (which == QLatin1String("joke")) {
        addUnits(database, reference::sources::joke(),
                 [](const QString &topic, const QString &text) {
                     return reference::dictionaryEntries(topic, text);
                 });
    } else if (which == QLatin1String("quote")) {
        addUnits(database, reference::sources::quote(),
                 [](const QString &, const QString &text) { return reference::quotations(text); });
    } else if (which == QLatin1String("study")) {
        addWebVerseSearch(database);
        addUnits(database, reference::sources::study(), [](const QString &, const QString &text) {
            return reference::commentaryParagraphs(text);
        });
    } else {
        addUnits(database, reference::sources::sermon(), [](const QString &, const QString &text) {
            return reference::sermonParagraphs(text);
        });
    }
    database.exec(QStringLiteral("COMMIT"));
    // Merged into one segment, so the index is as small and quick as it gets.
    const QLatin1String index(which == QLatin1String("bible") ? tables::verseSearch
                                                              : tables::unitSearch);
    database.exec(QStringLiteral("INSERT INTO %1(%1) VALUES ('optimize')").arg(index));
    if (which == QLatin1String("study"))
        database.exec(QStringLiteral("INSERT INTO %1(%1) VALUES ('optimize')")
                          .arg(QLatin1String(tables::webVerseSearch)));
    database.exec(QStringLiteral("VACUUM"));
}

} // namespace tools
