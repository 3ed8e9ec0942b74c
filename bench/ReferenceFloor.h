#pragma once

// SQLite alone, for the floors of the reference benchmarks: what a program that only wants
// the text of one keyed row has to do, and nothing more.

#include "reference/Sources.h"

#include <QByteArray>
#include <QString>

struct sqlite3;
struct sqlite3_stmt;

namespace bench {

// The built database file of a source, in the build's data folder.
QString databasePath(const reference::SourceDefinition &source);

// One source's database opened read-only, with its text query prepared once.
class RawLookup
{
public:
    explicit RawLookup(const reference::SourceDefinition &source);
    ~RawLookup();
    RawLookup(const RawLookup &) = delete;
    RawLookup &operator=(const RawLookup &) = delete;

    // The text of the first row whose key is `utf8Key`: one indexed point query and its
    // UTF-8 decoding.
    QString text(const QByteArray &utf8Key);

    // The key of the record with the longest text (in stored bytes).
    QString largestKey();

private:
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_query = nullptr;
    QString m_keyColumn;
    const reference::SourceDefinition &m_source;
};

} // namespace bench
