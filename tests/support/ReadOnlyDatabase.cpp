#include "ReadOnlyDatabase.h"

#include <sqlite3.h>

namespace testing {

ReadOnlyDatabase::ReadOnlyDatabase(const QString &path)
{
    if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READONLY, nullptr)
        != SQLITE_OK) {
        sqlite3_close(m_db);
        m_db = nullptr;
    }
}

ReadOnlyDatabase::~ReadOnlyDatabase()
{
    sqlite3_close(m_db);
}

QString ReadOnlyDatabase::error() const
{
    return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("not open");
}

QList<QStringList> ReadOnlyDatabase::rows(const char *sql, const QString &key) const
{
    QList<QStringList> found;
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr) != SQLITE_OK)
        return found;
    const QByteArray keyUtf8 = key.toUtf8();
    if (sqlite3_bind_parameter_count(statement) > 0)
        sqlite3_bind_text(statement, 1, keyUtf8.constData(), int(keyUtf8.size()), SQLITE_STATIC);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        QStringList row;
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            row.append(QString::fromUtf8(
                reinterpret_cast<const char *>(sqlite3_column_text(statement, column)),
                sqlite3_column_bytes(statement, column)));
        found.append(row);
    }
    sqlite3_finalize(statement);
    return found;
}

} // namespace testing
