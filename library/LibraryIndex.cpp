#include "library/LibraryIndex.h"

#include "library/SermonFile.h"
#include "reference/SqliteValues.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <future>

#include <sqlite3.h>

namespace library {

using reference::bindText;
using reference::columnText;

namespace {

// Raised when the tables change, so that an older cache is made again instead of misread.
constexpr int kSchemaVersion = 1;

// Every range lies within one book, and no book spans more verse keys than the Psalms: a
// range that reaches a verse begins at most this far before it. Bounds the passage look-up to
// a window of the index.
constexpr int kLongestRange = 151'000;

// How long an update writes between two commits: readers see progress, and a stop loses
// little. By time, not by a count of files: each commit turns the full-text table's pending
// words into a segment of their own, which later merges read and write again, and a commit
// every hundred files spent half the first indexing of a large library on that.
constexpr qint64 kMillisecondsPerCommit = 1000;
// Sermons read ahead on another thread while the ones before go into the index.
constexpr qsizetype kFilesPerBatch = 32;

const char *const kSchema = R"sql(
CREATE TABLE IF NOT EXISTS sermons(
    id INTEGER PRIMARY KEY,
    path TEXT NOT NULL UNIQUE,
    modified INTEGER NOT NULL,
    size INTEGER NOT NULL,
    hash TEXT NOT NULL,
    title TEXT NOT NULL,
    main_text TEXT NOT NULL,
    words INTEGER NOT NULL,
    problem TEXT NOT NULL);
CREATE VIRTUAL TABLE IF NOT EXISTS sermon_words USING fts5(title, body,
    tokenize = 'unicode61 remove_diacritics 2');
CREATE TABLE IF NOT EXISTS sermon_passages(
    sermon INTEGER NOT NULL,
    first INTEGER NOT NULL,
    last INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS sermon_passages_by_first ON sermon_passages(first, last);
CREATE INDEX IF NOT EXISTS sermon_passages_by_sermon ON sermon_passages(sermon);
)sql";

bool execute(sqlite3 *db, const char *sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

struct OnDisk
{
    qint64 modified = 0;
    qint64 size = 0;
};

// Every sermon file of the folder and its subfolders by its path within the folder. Hidden
// files (a sync service's temporary copies) are no sermons.
QHash<QString, OnDisk> sermonFiles(const QString &folder)
{
    QHash<QString, OnDisk> files;
    const QDir root(folder);
    QDirIterator it(folder, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info = it.nextFileInfo();
        if (!isSermonFileName(info.fileName()))
            continue;
        files.insert(root.relativeFilePath(info.filePath()),
                     { info.lastModified().toMSecsSinceEpoch(), info.size() });
    }
    return files;
}

} // namespace

LibraryIndex::LibraryIndex(const QString &path)
    : m_path(path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!prepareSchema())
        reset(m_failure);
}

QString LibraryIndex::pathFor(const QString &cacheFolder, const QString &folder)
{
    // One index per library folder, named by the folder so that changing folders and back
    // keeps both.
    const QByteArray key = QCryptographicHash::hash(
        QDir::cleanPath(QFileInfo(folder).absoluteFilePath()).toUtf8(), QCryptographicHash::Sha1);
    return QDir(cacheFolder)
        .filePath(
            QStringLiteral("library-%1.sqlite").arg(QString::fromLatin1(key.toHex().left(16))));
}

bool LibraryIndex::prepareSchema()
{
    if (reference::openDatabase(m_path.toUtf8().constData(),
                                SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                                m_db)
        != SQLITE_OK) {
        m_failure = QString::fromUtf8(sqlite3_errmsg(m_db.get()));
        m_db.reset();
        return false;
    }
    sqlite3 *db = m_db.get();
    sqlite3_busy_timeout(db, 10'000);
    // Larger pages for a new file (an existing one keeps its own): the first indexing of a
    // large library writes its full-text segments page by page, once to the log and once to
    // the file, and a quarter as many pages is a quarter as many reads and writes.
    execute(db, "PRAGMA page_size = 16384");
    // A cache: losing the last writes in a power cut costs a re-read, never a sermon.
    execute(db, "PRAGMA journal_mode = WAL");
    execute(db, "PRAGMA synchronous = NORMAL");
    int version = -1;
    if (const reference::SqliteStatement check =
            reference::prepareStatement(db, "PRAGMA user_version");
        check && sqlite3_step(check.get()) == SQLITE_ROW)
        version = sqlite3_column_int(check.get(), 0);
    const bool fresh = version == 0;
    if (version != kSchemaVersion && !fresh) {
        m_failure = QStringLiteral("the index is of another version");
        m_db.reset();
        return false;
    }
    if (!execute(db, kSchema)
        // The full-text table gathers up to 16 MB of words in memory before it writes them as
        // a segment (1 MB by default): a large first indexing then writes a few large segments
        // instead of many small ones that its merges would read and write again.
        || (fresh
            && !execute(
                db, "INSERT INTO sermon_words(sermon_words, rank) VALUES('hashsize', 16777216)"))
        || !execute(
            db,
            QByteArray("PRAGMA user_version = " + QByteArray::number(kSchemaVersion)).constData())
        // Each table read once: a damaged file fails here and is made again. (Counting them
        // together counted every combination of their rows, minutes for a large library.)
        || !execute(db,
                    "SELECT 1 FROM sermons LIMIT 1; SELECT 1 FROM sermon_words LIMIT 1;"
                    " SELECT 1 FROM sermon_passages LIMIT 1")) {
        m_failure = QString::fromUtf8(sqlite3_errmsg(db));
        m_db.reset();
        return false;
    }
    return true;
}

void LibraryIndex::reset(const QString &why)
{
    // Nothing in the cache is the user's: what cannot be used is made again from the files.
    m_citing.reset();
    m_holding.reset();
    m_db.reset();
    for (const char *suffix : { "", "-wal", "-shm" })
        QFile::remove(m_path + QLatin1String(suffix));
    if (!prepareSchema())
        m_failure = QStringLiteral("The sermon index %1 cannot be made (%2; before that: %3).")
                        .arg(QDir::toNativeSeparators(m_path), m_failure, why);
    else
        m_failure.clear();
}

LibraryIndex::Update LibraryIndex::update(const QString &folder,
                                          const std::function<void(int, int)> &progress,
                                          const std::atomic_bool *stop)
{
    Update result;
    if (!m_db) {
        result.failure = m_failure;
        return result;
    }
    sqlite3 *db = m_db.get();
    const QHash<QString, OnDisk> files = sermonFiles(folder);

    struct Known
    {
        qint64 id;
        OnDisk disk;
    };
    QHash<QString, Known> known;
    {
        const reference::SqliteStatement rows =
            reference::prepareStatement(db, "SELECT id, path, modified, size FROM sermons");
        while (rows && sqlite3_step(rows.get()) == SQLITE_ROW)
            known.insert(
                columnText(rows.get(), 1),
                { sqlite3_column_int64(rows.get(), 0),
                  { sqlite3_column_int64(rows.get(), 2), sqlite3_column_int64(rows.get(), 3) } });
    }
    QList<QString> toRead;
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const auto was = known.constFind(it.key());
        if (was == known.cend() || was->disk.modified != it->modified || was->disk.size != it->size)
            toRead.append(it.key());
    }

    const reference::SqliteStatement removeSermon =
        reference::prepareStatement(db, "DELETE FROM sermons WHERE id = ?1");
    const reference::SqliteStatement removeWords =
        reference::prepareStatement(db, "DELETE FROM sermon_words WHERE rowid = ?1");
    const reference::SqliteStatement removePassages =
        reference::prepareStatement(db, "DELETE FROM sermon_passages WHERE sermon = ?1");
    const reference::SqliteStatement insertSermon = reference::prepareStatement(
        db,
        "INSERT INTO sermons(path, modified, size, hash, title, main_text, words, problem)"
        " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
    const reference::SqliteStatement insertWords = reference::prepareStatement(
        db, "INSERT INTO sermon_words(rowid, title, body) VALUES (?1, ?2, ?3)");
    const reference::SqliteStatement insertPassage = reference::prepareStatement(
        db, "INSERT INTO sermon_passages(sermon, first, last) VALUES (?1, ?2, ?3)");
    if (!removeSermon || !removeWords || !removePassages || !insertSermon || !insertWords
        || !insertPassage) {
        result.failure = QString::fromUtf8(sqlite3_errmsg(db));
        return result;
    }
    auto forget = [&](qint64 id) {
        for (sqlite3_stmt *statement :
             { removeSermon.get(), removeWords.get(), removePassages.get() }) {
            sqlite3_bind_int64(statement, 1, id);
            sqlite3_step(statement);
            sqlite3_reset(statement);
        }
    };

    const auto insert = [&](const QString &path, const OnDisk &disk, const SermonContent &content) {
        sqlite3_stmt *sermon = insertSermon.get();
        bindText(sermon, 1, path);
        sqlite3_bind_int64(sermon, 2, disk.modified);
        sqlite3_bind_int64(sermon, 3, disk.size);
        bindText(sermon, 4, content.hash);
        bindText(sermon, 5, content.title);
        bindText(sermon, 6, content.mainText);
        sqlite3_bind_int64(sermon, 7, content.words);
        bindText(sermon, 8, content.failure);
        const bool added = sqlite3_step(sermon) == SQLITE_DONE;
        sqlite3_reset(sermon);
        if (!added)
            return;
        const qint64 id = sqlite3_last_insert_rowid(db);
        sqlite3_stmt *words = insertWords.get();
        sqlite3_bind_int64(words, 1, id);
        bindText(words, 2, content.title);
        bindText(words, 3, content.text);
        sqlite3_step(words);
        sqlite3_reset(words);
        sqlite3_stmt *passage = insertPassage.get();
        for (const VerseRange &range : content.passages) {
            sqlite3_bind_int64(passage, 1, id);
            sqlite3_bind_int(passage, 2, range.first);
            sqlite3_bind_int(passage, 3, range.last);
            sqlite3_step(passage);
            sqlite3_reset(passage);
        }
    };

    execute(db, "BEGIN");
    for (auto it = known.cbegin(); it != known.cend(); ++it) {
        if (!files.contains(it.key())) {
            forget(it->id);
            ++result.removed;
        }
    }
    const int total = int(toRead.size());
    if (progress)
        progress(0, total);
    // Reading a sermon (decoding it, counting its words, finding its references) costs more
    // than putting it into the index: the next batch is read on another thread meanwhile.
    const auto readBatch = [folder, stop](const QList<QString> &paths) {
        const QDir root(folder);
        QList<SermonContent> contents;
        contents.reserve(paths.size());
        for (const QString &path : paths) {
            if (stop && stop->load())
                break;
            contents.append(readSermon(root.filePath(path)));
        }
        return contents;
    };
    const auto startReading = [&](qsizetype from) {
        return std::async(std::launch::async, readBatch, toRead.mid(from, kFilesPerBatch));
    };
    std::future<QList<SermonContent>> next = startReading(0);
    QElapsedTimer sinceCommit;
    sinceCommit.start();
    for (qsizetype from = 0; from < toRead.size() && !(stop && stop->load());
         from += kFilesPerBatch) {
        const QList<SermonContent> batch = next.get();
        if (from + kFilesPerBatch < toRead.size())
            next = startReading(from + kFilesPerBatch);
        for (qsizetype i = 0; i < batch.size(); ++i) {
            if (stop && stop->load())
                break;
            const QString &path = toRead.at(from + i);
            if (const auto was = known.constFind(path); was != known.cend())
                forget(was->id);
            insert(path, files.value(path), batch.at(i));
            ++result.read;
            if (sinceCommit.elapsed() >= kMillisecondsPerCommit) {
                execute(db, "COMMIT");
                execute(db, "BEGIN");
                sinceCommit.restart();
            }
            if (progress)
                progress(result.read, total);
        }
    }
    if (next.valid())
        next.wait();
    if (!execute(db, "COMMIT"))
        result.failure = QString::fromUtf8(sqlite3_errmsg(db));
    return result;
}

QList<IndexedSermon> LibraryIndex::sermons() const
{
    QList<IndexedSermon> list;
    if (!m_db)
        return list;
    const reference::SqliteStatement rows = reference::prepareStatement(
        m_db.get(),
        "SELECT path, hash, title, main_text, words, problem FROM sermons ORDER BY path");
    while (rows && sqlite3_step(rows.get()) == SQLITE_ROW)
        list.append({ columnText(rows.get(), 0), columnText(rows.get(), 1),
                      columnText(rows.get(), 2), columnText(rows.get(), 3),
                      sqlite3_column_int64(rows.get(), 4), columnText(rows.get(), 5) });
    return list;
}

QHash<QString, QString> LibraryIndex::hashes() const
{
    QHash<QString, QString> hashes;
    if (!m_db)
        return hashes;
    const reference::SqliteStatement rows = reference::prepareStatement(
        m_db.get(), "SELECT path, hash FROM sermons WHERE problem = ''");
    while (rows && sqlite3_step(rows.get()) == SQLITE_ROW)
        hashes.insert(columnText(rows.get(), 0), columnText(rows.get(), 1));
    return hashes;
}

sqlite3_stmt *LibraryIndex::keptStatement(reference::SqliteStatement &kept, const char *sql) const
{
    if (!kept && m_db)
        kept = reference::prepareStatement(m_db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT);
    return kept.get();
}

QList<QString> LibraryIndex::citing(const QList<VerseRange> &passage) const
{
    QList<QString> paths;
    if (!m_db || passage.isEmpty())
        return paths;
    sqlite3_stmt *query =
        keptStatement(m_citing,
                      "SELECT DISTINCT s.path FROM sermon_passages AS p JOIN sermons AS s"
                      " ON s.id = p.sermon WHERE p.first BETWEEN ?1 AND ?2 AND p.last >= ?3");
    if (!query)
        return paths;
    QSet<QString> seen;
    for (const VerseRange &range : passage) {
        sqlite3_bind_int(query, 1, range.first - kLongestRange);
        sqlite3_bind_int(query, 2, range.last);
        sqlite3_bind_int(query, 3, range.first);
        while (sqlite3_step(query) == SQLITE_ROW) {
            const QString path = columnText(query, 0);
            if (!seen.contains(path)) {
                seen.insert(path);
                paths.append(path);
            }
        }
        sqlite3_reset(query);
    }
    return paths;
}

QList<QString> LibraryIndex::holding(const searchall::SearchQuery &query) const
{
    QList<QString> paths;
    if (!m_db || query.isEmpty())
        return paths;
    sqlite3_stmt *statement =
        keptStatement(m_holding,
                      "SELECT s.path FROM sermon_words JOIN sermons AS s ON s.id = "
                      "sermon_words.rowid WHERE sermon_words MATCH ?1");
    if (!statement)
        return paths;
    bindText(statement, 1, query.ftsExpression());
    while (sqlite3_step(statement) == SQLITE_ROW)
        paths.append(columnText(statement, 0));
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return paths;
}

QList<WordMatch> LibraryIndex::search(const searchall::SearchQuery &query, int limit,
                                      int *count) const
{
    QList<WordMatch> matches;
    if (count)
        *count = 0;
    if (!m_db || query.isEmpty())
        return matches;
    const QString expression = query.ftsExpression();
    if (count) {
        const reference::SqliteStatement total = reference::prepareStatement(
            m_db.get(), "SELECT count(*) FROM sermon_words WHERE sermon_words MATCH ?1");
        if (total) {
            bindText(total.get(), 1, expression);
            if (sqlite3_step(total.get()) == SQLITE_ROW)
                *count = sqlite3_column_int(total.get(), 0);
        }
    }
    const reference::SqliteStatement statement = reference::prepareStatement(
        m_db.get(),
        "SELECT s.path, s.title, snippet(sermon_words, 1, '', '', ' … ', 24) FROM sermon_words"
        " JOIN sermons AS s ON s.id = sermon_words.rowid WHERE sermon_words MATCH ?1"
        " ORDER BY bm25(sermon_words, 4.0, 1.0) LIMIT ?2");
    if (!statement)
        return matches;
    bindText(statement.get(), 1, expression);
    sqlite3_bind_int(statement.get(), 2, limit);
    while (sqlite3_step(statement.get()) == SQLITE_ROW)
        matches.append({ columnText(statement.get(), 0), columnText(statement.get(), 1),
                         columnText(statement.get(), 2) });
    return matches;
}

} // namespace library
