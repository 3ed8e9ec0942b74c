// The window for today's screens, measured beside its floors:
// - typing into a 5 MB sermon with the status line counting, against the same typing with
//   no status line (bursts of keystrokes, each burst followed by the pause's redraw);
// - the main window resized from its design size to 1920 x 1080 and back, laid out and
//   painted, against the same controls with the same texts in plain Qt and Qt's layouts
//   (bench/launch/FloorWindows.cpp, the floor of the main window's opening too).

#include "BenchDesktop.h"
#include "BenchMainWindow.h"
#include "StableAllocator.h"
#include "app/StatusLine.h"
#include "app/Windows.h"
#include "app/frmMain.h"
#include "editor/RichTextBox.h"
#include "launch/FloorWindows.h"
#include "platform/Fonts.h"
#include "tests/support/WindowControls.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPainter>
#include <QStatusBar>
#include <QTextEdit>

#include <benchmark/benchmark.h>

#include <memory>

using testing::textView;

namespace {

constexpr qint64 kMegabyte = 1024 * 1024;
constexpr int kBurst = 50; // keystrokes between two pauses

QString sermonText(qint64 bytes)
{
    const QString sentences[] = {
        QStringLiteral("In the beginning was the Word, and the Word was with God. "),
        QStringLiteral(
            "Blessed are the peacemakers: for they shall be called the children of God. "),
        QStringLiteral("The sower went forth to sow, and some seeds fell by the way side. "),
    };
    QString text;
    text.reserve(bytes + 256);
    for (int paragraph = 0; text.size() < bytes; ++paragraph) {
        for (int i = 0; i <= paragraph % 7; ++i)
            text += sentences[(paragraph + i) % 3];
        text += QStringLiteral("\r\n");
    }
    return text;
}

// The composition area of a 5 MB sermon in a window with a status bar, the caret mid-way.
struct TypingWindow
{
    explicit TypingWindow(bool withStatusLine)
    {
        window.setCentralWidget(box);
        window.statusBar();
        box->setText(sermonText(5 * kMegabyte));
        if (withStatusLine)
            status = new app::StatusLine(*box, *window.statusBar(), app::StatusLine::kDefaultRate);
        window.resize(792, 600);
        window.show();
        QTextCursor cursor = box->textCursor();
        cursor.setPosition(box->document()->characterCount() / 2);
        box->setTextCursor(cursor);
        box->setFocus();
        QApplication::processEvents();
    }
    QMainWindow window;
    editor::RichTextBox *box = new editor::RichTextBox;
    app::StatusLine *status = nullptr;
};

void typeBurst(benchmark::State &state, bool withStatusLine)
{
    TypingWindow typing(withStatusLine);
    for (auto _ : state) {
        for (int i = 0; i < kBurst; ++i) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
            QApplication::sendEvent(typing.box, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
            QApplication::sendEvent(typing.box, &release);
            QApplication::processEvents();
        }
        if (typing.status)
            typing.status->refresh(); // the pause after the burst
    }
}

void typingWithStatus(benchmark::State &state)
{
    typeBurst(state, true);
}
void typingWithoutStatus(benchmark::State &state)
{
    typeBurst(state, false);
}

// Lays out and paints a window at `size`, as the screen would show it.
void showAt(QWidget &window, QSize size, QImage &canvas)
{
    window.resize(size);
    QApplication::processEvents();
    canvas = QImage(window.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&canvas);
    window.render(&painter);
}

// The main window's design size, as it opens.
QSize g_design;

bench::SharedMainWindow g_main([](app::frmMain &window) {
    window.setWindowState(Qt::WindowNoState);
    QApplication::processEvents();
    g_design = window.size();
});

bench::BenchMainWindow &mainWindow()
{
    return g_main.get();
}

const QSize kLarge(1920, 1080);

void resizeProgram(benchmark::State &state)
{
    bench::BenchMainWindow &main = mainWindow();
    QImage canvas;
    for (auto _ : state) {
        showAt(main.window, kLarge, canvas);
        showAt(main.window, g_design, canvas);
    }
}

void resizeFloor(benchmark::State &state)
{
    bench::BenchMainWindow &main = mainWindow();
    QStringList texts;
    for (const char *name :
         { "RichTextBox1", "RichTextBox2", "RichTextBox4", "RichTextBox3", "RichTextBox5" })
        texts << textView(main.window, name)->toPlainText();
    const std::unique_ptr<QMainWindow> plain = minimal::plainMainWindow(texts);
    plain->resize(g_design);
    plain->show();
    QApplication::processEvents();
    QImage canvas;
    for (auto _ : state) {
        showAt(*plain, kLarge, canvas);
        showAt(*plain, g_design, canvas);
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
    benchmark::RegisterBenchmark("typing/5MB:status", typingWithStatus)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("typing/5MB:floor", typingWithoutStatus)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("resize/1920x1080:program", resizeProgram)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("resize/1920x1080:floor", resizeFloor)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_main.reset();
    return 0;
}
