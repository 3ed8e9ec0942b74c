#pragma once

#include "reference/SqliteHandle.h"

#include <QString>

namespace reference {

// The largest value a reference database may hand out: far above the largest record (under
// 1 MB), far below what would exhaust memory.
inline constexpr int kMaximumValueBytes = 16 * 1024 * 1024;

// Opens the reference database at `path` for reading, the one way every reader of the
// reference data (the data controls, the verse store, Search All, the study texts) comes in.
// A reference file is outside input: it is opened read-only, defensive (the file cannot be
// changed through its schema), with its schema untrusted (no function or view of the file
// runs with the program's trust) and no value larger than kMaximumValueBytes. Nothing writes
// a reference file while the program reads it (the builder writes a new file and renames it
// over the old one), so the shared lock is taken at the first read and kept until close,
// instead of on every query. Returns SQLite's result code; `db` owns the connection even when
// opening failed, so that sqlite3_errmsg can still say why.
[[nodiscard]] int openReferenceDatabase(const QString &path, SqliteDatabase &db);

} // namespace reference
