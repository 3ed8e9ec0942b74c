#pragma once

#include "reference/Sources.h"
#include "reference/SqliteHandle.h"

#include <QString>

namespace reference {

// Writes one reference database in the layout its source definition names: the record
// source as a table with a Subject and a text field (the data field), and an index named
// as the source's index on the subject. Records keep the order they are added in (that is
// the table order). The file is written under a temporary name and moved into place by
// commit(), so a failed or abandoned build leaves whatever was at the path untouched and
// nothing half-written beside it. The same records in the same order give the same bytes.
class DatabaseWriter
{
public:
    // Starts the file. A definition without an index name writes no index: the tests use
    // that for a damaged file; every real source has one.
    DatabaseWriter(const SourceDefinition &source, const QString &path);
    ~DatabaseWriter();
    DatabaseWriter(const DatabaseWriter &) = delete;
    DatabaseWriter &operator=(const DatabaseWriter &) = delete;

    // Adds a record. Line breaks in `text` are written as CR LF, whatever they were, and
    // blanks at the end of a line are dropped. False (with error()) when it cannot.
    [[nodiscard]] bool add(const QString &subject, const QString &text);
    // Finishes the file and moves it into place. False (with error()) when it cannot; the
    // path then holds what it held before.
    [[nodiscard]] bool commit();

    // Why the last step failed; after a failure every further step fails too.
    QString error() const { return m_error; }
    int recordCount() const { return m_count; }

private:
    bool exec(const QString &sql);
    bool fail(const QString &what);

    SourceDefinition m_source;
    QString m_path;
    QString m_tempPath;
    SqliteDatabase m_db;
    SqliteStatement m_insert;
    QString m_error;
    int m_count = 0;
};

} // namespace reference
