#pragma once

#include "library/VerseRanges.h"
#include "reference/SqliteHandle.h"
#include "searchall/SearchQuery.h"

#include <QHash>
#include <QList>
#include <QString>

#include <atomic>
#include <functional>

namespace library {

// One sermon as the index knows it.
struct IndexedSermon
{
    QString path; // within the library folder, '/' between folders
    QString hash;
    QString title;
    QString mainText;
    qint64 words = 0;
    QString problem; // why the file could not be read; empty when it was
};

// A sermon that matches words, with a piece of its text around the match.
struct WordMatch
{
    QString path;
    QString title;
    QString excerpt;
};

// The search index of a library folder: a cache in the user's cache folder, made again from
// the files whenever it is missing or damaged, so deleting it loses nothing. SQLite with a
// full-text table of each sermon's words and a table of the verse ranges each one cites.
// One connection per object; a worker thread uses an object of its own on the same file.
class LibraryIndex
{
public:
    // Opens the index at `path`, making it (and its folder) when needed; a file that is not an
    // index of this version is removed and begun afresh. isOpen() says whether that worked.
    explicit LibraryIndex(const QString &path);
    bool isOpen() const { return bool(m_db); }
    const QString &failure() const { return m_failure; }

    // The index file of the library folder `folder` inside the cache folder `cacheFolder`.
    static QString pathFor(const QString &cacheFolder, const QString &folder);

    struct Update
    {
        int read = 0; // files read, new or changed
        int removed = 0; // sermons no longer in the folder
        QString failure; // empty when the index is up to date
    };
    // Brings the index up to the sermon files of `folder` and its subfolders: files that are
    // new or whose time or size changed are read, sermons whose file is gone are removed.
    // `progress` hears (files read so far, files to read); `stop`, when set, ends the update
    // between two files, keeping what was indexed.
    Update update(const QString &folder, const std::function<void(int, int)> &progress = {},
                  const std::atomic_bool *stop = nullptr);

    QList<IndexedSermon> sermons() const;
    // Path -> content hash of every sermon that could be read.
    QHash<QString, QString> hashes() const;
    // The sermons that cite a verse of any of `passage`'s ranges.
    QList<QString> citing(const QList<VerseRange> &passage) const;
    // The sermons that hold every word of `query`.
    QList<QString> holding(const searchall::SearchQuery &query) const;
    // The best `limit` sermons holding `query`, with the number of all that do.
    QList<WordMatch> search(const searchall::SearchQuery &query, int limit, int *count) const;

private:
    [[nodiscard]] bool prepareSchema();
    void reset(const QString &why);

    // The statement for `sql`, prepared on first use and kept in `kept`: the library window
    // asks again with every letter typed, and preparing costs more than the look-up itself.
    sqlite3_stmt *keptStatement(reference::SqliteStatement &kept, const char *sql) const;

    QString m_path;
    reference::SqliteDatabase m_db;
    QString m_failure;
    // After the connection, so they are finalised before it closes.
    mutable reference::SqliteStatement m_citing;
    mutable reference::SqliteStatement m_holding;
};

} // namespace library
