#pragma once

#include "reference/SqliteHandle.h"
#include "scripture/ScriptureReference.h"
#include "searchall/SearchQuery.h"

#include <QList>
#include <QString>

namespace searchall {

enum class Source {
    Bible,
    Dictionary,
    Quotations,
    Sermons,
    Composition,
    Library, // the user's own sermons; `topic` holds the file's full path
    WebBible,
    Commentary,
};

// One result: what the list shows (title and text) and where it lives (the topic of its
// panel's list and its place in that record's text, or the verse).
struct Hit
{
    Source source = Source::Bible;
    QString title; // "John 6:35", "BibleDict FAITH: FAITH", "Mark Twain"
    QString heading; // the unit's own heading: headword, author, sermon record title
    QString text;
    QString topic;
    qsizetype start = 0;
    qsizetype length = 0;
    scripture::VerseId verse; // Bible and World English Bible results only
    qint64 record = 0; // the rowid of a unit's record
};

struct Group
{
    Source source = Source::Bible;
    QString name; // "Bible verses"
    int count = 0; // every match, though only the first are listed
    QList<Hit> hits;
};

// The full-text units of the four reference databases, opened read-only. A database that is
// missing or has no units is left out; the others still answer.
class SearchIndex
{
public:
    // A database of units: its file, and the table and text field of its records, from
    // which the text of each unit is read.
    struct UnitDatabase
    {
        QString path, table, textField;
    };
    struct Paths
    {
        QString bible;
        UnitDatabase dictionary, quotations, sermons;
        // study.mdb: the World English Bible's verses and Matthew Henry's commentary.
        UnitDatabase study = {};
    };

    explicit SearchIndex(const Paths &paths);

    // One group per source that could be searched, best results first, at most `limit` each.
    QList<Group> search(const SearchQuery &query, int limit) const;

private:
    Group searchVerses(sqlite3 *db, Source source, const char *verseTable, const char *searchTable,
                       const SearchQuery &query, int limit) const;
    Group searchUnits(sqlite3 *db, const UnitDatabase &names, Source source,
                      const SearchQuery &query, int limit) const;

    Paths m_paths;
    reference::SqliteDatabase m_bible;
    reference::SqliteDatabase m_dictionary;
    reference::SqliteDatabase m_quotations;
    reference::SqliteDatabase m_sermons;
    reference::SqliteDatabase m_study;
};

// The lines of the sermon being written that match, with their place in its text (each
// line break one character).
Group searchComposition(const SearchQuery &query, const QString &text, int limit);

QString sourceName(Source source);

} // namespace searchall
