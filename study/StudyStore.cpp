#include "study/StudyStore.h"

#include "reference/SearchTables.h"
#include "reference/Sources.h"
#include "reference/SqliteValues.h"

#include <sqlite3.h>

namespace study {

using reference::columnText;

namespace {

namespace tables = reference::searchtables;

// Binds the passage as ?1 and ?2, its first and last verse as numbers.
void bindRange(sqlite3_stmt *statement, const scripture::ScriptureReference &passage)
{
    sqlite3_bind_int64(statement, 1, scripture::verseKey(passage.first));
    sqlite3_bind_int64(statement, 2, scripture::verseKey(passage.last));
}

// Binds the passage as ?1 to ?6: book, chapter and verse of its first verse, then its last.
void bindVerses(sqlite3_stmt *statement, const scripture::ScriptureReference &passage)
{
    const int bounds[] = { passage.first.book, passage.first.chapter, passage.first.verse,
                           passage.last.book,  passage.last.chapter,  passage.last.verse };
    for (int i = 0; i < 6; ++i)
        sqlite3_bind_int(statement, i + 1, bounds[i]);
}

const QByteArray kSectionColumns = "SELECT r.id, r.kind, r.first, r.last, c.Subject, c.text FROM ";

} // namespace

StudyStore::StudyStore(const QString &studyPath, const QString &biblePath)
    : m_kjv(biblePath)
{
    const reference::SourceDefinition &source = reference::sources::study();
    m_study.RecordSource = source.recordSource;
    if (!m_study.open(studyPath)) {
        m_error = m_study.error();
        return;
    }
    if (!m_kjv.isOpen()) {
        m_error = m_kjv.error();
        return;
    }
    sqlite3 *db = m_study.connection();
    const QByteArray byVerse = " WHERE (book, chapter, verse) >= (?1, ?2, ?3)"
                               " AND (book, chapter, verse) <= (?4, ?5, ?6)"
                               " ORDER BY book, chapter, verse";
    m_web = reference::prepareStatement(
        db,
        (QByteArray("SELECT book, chapter, verse, text FROM ") + tables::webVerses + byVerse)
            .constData(),
        -1, SQLITE_PREPARE_PERSISTENT);
    m_absent = reference::prepareStatement(
        db,
        (QByteArray("SELECT book, chapter, verse, reason FROM ") + tables::webAbsent + byVerse)
            .constData(),
        -1, SQLITE_PREPARE_PERSISTENT);
    // Sections starting before the passage ends and ending after it starts; the index on
    // (first, last) bounds the scan by the first.
    m_covering = reference::prepareStatement(
        db,
        (kSectionColumns + tables::commentaryRanges + " AS r JOIN " + source.recordSource.toUtf8()
         + " AS c ON c.rowid = r.id WHERE r.first <= ?2 AND r.last >= ?1"
           " AND r.first >= ?1 / 1000000 * 1000000 ORDER BY r.kind = 2, r.first, r.kind")
            .constData(),
        -1, SQLITE_PREPARE_PERSISTENT);
    m_record = reference::prepareStatement(db,
                                           (kSectionColumns + tables::commentaryRanges
                                            + " AS r JOIN " + source.recordSource.toUtf8()
                                            + " AS c ON c.rowid = r.id WHERE r.id = ?1")
                                               .constData());
    if (!m_web || !m_absent || !m_covering || !m_record) {
        m_error = QStringLiteral("the file %1 is damaged or not a study database (%2)")
                      .arg(studyPath, QString::fromUtf8(sqlite3_errmsg(db)));
        return;
    }
    m_open = true;
}

QList<ParallelVerse> StudyStore::verses(const scripture::ScriptureReference &passage) const
{
    QList<ParallelVerse> result;
    if (!m_open)
        return result;
    for (const scripture::Verse &verse : m_kjv.verses(passage))
        result.append({ verse.id, verse.text, {}, {} });
    // Both lists run in verse order over the same keys; each WEB row finds its KJV verse.
    const auto fill = [&](sqlite3_stmt *query, QString ParallelVerse::*field) {
        bindVerses(query, passage);
        qsizetype at = 0;
        while (sqlite3_step(query) == SQLITE_ROW) {
            const scripture::VerseId id { sqlite3_column_int(query, 0),
                                          sqlite3_column_int(query, 1),
                                          sqlite3_column_int(query, 2) };
            while (at < result.size() && result.at(at).id < id)
                ++at;
            if (at < result.size() && result.at(at).id == id)
                result[at].*field = columnText(query, 3);
        }
        sqlite3_reset(query);
    };
    fill(m_web.get(), &ParallelVerse::web);
    fill(m_absent.get(), &ParallelVerse::webAbsent);
    return result;
}

QList<scripture::Verse> StudyStore::webVerses(const scripture::ScriptureReference &passage) const
{
    QList<scripture::Verse> result;
    if (!m_open)
        return result;
    sqlite3_stmt *query = m_web.get();
    bindVerses(query, passage);
    while (sqlite3_step(query) == SQLITE_ROW)
        result.append({ { sqlite3_column_int(query, 0), sqlite3_column_int(query, 1),
                          sqlite3_column_int(query, 2) },
                        columnText(query, 3) });
    sqlite3_reset(query);
    return result;
}

CommentarySection StudyStore::sectionFrom(sqlite3_stmt *row) const
{
    CommentarySection section;
    section.record = sqlite3_column_int64(row, 0);
    section.kind = CommentarySection::Kind(sqlite3_column_int(row, 1));
    section.first = scripture::verseOfKey(sqlite3_column_int64(row, 2));
    section.last = scripture::verseOfKey(sqlite3_column_int64(row, 3));
    section.heading = columnText(row, 4);
    section.text = columnText(row, 5);
    section.text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return section;
}

QList<CommentarySection> StudyStore::commentary(const scripture::ScriptureReference &passage) const
{
    QList<CommentarySection> result;
    if (!m_open)
        return result;
    sqlite3_stmt *query = m_covering.get();
    bindRange(query, passage);
    const bool fromBookStart = passage.first.chapter == 1 && passage.first.verse == 1;
    while (sqlite3_step(query) == SQLITE_ROW) {
        CommentarySection section = sectionFrom(query);
        if (section.kind == CommentarySection::Kind::Book && !fromBookStart)
            continue;
        result.append(std::move(section));
    }
    sqlite3_reset(query);
    return result;
}

CommentarySection StudyStore::section(qint64 record) const
{
    CommentarySection section;
    if (!m_open)
        return section;
    sqlite3_stmt *query = m_record.get();
    sqlite3_bind_int64(query, 1, record);
    if (sqlite3_step(query) == SQLITE_ROW)
        section = sectionFrom(query);
    sqlite3_reset(query);
    return section;
}

} // namespace study
