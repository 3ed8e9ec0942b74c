#include "reference/ReferenceDatabase.h"

namespace reference {

int openReferenceDatabase(const QString &path, SqliteDatabase &db)
{
    const int opened = openDatabase(path.toUtf8().constData(), SQLITE_OPEN_READONLY, db);
    if (opened != SQLITE_OK)
        return opened;
    sqlite3 *connection = db.get();
    sqlite3_db_config(connection, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(connection, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_limit(connection, SQLITE_LIMIT_LENGTH, kMaximumValueBytes);
    sqlite3_exec(connection, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr);
    return SQLITE_OK;
}

} // namespace reference
