#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct sqlite3;

namespace testing {

// A built reference database opened read-only, for suites that check its contents.
class ReadOnlyDatabase
{
public:
    explicit ReadOnlyDatabase(const QString &path);
    ~ReadOnlyDatabase();
    ReadOnlyDatabase(const ReadOnlyDatabase &) = delete;
    ReadOnlyDatabase &operator=(const ReadOnlyDatabase &) = delete;

    bool isOpen() const { return m_db != nullptr; }
    QString error() const;

    // Every row of a fixed statement, each column as text, with `key` bound as ?1 where the
    // statement has a parameter; empty on an error.
    QList<QStringList> rows(const char *sql, const QString &key = QString()) const;

private:
    sqlite3 *m_db = nullptr;
};

} // namespace testing
