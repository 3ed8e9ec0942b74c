#include "scripture/VerseStore.h"

#include "reference/ReferenceDatabase.h"
#include "reference/SearchTables.h"

#include <sqlite3.h>

namespace scripture {

VerseStore::VerseStore(const QString &databasePath)
{
    reference::SqliteDatabase db;
    if (reference::openReferenceDatabase(databasePath, db) != SQLITE_OK) {
        m_error = QStringLiteral("%1 cannot be opened.").arg(databasePath);
        return;
    }
    const QByteArray rangeSql = QByteArray("SELECT book, chapter, verse, text FROM ")
        + reference::searchtables::verses
        + " WHERE (book, chapter, verse) >= (?1, ?2, ?3) AND (book, chapter, verse) <= (?4, ?5, ?6)"
          " ORDER BY book, chapter, verse";
    m_range =
        reference::prepareStatement(db.get(), rangeSql.constData(), -1, SQLITE_PREPARE_PERSISTENT);
    if (!m_range) {
        m_error = QStringLiteral("%1 holds no verses.").arg(databasePath);
        return;
    }
    m_db = std::move(db);
}

QList<Verse> VerseStore::verses(const ScriptureReference &reference) const
{
    QList<Verse> result;
    sqlite3_stmt *query = m_range.get();
    if (!query)
        return result;
    const VerseId &first = reference.first;
    const VerseId &last = reference.last;
    const int bounds[] = { first.book, first.chapter, first.verse,
                           last.book,  last.chapter,  last.verse };
    for (int i = 0; i < 6; ++i)
        sqlite3_bind_int(query, i + 1, bounds[i]);
    while (sqlite3_step(query) == SQLITE_ROW) {
        result.append(
            { { sqlite3_column_int(query, 0), sqlite3_column_int(query, 1),
                sqlite3_column_int(query, 2) },
              QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(query, 3))) });
    }
    sqlite3_reset(query);
    return result;
}

} // namespace scripture
