#include "searchall/SearchIndex.h"

#include "reference/ReferenceDatabase.h"
#include "reference/SearchTables.h"
#include "reference/SqlText.h"
#include "reference/SqliteValues.h"
#include "scripture/BibleRecords.h"

#include <QHash>

#include <sqlite3.h>

namespace searchall {

using reference::columnText;

namespace {

namespace tables = reference::searchtables;

// The database at `path` when it opens and holds the tables named; an empty owner otherwise.
reference::SqliteDatabase openReadOnly(const QString &path, const QByteArray &tablesJoined)
{
    // An empty path would open a private temporary database: a source not given is none.
    if (path.isEmpty())
        return {};
    reference::SqliteDatabase db;
    if (reference::openReferenceDatabase(path, db) != SQLITE_OK)
        return {};
    const QByteArray sql = QByteArray("SELECT 1 FROM ") + tablesJoined + " LIMIT 1";
    if (!reference::prepareStatement(db.get(), sql.constData()))
        return {};
    return db;
}

// A statement with the query bound as its first value; empty when it cannot be made.
reference::SqliteStatement prepareWithQuery(sqlite3 *db, const QByteArray &sql,
                                            const QByteArray &expression)
{
    reference::SqliteStatement statement = reference::prepareStatement(db, sql.constData());
    if (statement)
        sqlite3_bind_text(statement.get(), 1, expression.constData(), int(expression.size()),
                          SQLITE_TRANSIENT);
    return statement;
}

// How many rows of the full-text table match.
int countMatches(sqlite3 *db, const char *fullTextTable, const QByteArray &expression)
{
    const QByteArray sql = QByteArray("SELECT count(*) FROM ") + fullTextTable + " WHERE "
        + fullTextTable + " MATCH ?1";
    const reference::SqliteStatement count = prepareWithQuery(db, sql, expression);
    if (count && sqlite3_step(count.get()) == SQLITE_ROW)
        return sqlite3_column_int(count.get(), 0);
    return 0;
}

QByteArray joined(const char *first, const char *second)
{
    return QByteArray(first) + " JOIN " + second;
}

} // namespace

QString sourceName(Source source)
{
    switch (source) {
    case Source::Bible:
        return QStringLiteral("Bible verses");
    case Source::Dictionary:
        return QStringLiteral("Dictionary entries");
    case Source::Quotations:
        return QStringLiteral("Quotations");
    case Source::Sermons:
        return QStringLiteral("Sermon records");
    case Source::Composition:
        return QStringLiteral("This sermon");
    case Source::Library:
        return QStringLiteral("Your sermons");
    case Source::WebBible:
        return QStringLiteral("World English Bible");
    case Source::Commentary:
        return QStringLiteral("Matthew Henry");
    }
    return {};
}

SearchIndex::SearchIndex(const Paths &paths)
    : m_paths(paths)
    , m_bible(openReadOnly(paths.bible, tables::verseSearch))
    , m_dictionary(openReadOnly(paths.dictionary.path, joined(tables::units, tables::unitSearch)))
    , m_quotations(openReadOnly(paths.quotations.path, joined(tables::units, tables::unitSearch)))
    , m_sermons(openReadOnly(paths.sermons.path, joined(tables::units, tables::unitSearch)))
    , m_study(openReadOnly(paths.study.path, joined(tables::units, tables::webVerseSearch)))
{ }

QList<Group> SearchIndex::search(const SearchQuery &query, int limit) const
{
    QList<Group> groups;
    if (query.isEmpty())
        return groups;
    if (m_bible)
        groups.append(searchVerses(m_bible.get(), Source::Bible, tables::verses,
                                   tables::verseSearch, query, limit));
    if (m_dictionary)
        groups.append(
            searchUnits(m_dictionary.get(), m_paths.dictionary, Source::Dictionary, query, limit));
    if (m_quotations)
        groups.append(
            searchUnits(m_quotations.get(), m_paths.quotations, Source::Quotations, query, limit));
    if (m_sermons)
        groups.append(searchUnits(m_sermons.get(), m_paths.sermons, Source::Sermons, query, limit));
    if (m_study) {
        groups.append(searchVerses(m_study.get(), Source::WebBible, tables::webVerses,
                                   tables::webVerseSearch, query, limit));
        groups.append(searchUnits(m_study.get(), m_paths.study, Source::Commentary, query, limit));
    }
    return groups;
}

Group SearchIndex::searchVerses(sqlite3 *db, Source source, const char *verseTable,
                                const char *searchTable, const SearchQuery &query, int limit) const
{
    Group group { source, sourceName(source), 0, {} };
    const QByteArray expression = query.ftsExpression().toUtf8();
    group.count = countMatches(db, searchTable, expression);
    // The index holds no text of its own: its rowid names the verse, whose text is read
    // from the verse table.
    const QByteArray sql = QByteArray("SELECT v.book, v.chapter, v.verse, v.text FROM"
                                      " (SELECT rowid AS id, rank FROM ")
        + searchTable + " WHERE " + searchTable + " MATCH ?1 ORDER BY rank LIMIT ?2) AS hit JOIN "
        + verseTable
        // The rowid is the verse's scripture::verseKey, taken apart again.
        + " AS v ON v.book = hit.id / 1000000 AND v.chapter = hit.id / 1000 % 1000"
          "  AND v.verse = hit.id % 1000"
          " ORDER BY hit.rank";
    const reference::SqliteStatement statement = prepareWithQuery(db, sql, expression);
    if (!statement)
        return group;
    sqlite3_stmt *hits = statement.get();
    sqlite3_bind_int(hits, 2, limit);
    while (sqlite3_step(hits) == SQLITE_ROW) {
        Hit hit;
        hit.source = source;
        hit.verse = { sqlite3_column_int(hits, 0), sqlite3_column_int(hits, 1),
                      sqlite3_column_int(hits, 2) };
        hit.title = scripture::formatReference({ hit.verse, hit.verse, false });
        hit.text = columnText(hits, 3);
        if (const auto *record = scripture::bibleRecordHolding(hit.verse.book, hit.verse.chapter))
            hit.topic = record->key;
        group.hits.append(hit);
    }
    return group;
}

Group SearchIndex::searchUnits(sqlite3 *db, const UnitDatabase &names, Source source,
                               const SearchQuery &query, int limit) const
{
    Group group { source, sourceName(source), 0, {} };
    const QByteArray expression = query.ftsExpression().toUtf8();
    group.count = countMatches(db, tables::unitSearch, expression);
    // A match in the heading (a headword, an author) counts for more than one in the text.
    const QByteArray sql = QByteArray("SELECT u.heading, u.topic, u.record, u.start, u.length FROM"
                                      " (SELECT rowid AS id, bm25(")
        + tables::unitSearch + ", 4.0, 1.0) AS score FROM " + tables::unitSearch + " WHERE "
        + tables::unitSearch + " MATCH ?1 ORDER BY score LIMIT ?2) AS hit JOIN " + tables::units
        + " AS u ON u.id = hit.id ORDER BY hit.score";
    const reference::SqliteStatement hitStatement = prepareWithQuery(db, sql, expression);
    if (!hitStatement)
        return group;
    sqlite3_stmt *hits = hitStatement.get();
    sqlite3_bind_int(hits, 2, limit);
    // The table and field names are the program's own constants, never input.
    const QByteArray recordSql = QStringLiteral("SELECT %2 FROM %1 WHERE rowid = ?1")
                                     .arg(reference::quotedIdentifier(names.table),
                                          reference::quotedIdentifier(names.textField))
                                     .toUtf8();
    const reference::SqliteStatement recordStatement =
        reference::prepareStatement(db, recordSql.constData());
    sqlite3_stmt *record = recordStatement.get();
    QHash<qint64, QString> recordTexts;
    while (sqlite3_step(hits) == SQLITE_ROW) {
        Hit hit;
        hit.source = source;
        hit.heading = columnText(hits, 0);
        hit.topic = columnText(hits, 1);
        const qint64 rowid = sqlite3_column_int64(hits, 2);
        hit.record = rowid;
        hit.start = sqlite3_column_int64(hits, 3);
        hit.length = sqlite3_column_int64(hits, 4);
        hit.title = source == Source::Quotations ? hit.heading
            : hit.heading.isEmpty()              ? hit.topic
                                                 : hit.topic + QStringLiteral(": ") + hit.heading;
        if (!recordTexts.contains(rowid) && record) {
            sqlite3_bind_int64(record, 1, rowid);
            QString text = sqlite3_step(record) == SQLITE_ROW ? columnText(record, 0) : QString();
            sqlite3_reset(record);
            // Positions count a line break as one character, as the view does.
            text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            recordTexts.insert(rowid, text);
        }
        hit.text = recordTexts.value(rowid).mid(hit.start, hit.length);
        if (source == Source::Quotations && !hit.heading.isEmpty()) {
            // The unit spans the author line too; the list shows it as the title.
            const qsizetype authorLine = hit.text.lastIndexOf(QStringLiteral("\n-- "));
            if (authorLine >= 0)
                hit.text.truncate(authorLine);
        }
        group.hits.append(hit);
    }
    return group;
}

Group searchComposition(const SearchQuery &query, const QString &text, int limit)
{
    Group group { Source::Composition, sourceName(Source::Composition), 0, {} };
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    qsizetype position = 0;
    for (const QString &line : plain.split(QLatin1Char('\n'))) {
        if (query.matches(line)) {
            ++group.count;
            if (group.hits.size() < limit) {
                Hit hit;
                hit.source = Source::Composition;
                hit.title = line.trimmed();
                hit.start = position;
                hit.length = line.size();
                group.hits.append(hit);
            }
        }
        position += line.size() + 1;
    }
    return group;
}

} // namespace searchall
