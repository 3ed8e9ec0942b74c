#pragma once

#include <sqlite3.h>

#include <memory>

namespace reference {

// Owners for SQLite's handles: a connection closes and a statement finalises itself when its
// owner goes, on every path out of a function.
struct SqliteCloser
{
    void operator()(sqlite3 *db) const { sqlite3_close(db); }
};
struct SqliteFinalizer
{
    void operator()(sqlite3_stmt *statement) const { sqlite3_finalize(statement); }
};

using SqliteDatabase = std::unique_ptr<sqlite3, SqliteCloser>;
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteFinalizer>;

// Opens `path` with `flags` into `db` and returns SQLite's result code. `db` owns the
// connection even when opening failed, so that sqlite3_errmsg can still say why.
inline int openDatabase(const char *path, int flags, SqliteDatabase &db)
{
    sqlite3 *handle = nullptr;
    const int result = sqlite3_open_v2(path, &handle, flags, nullptr);
    db.reset(handle);
    return result;
}

// Prepares `sql` on `db` with sqlite3_prepare_v3's `flags`; an empty owner when it cannot
// (sqlite3_errmsg says why).
inline SqliteStatement prepareStatement(sqlite3 *db, const char *sql, int bytes = -1,
                                        unsigned int flags = 0)
{
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v3(db, sql, bytes, flags, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return {};
    }
    return SqliteStatement(statement);
}

} // namespace reference
