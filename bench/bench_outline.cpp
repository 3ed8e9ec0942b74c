// The outline beside a long sermon: typing with the outline open beside typing with it closed,
// and moving a section beside the same cut and paste done with QTextCursor alone.

#include "BenchMainWindow.h"

#include "editor/HeadingCommands.h"
#include "editor/RichTextBox.h"
#include "editor/SectionMove.h"
#include "editor/SermonSections.h"
#include "tests/support/WindowControls.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <benchmark/benchmark.h>

#include <optional>

using testing::menuItem;
using testing::textView;

namespace {

// About `megabytes` of sermon: paragraphs of about 400 characters, a Heading 1 every 40
// paragraphs and a Heading 2 every 10, some with a Scripture reference.
QString longSermon(int megabytes)
{
    const QString paragraph = QStringLiteral(
        "Where sin abounded, grace did much more abound, as it is written in Romans 5:20; "
        "that as sin hath reigned unto death, even so might grace reign through righteousness "
        "unto eternal life by Jesus Christ our Lord. What shall we say then? Shall we continue "
        "in sin, that grace may abound? God forbid. How shall we, that are dead to sin, live "
        "any longer therein? Know ye not, that so many of us as were baptized.");
    QString text;
    const qsizetype size = qsizetype(megabytes) * 1024 * 1024;
    text.reserve(size + paragraph.size());
    while (text.size() < size)
        text += paragraph + u'\n';
    return text;
}

void markHeadings(QTextDocument &document)
{
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int n = block.blockNumber();
        if (n % 10 == 0)
            editor::applyParagraphStyle(
                QTextCursor(block),
                editor::paragraphStyle(n % 40 == 0 ? editor::ParagraphStyleId::Heading1
                                                   : editor::ParagraphStyleId::Heading2));
    }
    document.setUndoRedoEnabled(undo);
}

void typeOne(QTextEdit &view)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QCoreApplication::sendEvent(view.viewport(), &press);
    QCoreApplication::sendEvent(view.viewport(), &release);
    QCoreApplication::processEvents();
}

std::optional<bench::BenchMainWindow> g_window;

app::frmMain &windowWithSermon(int megabytes, bool outlineOpen)
{
    if (!g_window) {
        g_window.emplace();
        g_window->window.Show();
        editor::RichTextBox &box = *textView(g_window->window, "RichTextBox1");
        box.setText(longSermon(megabytes));
        markHeadings(*box.document());
    }
    app::frmMain &window = g_window->window;
    if (menuItem(window, "mnuToolsOutline")->isChecked() != outlineOpen)
        menuItem(window, "mnuToolsOutline")->trigger();
    editor::RichTextBox &box = *textView(window, "RichTextBox1");
    QTextCursor middle(box.document()->findBlockByNumber(box.document()->blockCount() / 2 + 3));
    box.setTextCursor(middle);
    QCoreApplication::processEvents();
    // Opening or closing the outline changes the text's width: the whole sermon is laid out
    // again before typing is timed.
    box.document()->documentLayout()->documentSize();
    QCoreApplication::processEvents();
    return window;
}

void typing(benchmark::State &state, bool outlineOpen)
{
    app::frmMain &window = windowWithSermon(int(state.range(0)), outlineOpen);
    editor::RichTextBox &box = *textView(window, "RichTextBox1");
    for (auto _ : state)
        typeOne(box);
}

void typingOutlineOpen(benchmark::State &state)
{
    typing(state, true);
}
void typingOutlineClosed(benchmark::State &state)
{
    typing(state, false);
}

struct MoveFixture
{
    QTextDocument document;
    int index = 0; // the section moved: a Heading 1 in the middle
    explicit MoveFixture(int megabytes)
    {
        document.setPlainText(longSermon(megabytes));
        markHeadings(document);
        // Laid out, as the composition area's document always is: every edit is laid out
        // again, whichever way it is made.
        document.documentLayout()->documentSize();
        const std::vector<editor::Section> sections = editor::headingsOf(document);
        for (int i = int(sections.size()) / 2; i < int(sections.size()); ++i) {
            if (sections[std::size_t(i)].level == 1) {
                index = i;
                break;
            }
        }
    }
};

// Down and back up: two moves an iteration, so the document stays as it was.
void moveSectionProgram(benchmark::State &state)
{
    MoveFixture fixture(int(state.range(0)));
    editor::SermonSections kept(fixture.document); // as the open outline keeps them
    for (auto _ : state) {
        int heading = editor::moveSection(fixture.document, kept.sections(), fixture.index,
                                          editor::SectionMove::Down);
        const int moved = editor::sectionHolding(kept.sections(), heading);
        heading =
            editor::moveSection(fixture.document, kept.sections(), moved, editor::SectionMove::Up);
        benchmark::DoNotOptimize(heading);
    }
}

// Paragraphs `later` up to `end` cut and pasted before paragraph `earlier`, as one edit: what
// a section move is, done by QTextCursor alone.
void cutAndPasteBefore(QTextDocument &d, int earlier, int later, int end)
{
    QTextCursor cursor(&d);
    cursor.beginEditBlock();
    cursor.setPosition(d.findBlockByNumber(later).position());
    cursor.setPosition(d.findBlockByNumber(end).position(), QTextCursor::KeepAnchor);
    const QTextDocumentFragment cut = cursor.selection();
    cursor.removeSelectedText();
    cursor.setPosition(d.findBlockByNumber(earlier).position());
    cursor.insertFragment(cut);
    cursor.endEditBlock();
}

// The floor: the same two swaps as a cut of the next section and a paste before this one.
void moveSectionFloor(benchmark::State &state)
{
    MoveFixture fixture(int(state.range(0)));
    const std::vector<editor::Section> sections = editor::headingsOf(fixture.document);
    const editor::Section &section = sections[std::size_t(fixture.index)];
    std::size_t next = std::size_t(fixture.index) + 1;
    while (sections[next].heading < section.end)
        ++next;
    QTextDocument &d = fixture.document;
    const int a = section.heading, b = section.end, c = sections[next].end;
    for (auto _ : state) {
        cutAndPasteBefore(d, a, b, c); // the next section before this one
        cutAndPasteBefore(d, a, a + (c - b), c); // and back
    }
}

// The same in the window, as the user does it: Alt+Shift+Down and Alt+Shift+Up in the
// composition area on a Heading 1 in the middle, the open outline redrawn after each move;
// beside the same two swaps cut and pasted with QTextCursor in the same window (the outline
// open, so the text is laid out at the same width; a long sermon's outline is redrawn only
// when editing pauses, which the floor's edits never let it do).
int middleHeading1(const QTextDocument &document)
{
    return document.blockCount() / 2 / 40 * 40;
}

void pressMove(QTextEdit &view, Qt::Key key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::AltModifier | Qt::ShiftModifier);
    QCoreApplication::sendEvent(&view, &press);
    QCoreApplication::processEvents();
}

void moveSectionInWindow(benchmark::State &state)
{
    app::frmMain &window = windowWithSermon(int(state.range(0)), true);
    editor::RichTextBox &box = *textView(window, "RichTextBox1");
    const int heading = middleHeading1(*box.document());
    for (auto _ : state) {
        box.setTextCursor(QTextCursor(box.document()->findBlockByNumber(heading + 5)));
        pressMove(box, Qt::Key_Down);
        pressMove(box, Qt::Key_Up);
    }
    if (box.document()->findBlockByNumber(heading).blockFormat().headingLevel() != 1)
        state.SkipWithError("the section did not come back");
}

void moveSectionInWindowFloor(benchmark::State &state)
{
    app::frmMain &window = windowWithSermon(int(state.range(0)), true);
    QTextDocument &d = *textView(window, "RichTextBox1")->document();
    const int a = middleHeading1(d), b = a + 40, c = a + 80;
    for (auto _ : state) {
        cutAndPasteBefore(d, a, b, c);
        QCoreApplication::processEvents();
        cutAndPasteBefore(d, a, a + (c - b), c);
        QCoreApplication::processEvents();
    }
}

} // namespace

BENCHMARK(typingOutlineOpen)->Arg(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(typingOutlineClosed)->Arg(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(moveSectionProgram)->Arg(5)->Unit(benchmark::kMillisecond);
BENCHMARK(moveSectionFloor)->Arg(5)->Unit(benchmark::kMillisecond);
BENCHMARK(moveSectionInWindow)->Arg(5)->Unit(benchmark::kMillisecond);
BENCHMARK(moveSectionInWindowFloor)->Arg(5)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_window.reset();
    return 0;
}
