// The Study window following a new selection, drawn, beside its floor: the two point
// queries it needs (the KJV's verse and the WEB's) and a bare QTextEdit drawing the same
// marked text. The window's figure is meant to stay within 1.5 times the floor's.

#include "app/frmStudy.h"
#include "platform/SettingsStore.h"
#include "study/StudyStore.h"

#include <QApplication>
#include <QPixmap>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocumentFragment>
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

// The floor's two halves, each set up once: the two point queries and a bare QTextEdit.
class PointQueries
{
public:
    PointQueries()
    {
        sqlite3_open_v2((kData + QStringLiteral("/bible.mdb")).toUtf8().constData(), &m_bible,
                        SQLITE_OPEN_READONLY, nullptr);
        sqlite3_open_v2((kData + QStringLiteral("/study.mdb")).toUtf8().constData(), &m_study,
                        SQLITE_OPEN_READONLY, nullptr);
        const QByteArray sql("SELECT text FROM %s WHERE book = ?1 AND chapter = ?2 AND verse = ?3");
        sqlite3_prepare_v2(m_bible, QByteArray(sql).replace("%s", "Verses").constData(), -1, &m_kjv,
                           nullptr);
        sqlite3_prepare_v2(m_study, QByteArray(sql).replace("%s", "WebVerses").constData(), -1,
                           &m_web, nullptr);
    }
    ~PointQueries()
    {
        sqlite3_finalize(m_kjv);
        sqlite3_finalize(m_web);
        sqlite3_close(m_bible);
        sqlite3_close(m_study);
    }
    PointQueries(const PointQueries &) = delete;
    PointQueries &operator=(const PointQueries &) = delete;

    void read(const scripture::VerseId &id)
    {
        for (sqlite3_stmt *query : { m_kjv, m_web }) {
            sqlite3_bind_int(query, 1, id.book);
            sqlite3_bind_int(query, 2, id.chapter);
            sqlite3_bind_int(query, 3, id.verse);
            sqlite3_step(query);
            benchmark::DoNotOptimize(sqlite3_column_text(query, 0));
            sqlite3_reset(query);
        }
    }

private:
    sqlite3 *m_bible = nullptr;
    sqlite3 *m_study = nullptr;
    sqlite3_stmt *m_kjv = nullptr;
    sqlite3_stmt *m_web = nullptr;
};

// A bare QTextEdit showing what the window shows for each verse: the same text with the same
// marks, taken from the window once before the timing and put in as a ready fragment, so the
// floor pays for showing marked text and nothing the window works out.
class BareView
{
public:
    BareView()
    {
        const study::StudyStore store(kData + QStringLiteral("/study.mdb"),
                                      kData + QStringLiteral("/bible.mdb"));
        NoSettings settings;
        app::frmStudy window(nullptr, store, settings);
        window.show();
        for (int step = 0; step < 36; ++step) {
            window.showPassage(nextVerse(step), true);
            m_shown.append(QTextDocumentFragment(window.txtWeb->document()));
        }
        m_edit.setFont(window.txtWeb->font());
        m_edit.resize(window.txtWeb->size());
        m_edit.setReadOnly(true);
        m_edit.show();
        m_canvas = QPixmap(m_edit.viewport()->size());
    }

    void draw(int step)
    {
        QTextCursor cursor(m_edit.document());
        cursor.beginEditBlock();
        cursor.select(QTextCursor::Document);
        cursor.insertFragment(m_shown.at(step % m_shown.size()));
        cursor.endEditBlock();
        m_edit.viewport()->render(&m_canvas);
    }

private:
    QTextEdit m_edit;
    QPixmap m_canvas;
    QList<QTextDocumentFragment> m_shown;
};

void BM_FloorTwoPointQueries(benchmark::State &state)
{
    PointQueries queries;
    int step = 0;
    for (auto _ : state)
        queries.read(nextVerse(step++).first);
}
BENCHMARK(BM_FloorTwoPointQueries)->Unit(benchmark::kMicrosecond);

void BM_FloorBareTextEditPaint(benchmark::State &state)
{
    BareView view;
    int step = 0;
    for (auto _ : state)
        view.draw(step++);
}
BENCHMARK(BM_FloorBareTextEditPaint)->Unit(benchmark::kMicrosecond);

// The whole floor in one step, the figure the window's is measured against.
void BM_StudyFloor(benchmark::State &state)
{
    PointQueries queries;
    BareView view;
    int step = 0;
    for (auto _ : state) {
        queries.read(nextVerse(step).first);
        view.draw(step++);
    }
}
BENCHMARK(BM_StudyFloor)->Unit(benchmark::kMicrosecond);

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
