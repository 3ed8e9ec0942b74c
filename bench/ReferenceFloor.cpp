#include "ReferenceFloor.h"

#include "platform/DataFolder.h"
#include "reference/SqlText.h"

#include <sqlite3.h>

namespace bench {

namespace {

sqlite3_stmt *prepareOrDie(sqlite3 *db, const QString &sql)
{
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &statement, nullptr)
        != SQLITE_OK)
        qFatal("cannot prepare %s: %s", utf8.constData(), sqlite3_errmsg(db));
    return statement;
}

} // namespace

QString databasePath(const reference::SourceDefinition &source)
{
    return platform::mapFixedPath(source.databaseName, QStringLiteral(VESPERLINE_BENCH_DATA_DIR));
}

RawLookup::RawLookup(const reference::SourceDefinition &source)
    : m_source(source)
{
    const QByteArray path = databasePath(source).toUtf8();
    if (sqlite3_open_v2(path.constData(), &m_db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        qFatal("cannot open %s (build the reference_data target first)", path.constData());
    // The cheapest reading SQLite offers a file nobody writes: the shared lock is taken once
    // and kept, so a query does not lock, check the file and unlock each time.
    sqlite3_exec(m_db, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr);

    // The key column is the one the source's index orders by.
    sqlite3_stmt *info =
        prepareOrDie(m_db, QStringLiteral("SELECT name FROM pragma_index_info(?1)"));
    const QByteArray index = source.indexName.toUtf8();
    sqlite3_bind_text(info, 1, index.constData(), int(index.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(info) != SQLITE_ROW)
        qFatal("no index %s in %s", index.constData(), path.constData());
    m_keyColumn = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(info, 0)));
    sqlite3_finalize(info);

    m_query = prepareOrDie(m_db,
                           QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?1 LIMIT 1")
                               .arg(reference::quotedIdentifier(source.dataField),
                                    reference::quotedIdentifier(source.recordSource),
                                    reference::quotedIdentifier(m_keyColumn)));
}

RawLookup::~RawLookup()
{
    sqlite3_finalize(m_query);
    sqlite3_close(m_db);
}

QString RawLookup::text(const QByteArray &utf8Key)
{
    sqlite3_bind_text(m_query, 1, utf8Key.constData(), int(utf8Key.size()), SQLITE_STATIC);
    QString value;
    if (sqlite3_step(m_query) == SQLITE_ROW)
        value = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(m_query, 0)),
                                  sqlite3_column_bytes(m_query, 0));
    sqlite3_reset(m_query);
    return value;
}

QString RawLookup::largestKey()
{
    sqlite3_stmt *largest = prepareOrDie(
        m_db,
        QStringLiteral("SELECT %1 FROM %2 ORDER BY length(CAST(%3 AS BLOB)) DESC LIMIT 1")
            .arg(reference::quotedIdentifier(m_keyColumn),
                 reference::quotedIdentifier(m_source.recordSource),
                 reference::quotedIdentifier(m_source.dataField)));
    QString key;
    if (sqlite3_step(largest) == SQLITE_ROW)
        key = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(largest, 0)));
    sqlite3_finalize(largest);
    return key;
}

} // namespace bench
