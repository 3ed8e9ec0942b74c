#pragma once

#include "reference/SqliteHandle.h"

#include <QString>

#include <functional>

namespace reference {

// A table-type record set over one SQLite table: an index chosen by name orders it and
// serves Seek; there is always one current record (or none when the table is empty).
// Owned by its DataControl. All SQL is fixed text; values are bound, and the table, index
// and field names come from the program's own constants.
class Recordset
{
public:
    Recordset(sqlite3 *db, QString table, std::function<void()> currentChanged);
    Recordset(const Recordset &) = delete;
    Recordset &operator=(const Recordset &) = delete;

    // Opens the table and makes its first row in table order current. False (with error())
    // when the table is missing or cannot be read.
    [[nodiscard]] bool open();

    // Chooses the index that orders the record set and that Seek searches. False (with
    // error()) when there is no index of that name on the table.
    [[nodiscard]] bool setIndex(const QString &indexName);
    QString index() const { return m_indexName; }

    // True when the table has a column of that name.
    [[nodiscard]] bool hasField(const QString &name) const;

    // Makes the first record (in index order, ties in table order) whose key equals `key`
    // current, or sets NoMatch and leaves the current record where it was. Only "=" is known.
    void Seek(const QString &comparison, const QString &key);
    bool NoMatch() const { return m_noMatch; }
    // Makes the first record in index order current.
    void MoveFirst();

    bool hasCurrent() const { return m_hasCurrent; }
    // A field of the current record; empty when there is none or the field is missing.
    QString field(const QString &name) const;
    // The current record's key in the chosen index (its topic); empty without either.
    QString currentKey() const { return m_keyColumn.isEmpty() ? QString() : field(m_keyColumn); }

    // Why the last step failed; a read that fails after opening (a damaged page) also sets
    // readFailed().
    QString error() const { return m_error; }
    bool readFailed() const { return m_readFailed; }

    // The Seek query for a table, index and key column: tests read its query plan. `rowKey`
    // names the row's own key (rowid, or an alias when a column of the table is so named).
    static QString seekSql(const QString &table, const QString &index, const QString &column,
                           const QString &rowKey = QStringLiteral("rowid"));

private:
    void setCurrent(long long row);
    [[nodiscard]] SqliteStatement prepare(const QString &sql);
    void noteReadFailure();

    sqlite3 *m_db;
    QString m_table;
    std::function<void()> m_currentChanged;
    QString m_rowKey = QStringLiteral("rowid");
    QString m_indexName;
    QString m_keyColumn;
    SqliteStatement m_seek;
    SqliteStatement m_first;
    mutable SqliteStatement m_field;
    mutable QString m_fieldName;
    long long m_currentRow = 0;
    bool m_hasCurrent = false;
    bool m_noMatch = false;
    mutable bool m_readFailed = false;
    mutable QString m_error;
};

} // namespace reference
