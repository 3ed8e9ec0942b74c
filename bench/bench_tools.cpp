// The Tools menu beside its floors: Search All for a common word across every source, query
// and first page painted, against the raw full-text queries for the same rows and a plain
// list painting them; going to a reference against a topic switch to the same record.
// Names pair them as "<figure>:program" and "<figure>:floor" for bench/run_benchmarks.py.

#include "BenchDesktop.h"
#include "BenchMainWindow.h"
#include "ReferenceFloor.h"
#include "StableAllocator.h"

#include "app/Windows.h"
#include "app/frmMain.h"
#include "app/frmSearchAll.h"
#include "editor/RichTextBox.h"
#include "platform/Fonts.h"
#include "reference/Sources.h"
#include "tests/support/WindowControls.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <memory>

using testing::control;
using testing::textView;
using testing::topicList;

namespace {

bench::SharedMainWindow g_mainWindow([](app::frmMain &window) { window.Show(); });

bench::BenchMainWindow &mainWindow()
{
    return g_mainWindow.get();
}

// ----- Search All for "lord" --------------------------------------------------------------

void searchAllProgram(benchmark::State &state)
{
    app::frmMain &main = mainWindow().window;
    main.mnuToolsSearchAll_Click();
    app::frmSearchAll *window = main.searchAllWindow();
    QApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        window->txtSearchFor->clear();
        QApplication::processEvents();
        state.ResumeTiming();
        window->txtSearchFor->setText(QStringLiteral("lord"));
        window->lstResults->repaint();
    }
    state.SetLabel(qPrintable(QStringLiteral("%1 lines listed").arg(window->lstResults->count())));
    window->close();
}

// The same rows read straight from SQLite: for each of the six sources (the four reference
// databases, the World English Bible and the commentary) the count and the first 50 by rank
// with their text, then a bare list showing one line each.
struct RawQuery
{
    sqlite3 *db = nullptr;
    sqlite3_stmt *count = nullptr;
    sqlite3_stmt *rows = nullptr;
    sqlite3_stmt *record = nullptr;

    RawQuery(const reference::SourceDefinition &source, const char *countSql, const char *rowSql)
    {
        sqlite3_open_v2(bench::databasePath(source).toUtf8().constData(), &db, SQLITE_OPEN_READONLY,
                        nullptr);
        sqlite3_prepare_v2(db, countSql, -1, &count, nullptr);
        sqlite3_prepare_v2(db, rowSql, -1, &rows, nullptr);
        const QByteArray recordSql = QStringLiteral("SELECT \"%2\" FROM \"%1\" WHERE rowid = ?1")
                                         .arg(source.recordSource, source.dataField)
                                         .toUtf8();
        sqlite3_prepare_v2(db, recordSql.constData(), -1, &record, nullptr);
    }
    ~RawQuery()
    {
        for (sqlite3_stmt *statement : { count, rows, record })
            sqlite3_finalize(statement);
        sqlite3_close(db);
    }
};

void searchAllFloor(benchmark::State &state)
{
    RawQuery bible(reference::sources::bible(),
                   "SELECT count(*) FROM VerseSearch WHERE VerseSearch MATCH '\"lord\"'",
                   "SELECT v.book, v.chapter, v.verse, v.text FROM (SELECT rowid AS id, rank"
                   " FROM VerseSearch WHERE VerseSearch MATCH '\"lord\"' ORDER BY rank LIMIT 50)"
                   " AS hit JOIN Verses AS v ON v.book = hit.id / 1000000 AND v.chapter ="
                   " hit.id / 1000 % 1000 AND v.verse = hit.id % 1000 ORDER BY hit.rank");
    const char *unitCount = "SELECT count(*) FROM UnitSearch WHERE UnitSearch MATCH '\"lord\"'";
    const char *unitRows =
        "SELECT u.heading, u.topic, u.record, u.start, u.length FROM (SELECT rowid AS id,"
        " bm25(UnitSearch, 4.0, 1.0) AS score FROM UnitSearch WHERE UnitSearch MATCH"
        " '\"lord\"' ORDER BY score LIMIT 50) AS hit JOIN Units AS u ON u.id = hit.id"
        " ORDER BY hit.score";
    RawQuery dictionary(reference::sources::joke(), unitCount, unitRows);
    RawQuery quotations(reference::sources::quote(), unitCount, unitRows);
    RawQuery sermons(reference::sources::sermon(), unitCount, unitRows);
    // The study texts: the World English Bible's verses and the commentary's units.
    RawQuery web(reference::sources::study(),
                 "SELECT count(*) FROM WebVerseSearch WHERE WebVerseSearch MATCH '\"lord\"'",
                 "SELECT v.book, v.chapter, v.verse, v.text FROM (SELECT rowid AS id, rank"
                 " FROM WebVerseSearch WHERE WebVerseSearch MATCH '\"lord\"' ORDER BY rank"
                 " LIMIT 50) AS hit JOIN WebVerses AS v ON v.book = hit.id / 1000000 AND"
                 " v.chapter = hit.id / 1000 % 1000 AND v.verse = hit.id % 1000"
                 " ORDER BY hit.rank");
    RawQuery commentary(reference::sources::study(), unitCount, unitRows);
    QListWidget list;
    list.setWordWrap(true);
    list.resize(mainWindow().window.searchAllWindow()
                    ? mainWindow().window.searchAllWindow()->lstResults->size()
                    : QSize(620, 400));
    list.show();
    QApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        list.clear();
        QApplication::processEvents();
        state.ResumeTiming();
        QStringList lines;
        for (RawQuery *query : { &bible, &dictionary, &quotations, &sermons, &web, &commentary }) {
            sqlite3_step(query->count);
            lines << QString::number(sqlite3_column_int(query->count, 0));
            sqlite3_reset(query->count);
            while (sqlite3_step(query->rows) == SQLITE_ROW) {
                if (query == &bible || query == &web) {
                    lines << QString::fromUtf8(
                        reinterpret_cast<const char *>(sqlite3_column_text(query->rows, 3)));
                    continue;
                }
                sqlite3_bind_int64(query->record, 1, sqlite3_column_int64(query->rows, 2));
                sqlite3_step(query->record);
                lines << QString::fromUtf8(
                             reinterpret_cast<const char *>(sqlite3_column_text(query->record, 0)))
                             .mid(sqlite3_column_int(query->rows, 3),
                                  sqlite3_column_int(query->rows, 4));
                sqlite3_reset(query->record);
            }
            sqlite3_reset(query->rows);
        }
        // One line a result, cut as the program's list cuts it.
        for (QString &line : lines)
            line = line.simplified().left(160);
        list.addItems(lines);
        list.repaint();
    }
}

// ----- Go to a reference against a topic switch to the same record and Qt's search ----------

void goToReferenceProgram(benchmark::State &state)
{
    app::frmMain &main = mainWindow().window;
    QListWidget *books = topicList(main, "lstBible");
    editor::RichTextBox *view = textView(main, "RichTextBox2");
    QLineEdit *box = control<QLineEdit>(main, "txtTextBox1");
    QListWidgetItem *away = books->item(0);
    for (auto _ : state) {
        state.PauseTiming();
        books->setCurrentItem(away);
        view->repaint();
        QApplication::processEvents();
        box->setText(QStringLiteral("John 3:16"));
        state.ResumeTiming();
        main.rnbFind1_Click();
        view->repaint();
    }
    state.SetLabel(qPrintable(books->currentItem()->text()));
}

void goToReferenceFloor(benchmark::State &state)
{
    app::frmMain &main = mainWindow().window;
    QListWidget *books = topicList(main, "lstBible");
    editor::RichTextBox *view = textView(main, "RichTextBox2");
    QListWidgetItem *away = books->item(0);
    QListWidgetItem *john =
        books->findItems(QStringLiteral("John 1-10"), Qt::MatchExactly).constFirst();
    for (auto _ : state) {
        state.PauseTiming();
        books->setCurrentItem(away);
        view->repaint();
        QApplication::processEvents();
        state.ResumeTiming();
        books->setCurrentItem(john);
        // The verse found by Qt's own search, its whole line selected and scrolled to the top,
        // the view given the focus, as Go to shows it: the record laid out down to the verse,
        // no further.
        QTextCursor verse = view->document()->find(QStringLiteral("16 For God so loved"));
        verse.movePosition(QTextCursor::StartOfBlock);
        verse.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        view->setTextCursor(verse);
        view->verticalScrollBar()->setValue(
            int(view->document()->documentLayout()->blockBoundingRect(verse.block()).top()));
        view->setFocus();
        view->repaint();
    }
}

} // namespace

int main(int argc, char **argv)
{
    bench::fixAllocatorThresholds();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::installFontSubstitutions();
    benchmark::RegisterBenchmark("searchall/lord:program", searchAllProgram)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("searchall/lord:floor", searchAllFloor)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("goto/john3.16:program", goToReferenceProgram)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("goto/john3.16:floor", goToReferenceFloor)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_mainWindow.reset();
    return 0;
}
