#pragma once

#include "reference/SqliteHandle.h"
#include "scripture/ScriptureReference.h"

#include <QList>
#include <QString>

namespace scripture {

struct Verse
{
    VerseId id;
    QString text;
};

// Reads verses from the Verses table of a Bible database (bible.mdb), opened read-only.
class VerseStore
{
public:
    explicit VerseStore(const QString &databasePath);

    // False (with error()) when the file or its Verses table cannot be read.
    bool isOpen() const { return m_db != nullptr; }
    QString error() const { return m_error; }

    // The verses of the reference in order; empty when the store is not open.
    QList<Verse> verses(const ScriptureReference &reference) const;

private:
    reference::SqliteDatabase m_db;
    // Prepared once: a check of a sermon asks for dozens of references in a row. Declared
    // after the connection, so it is finalised first.
    reference::SqliteStatement m_range;
    QString m_error;
};

} // namespace scripture
