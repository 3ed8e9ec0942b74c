#include "ReadOnlyDatabase.h"

#include "reference/SqlText.h"

namespace testing {

ReadOnlyDatabase::ReadOnlyDatabase(const QString &path)
{
    if (reference::openDatabase(path.toUtf8().constData(), SQLITE_OPEN_READONLY, m_db)
        != SQLITE_OK) {
        m_openError = QString::fromUtf8(sqlite3_errmsg(m_db.get()));
        m_db.reset();
    }
}

QString ReadOnlyDatabase::error() const
{
    if (!m_db)
        return m_openError.isEmpty() ? QStringLiteral("not open") : m_openError;
    return QString::fromUtf8(sqlite3_errmsg(m_db.get()));
}

QList<QStringList> ReadOnlyDatabase::rows(const QString &sql, const QString &key) const
{
    QList<QStringList> found;
    const QByteArray sqlUtf8 = sql.toUtf8();
    const reference::SqliteStatement statement =
        reference::prepareStatement(m_db.get(), sqlUtf8.constData());
    if (!statement)
        return found;
    const QByteArray keyUtf8 = key.toUtf8();
    if (sqlite3_bind_parameter_count(statement.get()) > 0)
        sqlite3_bind_text(statement.get(), 1, keyUtf8.constData(), int(keyUtf8.size()),
                          SQLITE_STATIC);
    while (sqlite3_step(statement.get()) == SQLITE_ROW) {
        QStringList row;
        for (int column = 0; column < sqlite3_column_count(statement.get()); ++column)
            row.append(QString::fromUtf8(
                reinterpret_cast<const char *>(sqlite3_column_text(statement.get(), column)),
                sqlite3_column_bytes(statement.get(), column)));
        found.append(row);
    }
    return found;
}

QString lookupStatement(const reference::SourceDefinition &source)
{
    return QStringLiteral("SELECT rowid, Subject, %2 FROM %1 INDEXED BY %3 WHERE Subject = ?1")
        .arg(reference::quotedIdentifier(source.recordSource),
             reference::quotedIdentifier(source.dataField),
             reference::quotedIdentifier(source.indexName));
}

QString tableOrderStatement(const reference::SourceDefinition &source)
{
    return QStringLiteral("SELECT rowid, Subject, %2 FROM %1 ORDER BY rowid")
        .arg(reference::quotedIdentifier(source.recordSource),
             reference::quotedIdentifier(source.dataField));
}

} // namespace testing
