// What a user feels while writing in a long sermon, in the program's own main window (quiet
// stand-ins for the desktop, the real reference databases, a recovery folder), each beside
// its floor: the same work on a bare QTextEdit of the composition area's size and font.
// - a keystroke in the middle of a 5 MB and a 50 MB sermon, from the key event to the
//   repaint, with the status line, the live references and the recovery timer watching;
//   and the keystroke after which the recovery file is written;
// - Page Down in a 50 MB sermon, painted;
// - Exit's rich text save of a 5 MB sermon;
// - Clear All and the case buttons on a 5 MB selection.

#include "BenchDesktop.h"
#include "StableAllocator.h"
#include "app/SermonRecovery.h"
#include "app/Windows.h"
#include "app/frmMain.h"
#include "editor/DocumentFile.h"
#include "editor/RichTextBox.h"
#include "platform/Fonts.h"
#include "tests/support/WindowControls.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QProcess>
#include <QSaveFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

using testing::textView;

namespace {

constexpr qint64 kMegabyte = 1024 * 1024;

// About `bytes` characters in paragraphs of differing length. Line ends are LF: a bare
// QTextEdit's setPlainText makes two paragraphs of a CR LF, which would give the floors twice
// the paragraphs the program's document has (the program turns CR LF into one break).
QString sermonText(qint64 bytes)
{
    const QString sentences[] = {
        QStringLiteral("In the beginning was the Word, and the Word was with God. "),
        QStringLiteral(
            "“Blessed are the peacemakers: for they shall be called the children of God.” "),
        QStringLiteral("The sower went forth to sow — and some seeds fell by the way side. "),
        QStringLiteral("See John 3:16 and Romans 8:28; grace, mercy and peace be with you. "),
    };
    QString text;
    text.reserve(bytes + 256);
    for (int paragraph = 0; text.size() < bytes; ++paragraph) {
        for (int i = 0; i <= paragraph % 7; ++i)
            text += sentences[(paragraph + i) % 4];
        text += u'\n';
    }
    return text;
}

const QString &sermon(int megabytes)
{
    static std::map<int, QString> texts;
    auto it = texts.find(megabytes);
    if (it == texts.end())
        it = texts.emplace(megabytes, sermonText(megabytes * kMegabyte)).first;
    return it->second;
}

// Lays the whole text out, as a user who has read it through would have it: Qt lays a large
// document out only as far as the view has been, so a figure taken on a half-done layout
// would measure the layout. The caret goes to the end (which lays out everything before it)
// and back to the start.
void settle(QTextEdit &view)
{
    view.moveCursor(QTextCursor::End);
    view.ensureCursorVisible();
    QApplication::processEvents();
    view.moveCursor(QTextCursor::Start);
    view.ensureCursorVisible();
    QApplication::processEvents();
}

void putCaretMidway(QTextEdit &view)
{
    QTextCursor cursor = view.textCursor();
    cursor.setPosition(view.document()->characterCount() / 2);
    view.setTextCursor(cursor);
    view.ensureCursorVisible();
    view.setFocus();
    QApplication::processEvents();
}

// The program's main window with a recovery folder of its own; versions of saved sermons are
// kept unless `keepVersions` is false.
struct ProgramWindow
{
    explicit ProgramWindow(bool keepVersions = true)
        : desktop(QStringLiteral(VESPERLINE_BENCH_DATA_DIR))
        , services { desktop.dialogs,
                     desktop.screen,
                     desktop.system,
                     desktop.settings,
                     desktop.printer,
                     desktop.clipboard,
                     desktop.launcher,
                     desktop.services.dataFolder,
                     recoveryDir.path(),
                     keepVersions ? recoveryDir.filePath(QStringLiteral("versions")) : QString() }
        , windows(services)
        , window(windows.main())
        , box(*textView(window, "RichTextBox1"))
    {
        window.setWindowState(Qt::WindowNoState);
        // Each edit restarts the recovery timer as in real writing, but the write itself
        // happens only where a figure asks for it, never by accident of timing in another.
        window.recovery().delay = std::chrono::hours(1);
        QApplication::processEvents();
    }
    ~ProgramWindow()
    {
        window.recovery().discard();
        window.recovery().waitForDisk();
    }

    // Fills the composition area as File > Open does (once per size) and leaves the sermon
    // unsaved, as it is while the user writes.
    void openSermon(int megabytes)
    {
        if (loaded != megabytes) {
            box.setText(sermon(megabytes));
            settle(box);
            loaded = megabytes;
        }
        window.document().setChanged(true);
    }
    int loaded = 0; // the size of the sermon in the composition area, 0 when another text

    QTemporaryDir recoveryDir;
    bench::BenchDesktop desktop;
    platform::Services services;
    app::Windows windows;
    app::frmMain &window;
    editor::RichTextBox &box;
};

std::unique_ptr<ProgramWindow> g_program;
std::unique_ptr<ProgramWindow> g_programWithoutVersions;

ProgramWindow &program()
{
    if (!g_program)
        g_program = std::make_unique<ProgramWindow>();
    return *g_program;
}

// The floor's view: a bare QTextEdit at the composition area's size, in its font, holding
// the sermon of `megabytes` (0: empty); one per size, made when first asked for.
// Widgets must go before the application object does; main() empties these maps.
std::map<int, std::unique_ptr<QTextEdit>> g_floorViews;
std::map<int, std::unique_ptr<editor::RichTextBox>> g_formattedSermons;

QTextEdit &floorView(int megabytes)
{
    std::unique_ptr<QTextEdit> &view = g_floorViews[megabytes];
    if (!view) {
        const editor::RichTextBox &box = program().box;
        view = std::make_unique<QTextEdit>();
        QTextEdit &edit = *view;
        edit.setAcceptRichText(false);
        // A QTextEdit hands its widget font to its document whenever the font is resolved
        // again (as when it is shown), so the text's font is set as the widget's.
        edit.setFont(box.document()->defaultFont());
        edit.resize(box.size());
        edit.setPlainText(megabytes ? sermon(megabytes) : QString());
        edit.show();
        settle(edit);
    }
    return *view;
}

void pressKey(QWidget &target, int key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(&target, &release);
}

// One keystroke: the key through the event loop, then the pending repaint.
void typeOne(QTextEdit &view)
{
    pressKey(view, Qt::Key_A, QStringLiteral("a"));
    QApplication::processEvents();
}

// What the two sides of a figure lay out, to check that they match: the view's width and
// the height of its whole text.
void labelLayout(benchmark::State &state, const QTextEdit &view)
{
    state.SetLabel(qPrintable(QStringLiteral("%1 px wide, %2 px of text")
                                  .arg(view.viewport()->width())
                                  .arg(view.verticalScrollBar()->maximum())));
}

// ----- Keystroke --------------------------------------------------------------------------

void keystrokeProgram(benchmark::State &state, int megabytes)
{
    ProgramWindow &main = program();
    main.openSermon(megabytes);
    putCaretMidway(main.box);
    for (auto _ : state)
        typeOne(main.box);
    labelLayout(state, main.box);
}

void keystrokeFloor(benchmark::State &state, int megabytes)
{
    QTextEdit &edit = floorView(megabytes);
    putCaretMidway(edit);
    for (auto _ : state)
        typeOne(edit);
    labelLayout(state, edit);
}

// The keystroke during which the safety copy starts: the pause is shortened to nothing, so
// the copy starts in this keystroke's event pass (its first slice; the others come in later
// passes between events). The rest of the copy and the worker's HTML and writing are waited
// for outside the timing.
void keystrokeWithRecoveryWrite(benchmark::State &state, int megabytes)
{
    ProgramWindow &main = program();
    main.openSermon(megabytes);
    putCaretMidway(main.box);
    const auto delay = main.window.recovery().delay;
    main.window.recovery().delay = std::chrono::milliseconds(0);
    for (auto _ : state) {
        typeOne(main.box);
        QApplication::processEvents(); // the elapsed pause: the recovery write starts
        state.PauseTiming();
        main.window.recovery().waitForDisk();
        state.ResumeTiming();
    }
    main.window.recovery().delay = delay;
}

// The floor of the keystroke during which the copy starts: the same key into the bare view,
// then the same second event pass (in which the program's copy starts).
void keystrokeAndPassFloor(benchmark::State &state, int megabytes)
{
    QTextEdit &edit = floorView(megabytes);
    putCaretMidway(edit);
    for (auto _ : state) {
        typeOne(edit);
        QApplication::processEvents();
    }
    labelLayout(state, edit);
}

// ----- Page Down --------------------------------------------------------------------------

// Page Down through the text, painted; from the end it starts again at the top.
void pageDown(QTextEdit &view)
{
    QScrollBar *bar = view.verticalScrollBar();
    if (bar->value() >= bar->maximum()) {
        bar->setValue(0);
        QApplication::processEvents();
    }
    pressKey(view, Qt::Key_PageDown, QString());
    QApplication::processEvents();
}

void pageDownProgram(benchmark::State &state, int megabytes)
{
    ProgramWindow &main = program();
    main.openSermon(megabytes);
    main.box.moveCursor(QTextCursor::Start);
    main.box.setFocus();
    for (auto _ : state)
        pageDown(main.box);
    labelLayout(state, main.box);
}

void pageDownFloor(benchmark::State &state, int megabytes)
{
    QTextEdit &edit = floorView(megabytes);
    edit.moveCursor(QTextCursor::Start);
    edit.setFocus();
    for (auto _ : state)
        pageDown(edit);
    labelLayout(state, edit);
}

// ----- Exit's rich text save --------------------------------------------------------------

// Gives the sermon some formatting, as a sermon has: a bold opening to every fifth
// paragraph and an italic one to every seventh.
void formatSome(QTextDocument &document)
{
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QTextCharFormat italic;
    italic.setFontItalic(true);
    int n = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next(), ++n) {
        if (n % 5 && n % 7)
            continue;
        QTextCursor cursor(block);
        cursor.setPosition(block.position() + std::min(24, block.length() - 1),
                           QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(n % 5 ? italic : bold);
    }
}

// The sermon Exit saves: the composition area's surface with the sermon of `megabytes`,
// formatted; made once.
editor::RichTextBox &formattedSermon(int megabytes)
{
    std::unique_ptr<editor::RichTextBox> &box = g_formattedSermons[megabytes];
    if (!box) {
        box = std::make_unique<editor::RichTextBox>();
        box->setDefaultTextFont(QStringLiteral("MS Sans Serif"), 8.5);
        box->setText(sermon(megabytes));
        formatSome(*box->document());
    }
    return *box;
}

// What Exit does once the user has chosen where to save: RichTextBox1->saveFile(path, 0).
void exitSaveProgram(benchmark::State &state, int megabytes)
{
    const editor::RichTextBox &box = formattedSermon(megabytes);
    const QString path = program().recoveryDir.filePath(QStringLiteral("exit.rtf"));
    for (auto _ : state) {
        const QString failure = box.saveFile(path, 0);
        if (!failure.isEmpty())
            state.SkipWithError(qPrintable(failure));
    }
    state.SetLabel(qPrintable(
        QStringLiteral("%1 MB of RTF").arg(double(QFileInfo(path).size()) / kMegabyte, 0, 'f', 1)));
}

// Qt's own save of a formatted document: its HTML (what QTextDocumentWriter writes for
// "html"), which walks the same blocks and fragments, writes each change of format as
// markup and encodes the text, written whole through QSaveFile as the program's save is.
// (Qt's ODF writer would add zip compression, which RTF does not have; its plain text
// writer would leave the formatting out.)
void exitSaveFloor(benchmark::State &state, int megabytes)
{
    const std::unique_ptr<QTextDocument> document(formattedSermon(megabytes).document()->clone());
    const QString path = program().recoveryDir.filePath(QStringLiteral("exit.html"));
    for (auto _ : state) {
        QSaveFile file(path);
        const QByteArray html = document->toHtml().toUtf8();
        if (!file.open(QIODevice::WriteOnly) || file.write(html) != html.size() || !file.commit())
            state.SkipWithError(qPrintable(file.errorString()));
    }
    state.SetLabel(qPrintable(QStringLiteral("%1 MB of HTML")
                                  .arg(double(QFileInfo(path).size()) / kMegabyte, 0, 'f', 1)));
}

// ----- Save with the previous version kept -----------------------------------------------

// File > Save of a named 5 MB sermon over its former file of the same size: every save keeps
// that file as a version first (the versions are removed again untimed, so none is ever the
// same bytes as the file and skipped).
void saveWithVersionProgram(benchmark::State &state, int megabytes)
{
    ProgramWindow &main = program();
    main.openSermon(megabytes);
    const QString path = main.recoveryDir.filePath(QStringLiteral("saved.txt"));
    main.window.document().setFileName(path);
    if (!editor::saveDocument(main.box, path, editor::FileFormat::PlainText).isEmpty())
        state.SkipWithError("the former file cannot be written");
    const QString versions = main.services.versionsFolder;
    for (auto _ : state) {
        state.PauseTiming();
        QDir(versions).removeRecursively();
        main.window.document().setChanged(true);
        state.ResumeTiming();
        main.window.mnuSaveFile_Click();
    }
    state.SetLabel(qPrintable(
        QStringLiteral("versions kept: %1")
            .arg(QDir(versions).exists() ? QStringLiteral("yes") : QStringLiteral("no"))));
    QDir(versions).removeRecursively();
    main.window.document().setFileName(QString());
}

// The same File > Save over the same former file by a main window that keeps no versions.
void saveWithoutVersionFloor(benchmark::State &state, int megabytes)
{
    if (!g_programWithoutVersions)
        g_programWithoutVersions = std::make_unique<ProgramWindow>(false);
    ProgramWindow &main = *g_programWithoutVersions;
    main.openSermon(megabytes);
    const QString path = main.recoveryDir.filePath(QStringLiteral("saved.txt"));
    main.window.document().setFileName(path);
    if (!editor::saveDocument(main.box, path, editor::FileFormat::PlainText).isEmpty())
        state.SkipWithError("the former file cannot be written");
    for (auto _ : state) {
        state.PauseTiming();
        main.window.document().setChanged(true);
        state.ResumeTiming();
        main.window.mnuSaveFile_Click();
    }
    main.window.document().setFileName(QString());
}

// ----- Peak memory with a 50 MB sermon open --------------------------------------------

// Runs a helper in a fresh process, which opens the sermon and prints its VmHWM in kB. The
// figure is memory, not time: it is handed to the benchmark as a manual time of one second
// per 1000 MB, so the table's "ms" read as MB.
void peakMemory(benchmark::State &state, const char *helper, bool withDataFolder, int megabytes)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sermon-%1MB.txt").arg(megabytes));
    if (!QFileInfo::exists(path)) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(sermon(megabytes).toUtf8()) < 0)
            qFatal("cannot write the sample sermon");
    }
    QStringList arguments;
    if (withDataFolder)
        arguments << QStringLiteral(VESPERLINE_BENCH_DATA_DIR);
    arguments << path;
    double megabytesPeak = 0;
    for (auto _ : state) {
        QProcess process;
        process.start(QCoreApplication::applicationDirPath() + u'/' + QLatin1String(helper),
                      arguments);
        if (!process.waitForFinished(600'000) || process.exitCode() != 0) {
            state.SkipWithError(qPrintable(QString::fromLocal8Bit(process.readAllStandardError())));
            break;
        }
        megabytesPeak = process.readAllStandardOutput().trimmed().toDouble() / 1024;
        state.SetIterationTime(megabytesPeak / 1000);
    }
    state.SetLabel(qPrintable(QStringLiteral("peak resident memory: the times are MB (%1 MB)")
                                  .arg(megabytesPeak, 0, 'f', 1)));
}

void peakMemoryProgram(benchmark::State &state, int megabytes)
{
    peakMemory(state, "bench-peak-program", true, megabytes);
}

void peakMemoryFloor(benchmark::State &state, int megabytes)
{
    peakMemory(state, "bench-peak-floor", false, megabytes);
}

// ----- Clear All and the case buttons -----------------------------------------------------

// Each run starts from the whole 5 MB sermon selected; the refill is not timed.
template<typename Command>
void onWholeSelection(benchmark::State &state, QTextEdit &view, const QString &text,
                      Command command)
{
    for (auto _ : state) {
        state.PauseTiming();
        view.setPlainText(text);
        view.selectAll();
        QApplication::processEvents();
        state.ResumeTiming();
        command();
        QApplication::processEvents(); // the repaint
    }
}

void clearAllProgram(benchmark::State &state, int megabytes)
{
    ProgramWindow &main = program();
    const QString &text = sermon(megabytes);
    main.loaded = 0;
    onWholeSelection(state, main.box, text, [&] { main.window.mnuClearAll_Click(); });
}

void upperCaseProgram(benchmark::State &state, int megabytes)
{
    ProgramWindow &main = program();
    const QString &text = sermon(megabytes);
    main.loaded = 0;
    onWholeSelection(state, main.box, text, [&] { main.window.cmdUpperCase_Click(0); });
}

void lowerCaseProgram(benchmark::State &state, int megabytes)
{
    ProgramWindow &main = program();
    const QString &text = sermon(megabytes);
    main.loaded = 0;
    onWholeSelection(state, main.box, text, [&] { main.window.cmdLowerCase_Click(1); });
}

// Clear All's floor: the whole text removed as one undoable edit.
void clearAllFloor(benchmark::State &state, int megabytes)
{
    const QString &text = sermon(megabytes);
    QTextEdit &edit = floorView(0);
    onWholeSelection(state, edit, text, [&] {
        QTextCursor cursor(edit.document());
        cursor.select(QTextCursor::Document);
        cursor.removeSelectedText();
    });
}

// The case buttons' floor: the selection's text, its case changed, put back in its place.
template<QString (QString::*Change)() const &>
void caseFloor(benchmark::State &state, int megabytes)
{
    const QString &text = sermon(megabytes);
    QTextEdit &edit = floorView(0);
    onWholeSelection(state, edit, text, [&] {
        QTextCursor cursor = edit.textCursor();
        cursor.insertText((cursor.selectedText().*Change)());
        edit.setTextCursor(cursor);
    });
}

using Figure = void (*)(benchmark::State &, int megabytes);

// A figure and its floor, registered one after the other so that they run so.
void registerPair(const char *name, Figure programSide, Figure floorSide, int megabytes,
                  bool memory = false)
{
    for (const auto &[side, figure] :
         { std::pair { ":program", programSide }, { ":floor", floorSide } }) {
        auto *registered =
            benchmark::RegisterBenchmark(
                (QByteArray(name) + side).constData(),
                [figure, megabytes](benchmark::State &state) { figure(state, megabytes); })
                ->Unit(benchmark::kMillisecond);
        if (memory)
            registered->UseManualTime()->Iterations(1);
        else
            registered->UseRealTime();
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
    registerPair("keystroke/5MB", keystrokeProgram, keystrokeFloor, 5);
    registerPair("keystroke/50MB", keystrokeProgram, keystrokeFloor, 50);
    registerPair("keystroke+recovery/5MB", keystrokeWithRecoveryWrite, keystrokeAndPassFloor, 5);
    registerPair("keystroke+recovery/50MB", keystrokeWithRecoveryWrite, keystrokeAndPassFloor, 50);
    registerPair("save+version/5MB", saveWithVersionProgram, saveWithoutVersionFloor, 5);
    registerPair("pagedown/50MB", pageDownProgram, pageDownFloor, 50);
    registerPair("exitsave/5MB", exitSaveProgram, exitSaveFloor, 5);
    registerPair("peakmemory/50MB", peakMemoryProgram, peakMemoryFloor, 50, true);
    registerPair("clearall/5MB", clearAllProgram, clearAllFloor, 5);
    registerPair("uppercase/5MB", upperCaseProgram, caseFloor<&QString::toUpper>, 5);
    registerPair("lowercase/5MB", lowerCaseProgram, caseFloor<&QString::toLower>, 5);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_floorViews.clear();
    g_formattedSermons.clear();
    g_program.reset();
    g_programWithoutVersions.reset();
    return 0;
}
