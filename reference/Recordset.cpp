#include "reference/Recordset.h"

#include "reference/SqlText.h"
#include "reference/SqliteValues.h"

#include <QStringList>

namespace reference {

Recordset::Recordset(sqlite3 *db, QString table, std::function<void()> currentChanged)
    : m_db(db)
    , m_table(std::move(table))
    , m_currentChanged(std::move(currentChanged))
{ }

SqliteStatement Recordset::prepare(const QString &sql)
{
    const QByteArray utf8 = sql.toUtf8();
    SqliteStatement statement = prepareStatement(m_db, utf8.constData(), int(utf8.size()));
    if (!statement)
        m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
    return statement;
}

void Recordset::noteReadFailure()
{
    m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
    m_readFailed = true;
}

bool Recordset::open()
{
    // A column of the table may itself be called rowid (or _rowid_, or oid) and would hide
    // the row's own key under that name; the first of the three names the table leaves free
    // is the key.
    SqliteStatement columns =
        prepare(QStringLiteral("SELECT lower(name) FROM pragma_table_xinfo(?1)"));
    if (!columns)
        return false;
    bindText(columns.get(), 1, m_table);
    QStringList names;
    while (sqlite3_step(columns.get()) == SQLITE_ROW)
        names << columnText(columns.get(), 0);
    if (names.isEmpty()) {
        m_error = QStringLiteral("no such table: %1").arg(m_table);
        return false;
    }
    m_rowKey.clear();
    for (const char *alias : { "rowid", "_rowid_", "oid" }) {
        if (!names.contains(QLatin1String(alias))) {
            m_rowKey = QLatin1String(alias);
            break;
        }
    }
    if (m_rowKey.isEmpty()) {
        m_error = QStringLiteral("the table's columns hide its row numbers");
        return false;
    }

    // Also proves that the file is a readable database.
    SqliteStatement first = prepare(QStringLiteral("SELECT %1 FROM %2 ORDER BY %1 LIMIT 1")
                                        .arg(m_rowKey, quotedIdentifier(m_table)));
    if (!first)
        return false;
    const int step = sqlite3_step(first.get());
    if (step == SQLITE_ROW) {
        setCurrent(sqlite3_column_int64(first.get(), 0));
        return true;
    }
    if (step != SQLITE_DONE) {
        m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
        return false;
    }
    m_hasCurrent = false;
    return true;
}

bool Recordset::hasField(const QString &name) const
{
    SqliteStatement columns = prepareStatement(
        m_db, "SELECT 1 FROM pragma_table_xinfo(?1) WHERE name = ?2 COLLATE NOCASE");
    if (!columns)
        return false;
    bindText(columns.get(), 1, m_table);
    bindText(columns.get(), 2, name);
    return sqlite3_step(columns.get()) == SQLITE_ROW;
}

QString Recordset::seekSql(const QString &table, const QString &index, const QString &column,
                           const QString &rowKey)
{
    return QStringLiteral("SELECT %4 FROM %1 INDEXED BY %2 WHERE %3 = ?1 ORDER BY %3, %4 "
                          "LIMIT 1")
        .arg(quotedIdentifier(table), quotedIdentifier(index), quotedIdentifier(column), rowKey);
}

bool Recordset::setIndex(const QString &indexName)
{
    if (indexName == m_indexName && m_seek)
        return true;
    m_seek.reset();
    m_first.reset();
    m_indexName.clear();

    // The index is found by its name; its (only) key column is what Seek compares.
    SqliteStatement info =
        prepare(QStringLiteral("SELECT ii.name FROM sqlite_master AS m, "
                               "pragma_index_info(m.name) AS ii "
                               "WHERE m.type = 'index' AND m.name = ?1 AND m.tbl_name = ?2 "
                               "ORDER BY ii.seqno LIMIT 1"));
    if (!info)
        return false;
    bindText(info.get(), 1, indexName);
    bindText(info.get(), 2, m_table);
    QString column;
    if (sqlite3_step(info.get()) == SQLITE_ROW)
        column = columnText(info.get(), 0);
    if (column.isEmpty()) {
        m_error = QStringLiteral("the index \"%1\" is missing").arg(indexName);
        return false;
    }
    m_seek = prepare(seekSql(m_table, indexName, column, m_rowKey));
    m_first = prepare(QStringLiteral("SELECT %4 FROM %1 INDEXED BY %2 ORDER BY %3, %4 LIMIT 1")
                          .arg(quotedIdentifier(m_table), quotedIdentifier(indexName),
                               quotedIdentifier(column), m_rowKey));
    if (!m_seek || !m_first) {
        m_seek.reset();
        m_first.reset();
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
    bindText(m_seek.get(), 1, key);
    const int step = sqlite3_step(m_seek.get());
    if (step == SQLITE_ROW) {
        m_noMatch = false;
        const long long row = sqlite3_column_int64(m_seek.get(), 0);
        sqlite3_reset(m_seek.get());
        setCurrent(row);
        return;
    }
    if (step != SQLITE_DONE)
        noteReadFailure();
    sqlite3_reset(m_seek.get());
}

void Recordset::MoveFirst()
{
    if (!m_first)
        return;
    const int step = sqlite3_step(m_first.get());
    if (step == SQLITE_ROW) {
        const long long row = sqlite3_column_int64(m_first.get(), 0);
        sqlite3_reset(m_first.get());
        setCurrent(row);
        return;
    }
    if (step != SQLITE_DONE)
        noteReadFailure();
    sqlite3_reset(m_first.get());
}

void Recordset::setCurrent(long long row)
{
    m_currentRow = row;
    m_hasCurrent = true;
    if (m_currentChanged)
        m_currentChanged();
}

QString Recordset::field(const QString &name) const
{
    if (!m_hasCurrent)
        return {};
    if (!m_field || name != m_fieldName) {
        m_field.reset();
        const QByteArray sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?1")
                                   .arg(quotedIdentifier(name), quotedIdentifier(m_table), m_rowKey)
                                   .toUtf8();
        m_field = prepareStatement(m_db, sql.constData(), int(sql.size()));
        if (!m_field)
            return {};
        m_fieldName = name;
    }
    sqlite3_bind_int64(m_field.get(), 1, m_currentRow);
    QString value;
    const int step = sqlite3_step(m_field.get());
    if (step == SQLITE_ROW)
        value = columnText(m_field.get(), 0);
    else if (step != SQLITE_DONE) {
        m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
        m_readFailed = true;
    }
    sqlite3_reset(m_field.get());
    return value;
}

} // namespace reference
