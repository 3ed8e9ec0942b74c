#pragma once

#include "reference/Sources.h"
#include "reference/SqliteHandle.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace testing {

// A built reference database opened read-only, for suites that check its contents.
class ReadOnlyDatabase
{
public:
    explicit ReadOnlyDatabase(const QString &path);

    bool isOpen() const { return m_db != nullptr; }
    QString error() const;

    // Every row of a statement, each column as text, with `key` bound as ?1 where the
    // statement has a parameter; empty on an error.
    QList<QStringList> rows(const QString &sql, const QString &key = QString()) const;

private:
    reference::SqliteDatabase m_db;
    QString m_openError;
};

// Statements over a source's own table, named from its definition. Each gives rowid, Subject
// and the data field: of the records whose Subject is ?1, found through the source's index;
// of every record in table order.
QString lookupStatement(const reference::SourceDefinition &source);
QString tableOrderStatement(const reference::SourceDefinition &source);

} // namespace testing
