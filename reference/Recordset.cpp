#include "reference/Recordset.h"

#include "reference/SqlText.h"

#include <sqlite3.h>

namespace reference {

Recordset::Recordset(sqlite3 *db, QString table, std::function<void()> currentChanged)
    : m_db(db)
    , m_table(std::move(table))
    , m_currentChanged(std::move(currentChanged))
{ }

Recordset::~Recordset()
{
    finalizeIndexStatements();
    sqlite3_finalize(m_field);
}

bool Recordset::prepare(sqlite3_stmt **statement, const QString &sql)
{
    const QByteArray utf8 = sql.toUtf8();
    if (sqlite3_prepare_v2(m_db, utf8.constData(), int(utf8.size()), statement, nullptr)
        != SQLITE_OK) {
        m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
        sqlite3_finalize(*statement);
        *statement = nullptr;
        return false;
    }
    return true;
}

void Recordset::finalizeIndexStatements()
{
    sqlite3_finalize(m_seek);
    sqlite3_finalize(m_first);
    m_seek = m_first = nullptr;
}

bool Recordset::open()
{
    sqlite3_stmt *first = nullptr;
    // Also proves that the file is a readable database and the table exists.
    if (!prepare(&first,
                 QStringLiteral("SELECT rowid FROM %1 ORDER BY rowid LIMIT 1")
                     .arg(quotedIdentifier(m_table))))
        return false;
    const int step = sqlite3_step(first);
    long long row = 0;
    if (step == SQLITE_ROW)
        row = sqlite3_column_int64(first, 0);
    else if (step != SQLITE_DONE)
        m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
    sqlite3_finalize(first);
    if (step != SQLITE_ROW && step != SQLITE_DONE)
        return false;
    setCurrent(row);
    return true;
}

QString Recordset::seekSql(const QString &table, const QString &index, const QString &column)
{
    return QStringLiteral("SELECT rowid FROM %1 INDEXED BY %2 WHERE %3 = ?1 ORDER BY %3, rowid "
                          "LIMIT 1")
        .arg(quotedIdentifier(table), quotedIdentifier(index), quotedIdentifier(column));
}

bool Recordset::setIndex(const QString &indexName)
{
    if (indexName == m_indexName && m_seek)
        return true;
    finalizeIndexStatements();
    m_indexName.clear();

    // The index is found by its name; its (only) key column is what Seek compares.
    sqlite3_stmt *info = nullptr;
    if (!prepare(&info,
                 QStringLiteral("SELECT ii.name FROM sqlite_master AS m, "
                                "pragma_index_info(m.name) AS ii "
                                "WHERE m.type = 'index' AND m.name = ?1 AND m.tbl_name = ?2 "
                                "ORDER BY ii.seqno LIMIT 1")))
        return false;
    const QByteArray name = indexName.toUtf8();
    const QByteArray table = m_table.toUtf8();
    sqlite3_bind_text(info, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(info, 2, table.constData(), int(table.size()), SQLITE_TRANSIENT);
    QString column;
    if (sqlite3_step(info) == SQLITE_ROW)
        column = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(info, 0)));
    sqlite3_finalize(info);
    if (column.isEmpty()) {
        m_error = QStringLiteral("the index \"%1\" is missing").arg(indexName);
        return false;
    }
    if (!prepare(&m_seek, seekSql(m_table, indexName, column))
        || !prepare(&m_first,
                    QStringLiteral("SELECT rowid FROM %1 INDEXED BY %2 ORDER BY %3, rowid "
                                   "LIMIT 1")
                        .arg(quotedIdentifier(m_table), quotedIdentifier(indexName),
                             quotedIdentifier(column)))) {
        finalizeIndexStatements();
        return false;
    }
    m_indexName = indexName;
    m_keyColumn = column;
    return true;
}

void Recordset::Seek(const QString &comparison, const QString &key)
{
    m_noMatch = true;
    if (!m_seek || comparison != QLatin1String("="))
        return;
    const QByteArray utf8 = key.toUtf8();
    sqlite3_bind_text(m_seek, 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(m_seek) == SQLITE_ROW) {
        m_noMatch = false;
        const long long row = sqlite3_column_int64(m_seek, 0);
        sqlite3_reset(m_seek);
        setCurrent(row);
        return;
    }
    sqlite3_reset(m_seek);
}

void Recordset::MoveFirst()
{
    if (!m_first)
        return;
    long long row = 0;
    if (sqlite3_step(m_first) == SQLITE_ROW)
        row = sqlite3_column_int64(m_first, 0);
    sqlite3_reset(m_first);
    if (row > 0)
        setCurrent(row);
}

void Recordset::setCurrent(long long row)
{
    m_currentRow = row;
    if (m_currentChanged)
        m_currentChanged();
}

QString Recordset::field(const QString &name) const
{
    if (m_currentRow <= 0)
        return {};
    if (!m_field || name != m_fieldName) {
        sqlite3_finalize(m_field);
        m_field = nullptr;
        const QByteArray sql = QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?1")
                                   .arg(quotedIdentifier(name), quotedIdentifier(m_table))
                                   .toUtf8();
        if (sqlite3_prepare_v2(m_db, sql.constData(), int(sql.size()), &m_field, nullptr)
            != SQLITE_OK) {
            sqlite3_finalize(m_field);
            m_field = nullptr;
            return {};
        }
        m_fieldName = name;
    }
    sqlite3_bind_int64(m_field, 1, m_currentRow);
    QString value;
    if (sqlite3_step(m_field) == SQLITE_ROW) {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_field, 0));
        value = QString::fromUtf8(text, sqlite3_column_bytes(m_field, 0));
    }
    sqlite3_reset(m_field);
    return value;
}

} // namespace reference
