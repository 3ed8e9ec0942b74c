#pragma once

#include <QByteArray>

// The tables the data builder adds to a reference database beside the table its data control
// reads, for Search All and the scripture check. The builder writes them with these
// statements; the verse store and the search index read them by these names.
namespace reference::searchtables {

// bible.mdb: one row a verse, and a contentless full-text index over the verse text whose
// rowid names the verse (scripture::verseKey: book * 1000000 + chapter * 1000 + verse).
inline constexpr char verses[] = "Verses";
inline constexpr char verseSearch[] = "VerseSearch";
// The other three: dictionary entries, single quotations, sermon paragraphs, each naming the
// rowid of its record and where it stands in the record's text, and a contentless full-text
// index over heading and text sharing their ids.
inline constexpr char units[] = "Units";
inline constexpr char unitSearch[] = "UnitSearch";

// study.mdb: the World English Bible under the KJV's verse keys, shaped as Verses with a
// full-text index of its own; the KJV verses it has no words for, with the reason; and the
// verses each commentary section covers (id is the section's rowid in its table; first and
// last name verses as book * 1000000 + chapter * 1000 + verse; kind 0 a book's
// introduction, 1 a chapter's, 2 a section on verses). The commentary's text has Units and
// UnitSearch as the other databases do.
inline constexpr char webVerses[] = "WebVerses";
inline constexpr char webVerseSearch[] = "WebVerseSearch";
inline constexpr char webAbsent[] = "WebAbsent";
inline constexpr char commentaryRanges[] = "CommentaryRanges";

// Letter case and accents are ignored. No prefix index: a prefix query over these few
// thousand rows is quick without one, and each index would double the file's growth.
inline constexpr char fullTextOptions[] =
    "content = '', tokenize = 'unicode61 remove_diacritics 2'";

inline QByteArray createVerses(const char *table = verses)
{
    return QByteArray("CREATE TABLE ") + table
        + "(book INTEGER, chapter INTEGER, verse INTEGER, text TEXT,"
          " PRIMARY KEY(book, chapter, verse)) WITHOUT ROWID";
}

inline QByteArray createVerseSearch(const char *table = verseSearch)
{
    return QByteArray("CREATE VIRTUAL TABLE ") + table + " USING fts5(text, " + fullTextOptions
        + ")";
}

inline QByteArray createUnits()
{
    return QByteArray("CREATE TABLE ") + units
        + "(id INTEGER PRIMARY KEY, heading TEXT, topic TEXT, record INTEGER, start INTEGER,"
          " length INTEGER)";
}

inline QByteArray createUnitSearch()
{
    return QByteArray("CREATE VIRTUAL TABLE ") + unitSearch + " USING fts5(heading, text, "
        + fullTextOptions + ")";
}

inline QByteArray createWebAbsent()
{
    return QByteArray("CREATE TABLE ") + webAbsent
        + "(book INTEGER, chapter INTEGER, verse INTEGER, reason TEXT,"
          " PRIMARY KEY(book, chapter, verse)) WITHOUT ROWID";
}

inline QByteArray createCommentaryRanges()
{
    return QByteArray("CREATE TABLE ") + commentaryRanges
        + "(id INTEGER PRIMARY KEY, kind INTEGER, first INTEGER, last INTEGER)";
}

} // namespace reference::searchtables
