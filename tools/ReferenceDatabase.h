#pragma once

#include <QString>

#include <sqlite3.h>

namespace tools {

// Writes one reference database: a table with a subject and a text field and a named index
// on the subject, as the program's data controls expect. Records keep the order they are
// added in (that is the table order). The file is written under a temporary name and moved
// into place by commit(), so a failed build never leaves a half-written database behind.
// The same records in the same order give the same bytes.
class ReferenceDatabase
{
public:
    struct Layout
    {
        QString table; // "Contacts"
        QString index; // "books"
        QString textField; // "text"
    };

    ReferenceDatabase(const QString &path, const Layout &layout);
    ~ReferenceDatabase();
    ReferenceDatabase(const ReferenceDatabase &) = delete;
    ReferenceDatabase &operator=(const ReferenceDatabase &) = delete;

    // Adds a record. Line breaks in `text` are written as CR LF, whatever they were.
    void add(const QString &subject, const QString &text);
    // Finishes the file and moves it into place; throws std::runtime_error on failure.
    void commit();

    int recordCount() const { return m_count; }

private:
    void exec(const char *sql);
    void fail(const QString &what) const;

    QString m_path;
    QString m_tempPath;
    Layout m_layout;
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_insert = nullptr;
    int m_count = 0;
};

// Text with every line break (CR LF, lone CR, lone LF) made CR LF and trailing blanks
// removed from each line.
QString normalisedText(const QString &text);

} // namespace tools
