// The sermon library at the scale of a long ministry: 5,000 generated sermons of 3,000 words,
// each citing a score of passages. The first indexing of the folder beside its floor (the same
// files read and put into a bare FTS5 table), and the two look-ups of the library window, a
// passage filter and a word search, beside the bare SQL queries over the same index. The
// indexing benchmark reports the program's peak memory (maximum resident set) after it ran.
// VESPERLINE_BENCH_SERMONS sets another number of sermons for a short run.

#include "library/LibraryIndex.h"
#include "library/VerseRanges.h"
#include "scripture/Books.h"
#include "scripture/ScriptureReference.h"
#include "searchall/SearchQuery.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <memory>

namespace {

constexpr int kWordsPerSermon = 3000;
constexpr int kReferencesPerSermon = 20;

int sermonCount()
{
    const int wanted = qEnvironmentVariableIntValue("VESPERLINE_BENCH_SERMONS");
    return wanted > 0 ? wanted : 5000;
}

// A vocabulary of a few thousand made-up words and some real ones the searches look for.
QStringList vocabulary()
{
    QStringList words { "grace", "mercy", "faith", "hope", "shepherd", "covenant", "glory" };
    QRandomGenerator random(7);
    const char *syllables[] = { "ba", "ro", "me", "li", "tan", "ser", "vo", "qui", "del", "am" };
    while (words.size() < 4000) {
        QString word;
        const int length = 1 + int(random.bounded(4));
        for (int s = 0; s < length; ++s)
            word += QLatin1String(syllables[random.bounded(10)]);
        words.append(word);
    }
    return words;
}

QString reference(QRandomGenerator &random)
{
    const scripture::Book &book = scripture::books().at(int(random.bounded(66)));
    const int chapter = 1 + int(random.bounded(book.chapterCount()));
    const int verse = 1 + int(random.bounded(book.verseCount(chapter)));
    return QStringLiteral("%1 %2:%3").arg(book.name).arg(chapter).arg(verse);
}

// The library folder, written once for the whole run.
struct Library
{
    QTemporaryDir folder;
    QTemporaryDir cache;
    QString indexPath;

    Library()
    {
        const QStringList words = vocabulary();
        QRandomGenerator random(11);
        for (int n = 0; n < sermonCount(); ++n) {
            QString text = QStringLiteral("Sermon %1\r\n").arg(n);
            for (int w = 0; w < kWordsPerSermon; ++w) {
                if (w % (kWordsPerSermon / kReferencesPerSermon) == 0)
                    text += reference(random) + QLatin1Char(' ');
                text += words.at(int(random.bounded(int(words.size()))));
                text += w % 15 == 14 ? QStringLiteral(".\r\n") : QStringLiteral(" ");
            }
            QFile file(folder.filePath(QStringLiteral("%1/sermon-%2.txt").arg(n / 500).arg(n)));
            QDir().mkpath(QFileInfo(file).absolutePath());
            if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) <= 0)
                qFatal("cannot write the sermons");
        }
        indexPath = library::LibraryIndex::pathFor(cache.path(), folder.path());
    }

    void removeIndex() const
    {
        for (const char *suffix : { "", "-wal", "-shm" })
            QFile::remove(indexPath + QLatin1String(suffix));
    }
};

Library &theLibrary()
{
    static Library library;
    return library;
}

double peakMegabytes()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

void BM_FirstIndexing(benchmark::State &state)
{
    const Library &library = theLibrary();
    for (auto _ : state) {
        state.PauseTiming();
        library.removeIndex();
        state.ResumeTiming();
        library::LibraryIndex index(library.indexPath);
        const library::LibraryIndex::Update update = index.update(library.folder.path());
        if (update.read != sermonCount())
            state.SkipWithError("not every sermon was indexed");
    }
    state.counters["sermons"] = sermonCount();
    state.counters["peak_MB"] = peakMegabytes();
}

// The floor: the same files read and their text put into a bare FTS5 table, one transaction.
void BM_FirstIndexingFloor(benchmark::State &state)
{
    const Library &library = theLibrary();
    const QString floorPath = library.cache.filePath(QStringLiteral("floor.sqlite"));
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(floorPath);
        state.ResumeTiming();
        sqlite3 *db = nullptr;
        sqlite3_open(floorPath.toUtf8().constData(), &db);
        sqlite3_exec(db,
                     "CREATE VIRTUAL TABLE t USING fts5(body, tokenize = 'unicode61 "
                     "remove_diacritics 2'); BEGIN",
                     nullptr, nullptr, nullptr);
        sqlite3_stmt *insert = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO t(body) VALUES (?1)", -1, &insert, nullptr);
        QDirIterator it(library.folder.path(), { QStringLiteral("*.txt") }, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QByteArray text = QString::fromUtf8(file.readAll()).toUtf8();
            sqlite3_bind_text(insert, 1, text.constData(), int(text.size()), SQLITE_STATIC);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
}

// An index made once for the look-ups.
const library::LibraryIndex &readyIndex()
{
    static const std::unique_ptr<library::LibraryIndex> index = [] {
        const Library &library = theLibrary();
        auto made = std::make_unique<library::LibraryIndex>(library.indexPath);
        static_cast<void>(made->update(library.folder.path()));
        return made;
    }();
    return *index;
}

void BM_PassageFilter(benchmark::State &state)
{
    const library::LibraryIndex &index = readyIndex();
    std::size_t found = 0;
    for (auto _ : state) {
        const auto passage = library::readPassage(QStringLiteral("Romans 8"));
        found = index.citing(*passage).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["sermons_found"] = double(found);
}

// The paths a bound query gives, as text a caller can use, as the program's look-ups give
// them; the query is reset for the next round.
QList<QString> pathsOf(sqlite3_stmt *query)
{
    QList<QString> paths;
    while (sqlite3_step(query) == SQLITE_ROW)
        paths.append(
            QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(query, 0)),
                              sqlite3_column_bytes(query, 0)));
    sqlite3_reset(query);
    return paths;
}

// The floor: the same question as one bare query over the same tables, its paths read as
// text.
void BM_PassageFilterFloor(benchmark::State &state)
{
    static_cast<void>(readyIndex());
    sqlite3 *db = nullptr;
    sqlite3_open_v2(theLibrary().indexPath.toUtf8().constData(), &db, SQLITE_OPEN_READONLY,
                    nullptr);
    sqlite3_stmt *query = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT DISTINCT s.path FROM sermon_passages AS p JOIN sermons AS s ON "
                       "s.id = p.sermon WHERE p.first BETWEEN ?1 AND ?2 AND p.last >= ?3",
                       -1, &query, nullptr);
    const int first = 45'008'001, last = 45'008'039;
    qsizetype found = 0;
    for (auto _ : state) {
        sqlite3_bind_int(query, 1, first - 151'000);
        sqlite3_bind_int(query, 2, last);
        sqlite3_bind_int(query, 3, first);
        found = pathsOf(query).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["sermons_found"] = double(found);
    sqlite3_finalize(query);
    sqlite3_close(db);
}

void BM_WordSearch(benchmark::State &state)
{
    const library::LibraryIndex &index = readyIndex();
    std::size_t found = 0;
    for (auto _ : state) {
        found = index.holding(searchall::SearchQuery::parse(QStringLiteral("shepherd covenant")))
                    .size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["sermons_found"] = double(found);
}

void BM_WordSearchFloor(benchmark::State &state)
{
    static_cast<void>(readyIndex());
    sqlite3 *db = nullptr;
    sqlite3_open_v2(theLibrary().indexPath.toUtf8().constData(), &db, SQLITE_OPEN_READONLY,
                    nullptr);
    sqlite3_stmt *query = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT s.path FROM sermon_words JOIN sermons AS s ON s.id = "
                       "sermon_words.rowid WHERE sermon_words MATCH ?1",
                       -1, &query, nullptr);
    qsizetype found = 0;
    for (auto _ : state) {
        sqlite3_bind_text(query, 1, "\"shepherd\" \"covenant\"", -1, SQLITE_STATIC);
        found = pathsOf(query).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["sermons_found"] = double(found);
    sqlite3_finalize(query);
    sqlite3_close(db);
}

} // namespace

BENCHMARK(BM_FirstIndexing)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FirstIndexingFloor)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PassageFilter)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PassageFilterFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WordSearch)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WordSearchFloor)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
