#pragma once

#include <QString>

#include <functional>

struct sqlite3;
struct sqlite3_stmt;

namespace reference {

// A table-type record set over one SQLite table: an index chosen by name orders it and
// serves Seek; there is always one current record (or none when the table is empty).
// Owned by its DataControl. All SQL is fixed text; values are bound, and the table, index
// and field names come from the program's own constants.
class Recordset
{
public:
    Recordset(sqlite3 *db, QString table, std::function<void()> currentChanged);
    ~Recordset();
    Recordset(const Recordset &) = delete;
    Recordset &operator=(const Recordset &) = delete;

    // Opens the table and makes its first row in table order current. False (with error())
    // when the table is missing or cannot be read.
    bool open();

    // Chooses the index that orders the record set and that Seek searches. False (with
    // error()) when there is no index of that name on the table.
    bool setIndex(const QString &indexName);
    QString index() const { return m_indexName; }

    // Makes the first record (in index order, ties in table order) whose key equals `key`
    // current, or sets NoMatch and leaves the current record where it was. Only "=" is known.
    void Seek(const QString &comparison, const QString &key);
    bool NoMatch() const { return m_noMatch; }
    // Makes the first record in index order current.
    void MoveFirst();

    bool hasCurrent() const { return m_currentRow > 0; }
    // A field of the current record; empty when there is none or the field is missing.
    QString field(const QString &name) const;

    QString error() const { return m_error; }

    // The Seek query for a table, index and key column: tests read its query plan.
    static QString seekSql(const QString &table, const QString &index, const QString &column);

private:
    void setCurrent(long long row);
    bool prepare(sqlite3_stmt **statement, const QString &sql);
    void finalizeIndexStatements();

    sqlite3 *m_db;
    QString m_table;
    std::function<void()> m_currentChanged;
    QString m_indexName;
    QString m_keyColumn;
    sqlite3_stmt *m_seek = nullptr;
    sqlite3_stmt *m_first = nullptr;
    mutable sqlite3_stmt *m_field = nullptr;
    mutable QString m_fieldName;
    long long m_currentRow = 0;
    bool m_noMatch = false;
    QString m_error;
};

} // namespace reference
