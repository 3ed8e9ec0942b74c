#pragma once

#include "reference/DataControl.h"
#include "reference/SqliteHandle.h"
#include "scripture/ScriptureReference.h"
#include "scripture/VerseStore.h"

#include <QList>
#include <QString>

namespace study {

// One verse of a passage in both translations: the KJV's words, and the WEB's or why the
// WEB has none.
struct ParallelVerse
{
    scripture::VerseId id;
    QString kjv;
    QString web;
    QString webAbsent; // the reason, when `web` is empty
};

// A section of Matthew Henry's commentary with the verses it covers.
struct CommentarySection
{
    enum class Kind { Book = 0, Chapter = 1, Verses = 2 };
    qint64 record = 0; // its rowid in the commentary table
    Kind kind = Kind::Verses;
    QString heading; // "John 3:1-21"
    QString text; // paragraphs apart by an empty line
    scripture::VerseId first, last;
};

// The study database (study.mdb) and the KJV's verses (bible.mdb), both opened read-only: the
// study file through a data control, with the defensive settings and the quick check the
// reference panels get. Look-ups are prepared once; each is one indexed query.
class StudyStore
{
public:
    StudyStore(const QString &studyPath, const QString &biblePath);
    StudyStore(const StudyStore &) = delete;
    StudyStore &operator=(const StudyStore &) = delete;

    // False (with error(), in words a user can act on) when either file cannot be read.
    bool isOpen() const { return m_open; }
    QString error() const { return m_error; }

    // The verses of the passage in both translations, in order.
    QList<ParallelVerse> verses(const scripture::ScriptureReference &passage) const;
    // The sections that cover any verse of the passage: the chapter's outline first, then the
    // verse sections in order. A book's introduction comes only with a passage from its
    // first verse.
    QList<CommentarySection> commentary(const scripture::ScriptureReference &passage) const;
    // The section of a record, as Search All names it; a record 0 section when there is none.
    CommentarySection section(qint64 record) const;
    // The WEB's verses alone, for the Scripture check.
    QList<scripture::Verse> webVerses(const scripture::ScriptureReference &passage) const;

private:
    CommentarySection sectionFrom(sqlite3_stmt *row) const;

    reference::DataControl m_study;
    scripture::VerseStore m_kjv;
    reference::SqliteStatement m_web;
    reference::SqliteStatement m_absent;
    reference::SqliteStatement m_covering;
    reference::SqliteStatement m_record;
    bool m_open = false;
    QString m_error;
};

} // namespace study
