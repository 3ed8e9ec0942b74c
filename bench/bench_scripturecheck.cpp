// Checking the Scripture of a 10,000-word sermon with 60 references against the KJV verses
// of the built bible.mdb, as Check Scripture does on every edit while its window is open.
// Its floor does the same work by Qt and SQLite alone, plainly: one regular expression finds
// the references, each verse is read by key with one prepared statement, the quotation is
// taken from the quotation marks beside the reference or the line above it, and its words
// are lined up with the verse's by a longest common subsequence (bench/run_benchmarks.py
// pairs them). Beside it, the scanner of references alone over a sermon that writes them in
// mixed forms, and its floor: one regular expression over the same text.

#include "scripture/Books.h"
#include "scripture/ReferenceScanner.h"
#include "scripture/ScriptureReference.h"
#include "scripture/VerseStore.h"
#include "scripturecheck/ScriptureCheck.h"

#include "ReferenceFloor.h"
#include "StableAllocator.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

constexpr int kReferences = 60;
constexpr int kWords = 10000;

QString biblePath()
{
    return bench::databasePath(reference::sources::bible());
}

scripture::ScriptureReference verseOf(int i)
{
    // Chapter 1 of sixty different books, verses 1 to 3.
    const scripture::VerseId id { 1 + i, 1, 1 + i % 3 };
    return { id, id, false };
}

// A sermon of about kWords words: prose with a reference every ~165 words, each quoted in
// one of the three forms a sermon uses; every third quotation has a wrong word.
QString sermonText(const scripture::VerseStore &store)
{
    const QStringList prose =
        QStringLiteral(
            "Brethren the grace of our Lord is sufficient for every trial that comes upon us and "
            "we are called to walk in it day by day with patience and with hope")
            .split(u' ');
    QString text;
    int words = 0;
    for (int i = 0; i < kReferences; ++i) {
        for (int w = 0; w < 140; ++w, ++words)
            text += prose.at((i + w) % prose.size()) + (w % 20 == 19 ? u'\n' : u' ');
        const scripture::ScriptureReference reference = verseOf(i);
        QString verse = store.verses(reference).value(0).text;
        if (verse.isEmpty())
            qFatal("bible.mdb holds no verse %s", qPrintable(formatReference(reference)));
        if (i % 3 == 2)
            verse.replace(QStringLiteral(" the "), QStringLiteral(" a "));
        words += int(verse.count(u' ')) + 1;
        const QString name = scripture::formatReference(reference);
        switch (i % 3) {
        case 0:
            text += QStringLiteral("\"%1\" (%2). ").arg(verse, name);
            break;
        case 1:
            text += QStringLiteral("\n%1\n\u2014 %2 (KJV)\n").arg(verse, name);
            break;
        default:
            text += QStringLiteral("%1: \u201C%2\u201D ").arg(name, verse);
            break;
        }
    }
    for (; words < kWords; ++words)
        text += prose.at(words % prose.size()) + u' ';
    return text;
}

void check(benchmark::State &state)
{
    const scripture::VerseStore store(biblePath());
    const QString sermon = sermonText(store);
    const scripturecheck::VerseLookup lookup =
        [&store](const scripture::ScriptureReference &reference) {
            return store.verses(reference);
        };
    qsizetype rows = 0;
    for (auto _ : state) {
        const QList<scripturecheck::CheckRow> checked =
            scripturecheck::checkScripture(sermon, lookup);
        rows = checked.size();
        benchmark::DoNotOptimize(checked.data());
    }
    if (rows != kReferences)
        state.SkipWithError("the check did not find every reference");
    state.SetLabel(QStringLiteral("%1 rows").arg(rows).toStdString());
}

// ----- The floor ----------------------------------------------------------------------------

// The lower-case words of a text: runs of letters and apostrophes.
QStringList floorWords(QStringView text)
{
    QStringList words;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool inWord = i < text.size() && (text[i].isLetter() || text[i] == u'\'');
        if (inWord && start < 0)
            start = i;
        else if (!inWord && start >= 0) {
            words.append(text.sliced(start, i - start).toString().toLower());
            start = -1;
        }
    }
    return words;
}

// How many words the two texts share in order (longest common subsequence).
qsizetype sharedWords(const QStringList &a, const QStringList &b)
{
    std::vector<qsizetype> row(b.size() + 1, 0);
    for (const QString &word : a) {
        qsizetype diagonal = 0;
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const qsizetype above = row[j];
            row[j] = word == b[j - 1] ? diagonal + 1 : std::max(row[j], row[j - 1]);
            diagonal = above;
        }
    }
    return row.back();
}

// The places a quotation of the reference at [start, end) can stand: in the quotation marks
// right after it, in those right before it, or on the line above it.
QList<QStringView> floorCandidates(QStringView text, qsizetype start, qsizetype end)
{
    QList<QStringView> candidates;
    const qsizetype open = text.indexOf(u'\u201C', end);
    if (open >= 0 && open - end < 4) {
        const qsizetype close = text.indexOf(u'\u201D', open);
        if (close > open)
            candidates.append(text.sliced(open + 1, close - open - 1));
    }
    const qsizetype close = text.lastIndexOf(u'"', start);
    if (close >= 0 && start - close < 4) {
        const qsizetype opening = text.lastIndexOf(u'"', close - 1);
        if (opening >= 0)
            candidates.append(text.sliced(opening + 1, close - opening - 1));
    }
    const qsizetype lineStart = text.lastIndexOf(u'\n', start - 1);
    if (lineStart > 0) {
        const qsizetype above = text.lastIndexOf(u'\n', lineStart - 1) + 1;
        candidates.append(text.sliced(above, lineStart - above));
    }
    return candidates;
}

void floor(benchmark::State &state)
{
    const scripture::VerseStore store(biblePath());
    const QString sermon = sermonText(store);
    QHash<QString, int> bookNumbers;
    for (const scripture::Book &book : scripture::books())
        bookNumbers.insert(book.name, book.number);
    static const QRegularExpression reference(
        QStringLiteral("((?:[1-3] )?[A-Z][a-z]+(?: of [A-Z][a-z]+)?) (\\d+)(?::(\\d+))?"));
    sqlite3 *db = nullptr;
    const QByteArray path = biblePath().toUtf8();
    sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_exec(db, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr);
    sqlite3_stmt *query = nullptr;
    if (sqlite3_prepare_v2(
            db, "SELECT text FROM Verses WHERE book = ?1 AND chapter = ?2 AND verse = ?3", -1,
            &query, nullptr)
        != SQLITE_OK)
        qFatal("bible.mdb holds no Verses table");
    int checked = 0;
    for (auto _ : state) {
        checked = 0;
        for (const QRegularExpressionMatch &m : reference.globalMatch(sermon)) {
            const int book = bookNumbers.value(m.captured(1));
            if (book == 0)
                continue;
            sqlite3_bind_int(query, 1, book);
            // A book of one chapter is cited by its verse alone ("Obadiah 1").
            const bool verseOnly = m.capturedView(3).isEmpty();
            sqlite3_bind_int(query, 2, verseOnly ? 1 : m.capturedView(2).toInt());
            sqlite3_bind_int(query, 3, m.capturedView(verseOnly ? 2 : 3).toInt());
            QString verse;
            if (sqlite3_step(query) == SQLITE_ROW)
                verse = QString::fromUtf8(
                    reinterpret_cast<const char *>(sqlite3_column_text(query, 0)));
            sqlite3_reset(query);
            const QStringList verseWords = floorWords(verse);
            qsizetype best = -1;
            for (const QStringView candidate :
                 floorCandidates(sermon, m.capturedStart(), m.capturedEnd())) {
                const QStringList quoted = floorWords(candidate);
                best = std::max(
                    best, sharedWords(quoted, verseWords) * 2 - quoted.size() - verseWords.size());
            }
            benchmark::DoNotOptimize(best);
            ++checked;
        }
    }
    if (checked != kReferences)
        state.SkipWithError("the floor did not find every reference");
    sqlite3_finalize(query);
    sqlite3_close(db);
}

// ----- The scanner of references --------------------------------------------------------------

// The forms a sermon writes its references in, with how many references each holds.
struct WrittenForm
{
    const char *text;
    int references;
};

constexpr WrittenForm kForms[] = {
    { "John 3:16", 1 },
    { "In 1 John 4:8", 1 },
    { "1 Cor. 13:4-7", 1 },
    { "First John 1:9", 1 },
    { "Rom 8:28, 31", 2 },
    { "Acts 2:38; 3:19", 2 },
    { "John 3:16ff.", 1 },
    { "Luke 24:5b", 1 },
    { "Isaiah 54, verses 15-17", 1 },
    { "Matt. 5 thru 7", 1 },
    { "Judges 21:1-Ruth 1:22", 1 },
    { "Ps 23 v. 4", 1 },
    { "II Tim. 3:16", 1 },
    { "Ro 8:28", 1 },
};

// About kWords words of prose with capitalised words and numbers in it, and kReferences
// references in the forms above spread through it.
QString mixedSermon()
{
    const QStringList prose =
        QStringLiteral("Brethren, the grace of our Lord is sufficient for every trial. We are "
                       "called to walk in it day by day with patience and with hope, as Paul "
                       "wrote to the church at Corinth; 3 times he prayed and 12 men heard him. "
                       "Is it not so? Mark this, and the Lord will keep you.")
            .split(u' ');
    QString text;
    int words = 0;
    int references = 0;
    for (int i = 0; references < kReferences; ++i) {
        for (int w = 0; w < 150; ++w, ++words)
            text += prose.at((i + w) % prose.size()) + (w % 30 == 29 ? u'\n' : u' ');
        const WrittenForm &form = kForms[i % std::size(kForms)];
        const int room = kReferences - references;
        const WrittenForm &used = form.references <= room ? form : kForms[0];
        text += QLatin1String(used.text) + QStringLiteral(" says it plainly. ");
        references += used.references;
        words += 4;
    }
    for (; words < kWords; ++words)
        text += prose.at(words % prose.size()) + u' ';
    return text;
}

void scan(benchmark::State &state)
{
    const QString sermon = mixedSermon();
    qsizetype found = 0;
    for (auto _ : state) {
        const QList<scripture::FoundReference> references = scripture::findReferences(sermon);
        found = references.size();
        benchmark::DoNotOptimize(references.data());
    }
    if (found != kReferences)
        state.SkipWithError("the scanner did not find every reference");
}

// One regular expression over the same text, every match taken with its groups: a name (with
// a number first), a chapter, a verse and the end of a range.
void scanFloor(benchmark::State &state)
{
    const QString sermon = mixedSermon();
    static const QRegularExpression reference(
        QStringLiteral("((?:[1-3] |I{1,3} |First )?[A-Z][a-z]+\\.?(?: of [A-Z][a-z]+)?) "
                       "(\\d+)(?:[:.](\\d+))?(?:-(\\d+))?"));
    qsizetype found = 0;
    for (auto _ : state) {
        found = 0;
        for (const QRegularExpressionMatch &m : reference.globalMatch(sermon)) {
            benchmark::DoNotOptimize(m.capturedView(2).toInt() + m.capturedView(3).toInt());
            ++found;
        }
    }
    if (found < kReferences / 2)
        state.SkipWithError("the floor found too few references");
}

} // namespace

BENCHMARK(scan)->Name("referencescan:program")->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(scanFloor)->Name("referencescan:floor")->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(check)->Name("scripturecheck:program")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(floor)->Name("scripturecheck:floor")->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    bench::fixAllocatorThresholds();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
