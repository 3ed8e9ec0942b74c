#pragma once

#include <QByteArray>
#include <QString>

#include <sqlite3.h>

namespace reference {

// A text column of the current row as a QString (all of it, a NUL inside too); empty for NULL.
inline QString columnText(sqlite3_stmt *statement, int column)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, column)),
                             sqlite3_column_bytes(statement, column));
}

// Binds `text` as UTF-8 to the statement's parameter `index` (1 for the first); SQLite keeps a
// copy, so the text may go before the statement runs.
inline void bindText(sqlite3_stmt *statement, int index, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    sqlite3_bind_text(statement, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

} // namespace reference
