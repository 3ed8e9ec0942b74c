#pragma once

#include <QByteArray>

// The tables the data builder adds to a reference database beside the table its data control
// reads, for Search All and the scripture check. The builder writes them with these
// statements; the verse store and the search index read them by these names.
namespace reference::searchtables {

// bible.mdb: one row a verse, and a contentless full-text index over the verse text whose
// rowid names the verse (book * 1000000 + chapter * 1000 + verse).
inline constexpr char verses[] = "Verses";
inline constexpr char verseSearch[] = "VerseSearch";
// The other three: dictionary entries, single quotations, sermon paragraphs, each naming the
// rowid of its record and where it stands in the record's text, and a contentless full-text
// index over heading and text sharing their ids.
inline constexpr char units[] = "Units";
inline constexpr char unitSearch[] = "UnitSearch";

// Letter case and accents are ignored. No prefix index: a prefix query over these few
// thousand rows is quick without one, and each index would double the file's growth.
inline constexpr char fullTextOptions[] =
    "content = '', tokenize = 'unicode61 remove_diacritics 2'";

inline QByteArray createVerses()
{
    return QByteArray("CREATE TABLE ") + verses
        + "(book INTEGER, chapter INTEGER, verse INTEGER, text TEXT,"
          " PRIMARY KEY(book, chapter, verse)) WITHOUT ROWID";
}

inline QByteArray createVerseSearch()
{
    return QByteArray("CREATE VIRTUAL TABLE ") + verseSearch + " USING fts5(text, "
        + fullTextOptions + ")";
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

} // namespace reference::searchtables
