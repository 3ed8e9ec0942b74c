// The pulpit view on a 50-page sermon, each figure beside its floor (the same work done by a
// bare QTextEdit):
// - Page Down, painted, beside a bare QTextEdit in the same font scrolled by the same step;
// - opening the view, beside setting the sermon's HTML into a bare full-screen QTextEdit.
// Run it on a screen of 1920 x 1080 (Xvfb), as a pulpit laptop has.

#include "app/PulpitClock.h"
#include "app/PulpitView.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <memory>

namespace {

// About 500 words a page: a heading every other page, paragraphs of 90 words, some bold.
constexpr int kPages = 50;
constexpr int kWordsPerPage = 500;
constexpr int kWordsPerParagraph = 90;

std::unique_ptr<QTextDocument> fiftyPageSermon()
{
    auto document = std::make_unique<QTextDocument>();
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSize(12);
    document->setDefaultFont(font);
    QTextCursor cursor(document.get());
    const QStringList words =
        QStringLiteral("the good shepherd knows his own and calls them by name and "
                       "they follow him for they know his voice")
            .split(QLatin1Char(' '));
    int written = 0, paragraph = 0;
    while (written < kPages * kWordsPerPage) {
        if (written % (2 * kWordsPerPage) < kWordsPerParagraph) {
            QTextBlockFormat heading;
            heading.setHeadingLevel(1);
            cursor.insertBlock(heading);
            QTextCharFormat large;
            large.setFontPointSize(16);
            large.setFontWeight(QFont::Bold);
            cursor.insertText(QStringLiteral("Point %1").arg(written / (2 * kWordsPerPage) + 1),
                              large);
        }
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        QStringList text;
        for (int i = 0; i < kWordsPerParagraph; ++i)
            text << words.at((written + i) % words.size());
        QTextCharFormat body;
        if (++paragraph % 5 == 0)
            body.setFontWeight(QFont::Bold);
        cursor.insertText(text.join(QLatin1Char(' ')), body);
        written += kWordsPerParagraph;
    }
    return document;
}

const QTextDocument &sermon()
{
    static const std::unique_ptr<QTextDocument> document = fiftyPageSermon();
    return *document;
}

QRect screenArea()
{
    return QGuiApplication::primaryScreen()->geometry();
}

void settle()
{
    QApplication::processEvents();
    QApplication::processEvents();
}

void pressPageDown(QWidget &target)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
    QApplication::sendEvent(&target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_PageDown, Qt::NoModifier);
    QApplication::sendEvent(&target, &release);
}

app::SystemClock g_clock;

std::unique_ptr<app::PulpitView> openView()
{
    auto view = std::make_unique<app::PulpitView>(
        sermon(), app::PulpitSettings { .screen = screenArea() }, g_clock);
    view->setAttribute(Qt::WA_DeleteOnClose, false);
    view->open();
    return view;
}

// The sermon's HTML with its body text at the given size, as the bare QTextEdit gets it:
// the HTML carries the document's own font size, which a font set on the edit would not change.
const QString &sermonHtml(int points)
{
    static QHash<int, QString> made;
    if (!made.contains(points)) {
        const std::unique_ptr<QTextDocument> copy(sermon().clone());
        QFont font = copy->defaultFont();
        font.setPointSize(points);
        copy->setDefaultFont(font);
        made.insert(points, copy->toHtml());
    }
    return made[points];
}

// The bare QTextEdit: the sermon's HTML at the size the view gives the body text.
std::unique_ptr<QTextEdit> openFloor(int points)
{
    const QString &html = sermonHtml(points);
    auto edit = std::make_unique<QTextEdit>();
    edit->setReadOnly(true);
    edit->setHtml(html);
    edit->setGeometry(screenArea());
    edit->showFullScreen();
    return edit;
}

void pageDownProgram(benchmark::State &state)
{
    const auto view = openView();
    settle();
    for (auto _ : state) {
        if (view->scrollPosition() >= view->page().maximum) {
            state.PauseTiming();
            view->run(app::PulpitCommand::Start);
            settle();
            state.ResumeTiming();
        }
        pressPageDown(*view->txtSermon);
        settle(); // the repaint
    }
    state.SetLabel(qPrintable(QStringLiteral("%1 px of text").arg(view->page().maximum)));
}

void pageDownFloor(benchmark::State &state)
{
    const auto probe = openView();
    const int points = probe->textPoints();
    const app::PulpitPage page = probe->page();
    const auto edit = openFloor(points);
    settle();
    QScrollBar *bar = edit->verticalScrollBar();
    const int step = page.viewHeight - 2 * page.lineHeight;
    for (auto _ : state) {
        if (bar->value() >= bar->maximum()) {
            state.PauseTiming();
            bar->setValue(0);
            settle();
            state.ResumeTiming();
        }
        bar->setValue(bar->value() + step);
        settle();
    }
    state.SetLabel(qPrintable(QStringLiteral("%1 px of text").arg(bar->maximum())));
}

void openProgram(benchmark::State &state)
{
    for (auto _ : state) {
        auto view = openView();
        settle();
        state.PauseTiming();
        view.reset();
        settle();
        state.ResumeTiming();
    }
}

void openFloorFigure(benchmark::State &state)
{
    const int points = openView()->textPoints();
    static_cast<void>(sermonHtml(points)); // made before the timing: it is the floor's input
    for (auto _ : state) {
        auto edit = openFloor(points);
        settle();
        state.PauseTiming();
        edit.reset();
        settle();
        state.ResumeTiming();
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::RegisterBenchmark("pulpit-pagedown/50pages:program", pageDownProgram)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("pulpit-pagedown/50pages:floor", pageDownFloor)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("pulpit-open/50pages:program", openProgram)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("pulpit-open/50pages:floor", openFloorFigure)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
