// The Study window following a new selection, drawn, beside its floor: the two point
// queries it needs (the KJV's verse and the WEB's) and a bare QTextEdit drawing the same
// text. The window's figure is meant to stay within 1.5 times the floor's.

#include "app/frmStudy.h"
#include "platform/SettingsStore.h"
#include "study/StudyStore.h"

#include <QApplication>
#include <QPixmap>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextEdit>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

const QString kData = QStringLiteral(VESPERLINE_BENCH_DATA_DIR);

class NoSettings final : public platform::SettingsStore
{
public:
    void saveSetting(const QString &, const QString &, const QString &, const QString &) override {
    }
};

// John 3:1 to 3:36 in turn: each step a passage not drawn the step before.
scripture::ScriptureReference nextVerse(int step)
{
    const scripture::VerseId id { 43, 3, 1 + step % 36 };
    return { id, id, false };
}

void BM_StudyFollowsNewSelection(benchmark::State &state)
{
    const study::StudyStore store(kData + QStringLiteral("/study.mdb"),
                                  kData + QStringLiteral("/bible.mdb"));
    NoSettings settings;
    app::frmStudy window(nullptr, store, settings);
    window.show();
    QPixmap canvas(window.txtWeb->viewport()->size());
    int step = 0;
    for (auto _ : state) {
        window.showPassage(nextVerse(step++), true);
        window.txtWeb->viewport()->render(&canvas);
    }
}
BENCHMARK(BM_StudyFollowsNewSelection)->Unit(benchmark::kMicrosecond);

void BM_FloorTwoPointQueries(benchmark::State &state)
{
    sqlite3 *bible = nullptr, *studyDb = nullptr;
    sqlite3_open_v2((kData + QStringLiteral("/bible.mdb")).toUtf8().constData(), &bible,
                    SQLITE_OPEN_READONLY, nullptr);
    sqlite3_open_v2((kData + QStringLiteral("/study.mdb")).toUtf8().constData(), &studyDb,
                    SQLITE_OPEN_READONLY, nullptr);
    const char *sql = "SELECT text FROM %s WHERE book = ?1 AND chapter = ?2 AND verse = ?3";
    sqlite3_stmt *kjv = nullptr, *web = nullptr;
    sqlite3_prepare_v2(bible, QByteArray(sql).replace("%s", "Verses").constData(), -1, &kjv,
                       nullptr);
    sqlite3_prepare_v2(studyDb, QByteArray(sql).replace("%s", "WebVerses").constData(), -1, &web,
                       nullptr);
    int step = 0;
    for (auto _ : state) {
        const scripture::VerseId id = nextVerse(step++).first;
        for (sqlite3_stmt *query : { kjv, web }) {
            sqlite3_bind_int(query, 1, id.book);
            sqlite3_bind_int(query, 2, id.chapter);
            sqlite3_bind_int(query, 3, id.verse);
            sqlite3_step(query);
            benchmark::DoNotOptimize(sqlite3_column_text(query, 0));
            sqlite3_reset(query);
        }
    }
    sqlite3_finalize(kjv);
    sqlite3_finalize(web);
    sqlite3_close(bible);
    sqlite3_close(studyDb);
}
BENCHMARK(BM_FloorTwoPointQueries)->Unit(benchmark::kMicrosecond);

void BM_FloorBareTextEditPaint(benchmark::State &state)
{
    const study::StudyStore store(kData + QStringLiteral("/study.mdb"),
                                  kData + QStringLiteral("/bible.mdb"));
    QTextEdit edit;
    edit.resize(550, 600);
    edit.show();
    QPixmap canvas(edit.viewport()->size());
    // The same words the window shows, set as plain text.
    QStringList texts;
    for (int step = 0; step < 36; ++step) {
        const auto verses = store.verses(nextVerse(step));
        texts << QStringLiteral("John 3:%1\n%1  KJV  %2\nWEB  %3")
                     .arg(step + 1)
                     .arg(verses.value(0).kjv, verses.value(0).web);
    }
    int step = 0;
    for (auto _ : state) {
        edit.setPlainText(texts.at(step++ % texts.size()));
        edit.viewport()->render(&canvas);
    }
}
BENCHMARK(BM_FloorBareTextEditPaint)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
