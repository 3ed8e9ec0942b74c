#include "MainWindowTest.h"
#include "WindowControls.h"
#include "app/PulpitClock.h"
#include "app/PulpitPaging.h"
#include "app/PulpitTimes.h"
#include "app/PulpitView.h"
#include "editor/ParagraphStyles.h"
#include "editor/RichTextBox.h"
#include "editor/RtfReader.h"
#include "editor/RtfWriter.h"
#include "editor/SermonSections.h"
#include "editor/StudyNotes.h"
#include "editor/TextCounts.h"
#include "printing/PagePrinter.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QPdfWriter>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>

#include <vector>

using testing::menuItem;
using testing::textView;

namespace {

class FakeClock final : public app::Clock
{
public:
    QDateTime now() const override { return time; }
    QDateTime time = QDateTime(QDate(2026, 3, 1), QTime(10, 30, 0));
};

const QRect kScreen(0, 0, 1920, 1080);

QString paragraphText(int number)
{
    QStringList words;
    for (int i = 0; i < 40; ++i)
        words << QStringLiteral("word%1x%2").arg(number).arg(i);
    return words.join(QLatin1Char(' '));
}

// Three sections of twenty paragraphs of forty words, with a study note in the second.
void writeSermon(QTextDocument &document)
{
    QTextCursor cursor(&document);
    int number = 0;
    for (const QString &heading : { QStringLiteral("Introduction"), QStringLiteral("The Shepherd"),
                                    QStringLiteral("Application") }) {
        if (number > 0)
            cursor.insertBlock();
        QTextBlockFormat format;
        format.setHeadingLevel(1);
        cursor.setBlockFormat(format);
        cursor.insertText(heading);
        for (int i = 0; i < 20; ++i) {
            cursor.insertBlock(QTextBlockFormat());
            cursor.insertText(paragraphText(++number));
        }
        if (heading == QStringLiteral("The Shepherd")) {
            cursor.insertBlock(QTextBlockFormat());
            cursor.insertText(QStringLiteral("Remember to mention the Tuesday group here."));
            editor::setStudyNote(cursor, true);
        }
    }
}

QString accessibleName(QWidget *widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

} // namespace

// The pulpit view: its keys, its times against a fake clock, study notes left out of it, of
// printing and of the speaking time, and the sermon untouched by a session.
class TestPulpitView : public testing::MainWindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        if (m_desktop)
            QVERIFY2(m_desktop->dialogs.verify(),
                     qPrintable(m_desktop->dialogs.failures().join(QLatin1Char('\n'))));
        closeMainWindow();
    }

    void keyTable()
    {
        struct Row
        {
            int key;
            Qt::KeyboardModifiers modifiers = Qt::NoModifier;
            std::optional<app::PulpitCommand> command;
        };
        using C = app::PulpitCommand;
        const Row rows[] = {
            { .key = Qt::Key_PageDown, .command = C::PageForward },
            { .key = Qt::Key_Space, .command = C::PageForward },
            { .key = Qt::Key_Right, .command = C::PageForward },
            { .key = Qt::Key_Down, .command = C::PageForward },
            { .key = Qt::Key_PageUp, .command = C::PageBack },
            { .key = Qt::Key_Left, .command = C::PageBack },
            { .key = Qt::Key_Up, .command = C::PageBack },
            { .key = Qt::Key_Backspace, .command = C::PageBack },
            { .key = Qt::Key_N, .command = C::NextHeading },
            { .key = Qt::Key_P, .command = C::PreviousHeading },
            { .key = Qt::Key_Home, .command = C::Start },
            { .key = Qt::Key_End, .command = C::End },
            { .key = Qt::Key_B, .command = C::Blank },
            { .key = Qt::Key_Period, .command = C::Blank },
            { .key = Qt::Key_S, .command = C::Scroll },
            { .key = Qt::Key_Plus, .modifiers = Qt::ShiftModifier, .command = C::ScrollFaster },
            { .key = Qt::Key_Minus, .command = C::ScrollSlower },
            { .key = Qt::Key_D, .command = C::SwitchColours },
            { .key = Qt::Key_Equal, .modifiers = Qt::ControlModifier, .command = C::LargerText },
            { .key = Qt::Key_Minus, .modifiers = Qt::ControlModifier, .command = C::SmallerText },
            { .key = Qt::Key_Escape, .command = C::Close },
            { .key = Qt::Key_F5, .command = C::Close },
            { .key = Qt::Key_X, .command = std::nullopt },
            { .key = Qt::Key_S, .modifiers = Qt::ControlModifier, .command = std::nullopt },
        };
        for (const Row &row : rows)
            QVERIFY2(app::pulpitCommandFor(row.key, row.modifiers) == row.command,
                     qPrintable(QKeySequence(row.key | row.modifiers).toString()));
    }

    // The reading position after each move, from the start, the middle and the end.
    void movesFromStartMiddleAndEnd()
    {
        // A view of 900 pixels, lines of 40, the reading line at 300; headings at the top of
        // the text, at 3000 and at 6000.
        const app::PulpitPage page { .viewHeight = 900,
                                     .lineHeight = 40,
                                     .maximum = 9000,
                                     .readingLine = 300,
                                     .headingTops = { 300, 3300, 6300 } };
        struct Row
        {
            app::PulpitCommand move;
            int from, to;
        };
        using C = app::PulpitCommand;
        const Row rows[] = {
            { C::PageForward, 0, 820 },      { C::PageForward, 4000, 4820 },
            { C::PageForward, 9000, 9000 },  { C::PageBack, 0, 0 },
            { C::PageBack, 4000, 3180 },     { C::PageBack, 9000, 8180 },
            { C::NextHeading, 0, 3000 },     { C::NextHeading, 3000, 6000 },
            { C::NextHeading, 4000, 6000 },  { C::NextHeading, 9000, 9000 },
            { C::PreviousHeading, 0, 0 },    { C::PreviousHeading, 4000, 3000 },
            { C::PreviousHeading, 3000, 0 }, { C::PreviousHeading, 9000, 6000 },
            { C::Start, 4000, 0 },           { C::End, 4000, 9000 },
            { C::Blank, 4000, 4000 },
        };
        for (const Row &row : rows)
            QVERIFY2(app::scrollAfter(row.move, row.from, page) == row.to,
                     qPrintable(QStringLiteral("move %1 from %2 gave %3, not %4")
                                    .arg(int(row.move))
                                    .arg(row.from)
                                    .arg(app::scrollAfter(row.move, row.from, page))
                                    .arg(row.to)));
        QCOMPARE(app::sectionAt(0, page), 0);
        QCOMPARE(app::sectionAt(2999, page), 0);
        QCOMPARE(app::sectionAt(3000, page), 1);
        QCOMPARE(app::sectionAt(9000, page), 2);
        QCOMPARE(app::sectionAt(0, { .readingLine = 300, .headingTops = { 400 } }), -1);
    }

    void timesAgainstTarget()
    {
        const QDateTime opened(QDate(2026, 3, 1), QTime(10, 30, 0));
        struct Row
        {
            int seconds;
            qint64 wordsLeft;
            int target;
            app::PulpitTimes times;
        };
        using app::Pace;
        const Row rows[] = {
            { 0, 1040, 0, { "10:30", "0:00", "8 min left", Pace::OnTime } },
            { 725, 1040, 20, { "10:42", "12:05", "8 min left", Pace::OnTime } },
            { 17 * 60 + 59, 0, 20, { "10:47", "17:59", "0 min left", Pace::OnTime } },
            { 18 * 60, 100, 20, { "10:48", "18:00", "1 min left", Pace::NearTarget } },
            { 20 * 60, 100, 20, { "10:50", "20:00", "1 min left", Pace::NearTarget } },
            { 20 * 60 + 1, 100, 20, { "10:50", "20:01", "1 min left", Pace::PastTarget } },
            { 75 * 60 + 9, 100, 0, { "11:45", "75:09", "1 min left", Pace::OnTime } },
            { -30, 100, 20, { "10:29", "0:00", "1 min left", Pace::OnTime } },
        };
        for (const Row &row : rows) {
            const app::PulpitTimes times = app::pulpitTimes(opened, opened.addSecs(row.seconds),
                                                            row.wordsLeft, 130, row.target);
            QVERIFY2(times == row.times,
                     qPrintable(QStringLiteral("%1 s: %2 %3 %4 %5")
                                    .arg(row.seconds)
                                    .arg(times.clock, times.elapsed, times.left)
                                    .arg(int(times.pace))));
        }
    }

    void screenChoice()
    {
        const QList<QRect> two { QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024) };
        QCOMPARE(app::pulpitScreen(two, QPoint(500, 500), false), two[0]);
        QCOMPARE(app::pulpitScreen(two, QPoint(2000, 500), false), two[1]);
        QCOMPARE(app::pulpitScreen(two, QPoint(500, 500), true), two[1]);
        QCOMPARE(app::pulpitScreen(two, QPoint(2000, 500), true), two[0]);
        QCOMPARE(app::pulpitScreen(two, QPoint(-5000, 0), false), two[0]);
        QCOMPARE(app::pulpitScreen({ two[0] }, QPoint(500, 500), true), two[0]);
        QCOMPARE(app::pulpitScreen({}, QPoint(500, 500), true), QRect());
    }

    // The bands show the section at the reading line and the times, each read by a screen
    // reader as shown; the elapsed time turns red past the target.
    void bandsFollowReadingLineAndClock()
    {
        QTextDocument sermon;
        writeSermon(sermon);
        FakeClock clock;
        auto *view = new app::PulpitView(
            sermon, { .screen = kScreen, .wordsPerMinute = 130, .targetMinutes = 20 }, clock);
        const auto closeAtEnd = qScopeGuard([view] { delete view; });
        view->resize(kScreen.size());
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
        QCOMPARE(view->windowTitle(), QStringLiteral("Pulpit View"));
        QCOMPARE(view->textPoints(), 28);

        QCOMPARE(view->lblSection->text(), QStringLiteral("Introduction"));
        const qint64 all = 60 * 40 + 3; // the note's words do not count, the headings' do
        QCOMPARE(view->wordsLeft(), all + 1); // "The Shepherd" is two words
        QCOMPARE(view->lblLeft->text(), QStringLiteral("18 min left"));
        QCOMPARE(view->lblClock->text(), QStringLiteral("10:30"));
        QCOMPARE(view->lblElapsed->text(), QStringLiteral("0:00"));

        QTest::keyClick(view->txtSermon, Qt::Key_N);
        QCOMPARE(view->lblSection->text(), QStringLiteral("The Shepherd"));
        QCOMPARE(view->wordsLeft(), qint64(40 * 40 + 3));
        QTest::keyClick(view->txtSermon, Qt::Key_N);
        QCOMPARE(view->lblSection->text(), QStringLiteral("Application"));
        QCOMPARE(view->wordsLeft(), qint64(20 * 40 + 1));
        QCOMPARE(view->lblLeft->text(), QStringLiteral("6 min left"));

        clock.time = clock.time.addSecs(12 * 60 + 5);
        view->refreshBands();
        QCOMPARE(view->lblClock->text(), QStringLiteral("10:42"));
        QCOMPARE(view->lblElapsed->text(), QStringLiteral("12:05"));
        const QColor plain = view->lblElapsed->palette().color(QPalette::WindowText);
        clock.time = clock.time.addSecs(6 * 60);
        view->refreshBands();
        const QColor amber = view->lblElapsed->palette().color(QPalette::WindowText);
        QVERIFY(amber != plain);
        clock.time = clock.time.addSecs(3 * 60);
        view->refreshBands();
        QCOMPARE(view->lblElapsed->text(), QStringLiteral("21:05"));
        const QColor red = view->lblElapsed->palette().color(QPalette::WindowText);
        QVERIFY(red != amber && red != plain);
        QVERIFY(red.red() > 180 && red.green() < 100);

        for (QLabel *label : { view->lblSection, view->lblClock, view->lblElapsed, view->lblLeft })
            QCOMPARE(accessibleName(label), label->text());
        QCOMPARE(accessibleName(view->txtSermon), QStringLiteral("Sermon"));
    }

    // Paging moves by the view less two lines; blanking, colours, scrolling and size react.
    void keysMoveAndSwitch()
    {
        QTextDocument sermon;
        writeSermon(sermon);
        FakeClock clock;
        QPointer<app::PulpitView> view = new app::PulpitView(sermon, { .screen = kScreen }, clock);
        view->resize(kScreen.size());
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
        const app::PulpitPage page = view->page();
        QVERIFY(page.maximum > 5 * page.viewHeight);
        const int step = page.viewHeight - 2 * page.lineHeight;

        QTest::keyClick(view->txtSermon, Qt::Key_PageDown);
        QCOMPARE(view->scrollPosition(), step);
        QTest::keyClick(view->txtSermon, Qt::Key_Space);
        QTest::keyClick(view->txtSermon, Qt::Key_Up);
        QCOMPARE(view->scrollPosition(), step);
        QTest::keyClick(view->txtSermon, Qt::Key_End);
        QCOMPARE(view->scrollPosition(), page.maximum);
        QTest::keyClick(view->txtSermon, Qt::Key_Down);
        QCOMPARE(view->scrollPosition(), page.maximum);
        QVERIFY(view->wordsLeft() < 15); // the last line, at the reading line
        QTest::keyClick(view->txtSermon, Qt::Key_Home);
        QCOMPARE(view->scrollPosition(), 0);
        QCOMPARE(sermon.findBlock(view->readingPosition()).text(), QStringLiteral("Introduction"));

        QTest::keyClick(view->txtSermon, Qt::Key_B);
        QVERIFY(view->isBlank());
        QTest::keyClick(view->txtSermon, Qt::Key_Period);
        QVERIFY(!view->isBlank());

        const QColor dark = view->txtSermon->palette().color(QPalette::Base);
        QVERIFY(dark.lightness() < 64);
        QVERIFY(view->txtSermon->palette().color(QPalette::Text).lightness() > 192);
        QTest::keyClick(view->txtSermon, Qt::Key_D);
        QVERIFY(view->txtSermon->palette().color(QPalette::Base).lightness() > 192);

        QTest::keyClick(view->txtSermon, Qt::Key_S);
        QVERIFY(view->isScrolling());
        QTest::keyClick(view->txtSermon, Qt::Key_Plus, Qt::ShiftModifier);
        QCOMPARE(view->scrollSpeed(), 1.1);
        QTest::keyClick(view->txtSermon, Qt::Key_Minus);
        QTest::keyClick(view->txtSermon, Qt::Key_Minus);
        QVERIFY(qAbs(view->scrollSpeed() - 1 / 1.1) < 1e-9);
        clock.time = clock.time.addSecs(60);
        QTRY_VERIFY(view->scrollPosition() > 0);
        QTest::keyClick(view->txtSermon, Qt::Key_S);
        QVERIFY(!view->isScrolling());

        QTest::keyClick(view->txtSermon, Qt::Key_PageDown);
        QTest::keyClick(view->txtSermon, Qt::Key_PageDown);
        const QString before =
            view->txtSermon->document()->findBlock(view->readingPosition()).text();
        QSignalSpy sizes(view.data(), &app::PulpitView::textSizeChanged);
        QTest::keyClick(view->txtSermon, Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(view->textPoints(), 30);
        QCOMPARE(sizes.size(), 1);
        QCOMPARE(sizes.at(0).at(0).toInt(), 30);
        // The place being read stays at the reading line.
        QCOMPARE(view->txtSermon->document()->findBlock(view->readingPosition()).text(), before);

        QTest::keyClick(view->txtSermon, Qt::Key_Escape);
        QTRY_VERIFY(view.isNull());
    }

    // The size follows the screen's height.
    void sizeScalesWithScreen()
    {
        QTextDocument sermon;
        sermon.setPlainText(QStringLiteral("Grace"));
        FakeClock clock;
        app::PulpitView tall(sermon, { .screen = QRect(0, 0, 3840, 2160), .pointsAt1080 = 30 },
                             clock);
        QCOMPARE(tall.textPoints(), 60);
        app::PulpitView small(sermon, { .screen = QRect(0, 0, 1280, 720) }, clock);
        QCOMPARE(small.textPoints(), 19);
    }

    void studyNotesStayInTheStudy()
    {
        QTextDocument sermon;
        writeSermon(sermon);
        QTextBlock note;
        for (QTextBlock block = sermon.begin(); block.isValid(); block = block.next())
            if (editor::isStudyNote(block))
                note = block;
        QVERIFY(note.isValid());
        QCOMPARE(note.blockFormat().background().color(), QColor(0xe3, 0xf1, 0xdc));

        // The outline's counts leave it out: the second section is its heading and twenty
        // paragraphs of forty words.
        const std::vector<editor::Section> sections = editor::sectionsOf(sermon);
        QCOMPARE(sections.size(), std::size_t(3));
        QCOMPARE(sections[1].title, QStringLiteral("The Shepherd"));
        QCOMPARE(sections[1].counts.words, qint64(2 + 20 * 40));

        // The view hides it.
        FakeClock clock;
        app::PulpitView view(sermon, { .screen = kScreen }, clock);
        QVERIFY(!view.txtSermon->document()->findBlockByNumber(note.blockNumber()).isVisible());

        // Printing leaves it out: a note of many pages adds none.
        QTextDocument longNote;
        longNote.setPlainText(QStringLiteral("The sermon itself."));
        QTextCursor end(&longNote);
        end.movePosition(QTextCursor::End);
        for (int i = 0; i < 300; ++i) {
            end.insertBlock();
            end.insertText(paragraphText(i));
        }
        QTemporaryDir folder;
        QPdfWriter pdf(folder.filePath(QStringLiteral("pages.pdf")));
        const printing::PrintLayout layout;
        QVERIFY(printing::countPages(longNote, layout, pdf) > 5);
        QTextCursor all(&longNote);
        all.setPosition(longNote.firstBlock().next().position());
        all.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        editor::setStudyNote(all, true);
        QCOMPARE(printing::countPages(longNote, layout, pdf), 1);

        // The RTF file keeps it as the paragraph style "Study Note", and reads it back.
        const QByteArray rtf = editor::documentToRtf(sermon);
        QVERIFY(rtf.contains("Study Note;}"));
        QTextDocument back;
        QVERIFY(editor::readRtf(rtf, back).complete);
        const QTextBlock read = back.findBlockByNumber(note.blockNumber());
        QVERIFY(editor::isStudyNote(read));
        QCOMPARE(read.text(), note.text());
        QCOMPARE(read.blockFormat().background().color(), QColor(0xe3, 0xf1, 0xdc));
        QVERIFY(!editor::isStudyNote(back.findBlockByNumber(note.blockNumber() - 1)));
    }

    void formatStudyNoteMarksAndUnmarksInOneStep()
    {
        openMainWindow(1920, 1080);
        QCOMPARE(menuItem(m_main, "mnuFormatStudyNote")->text(), QStringLiteral("Study &Note"));
        editor::RichTextBox *box = textView(m_main, "RichTextBox1");
        box->setPlainText(QStringLiteral("Preach this.\rNot this.\rNor this.\rPreach again."));
        QTextCursor cursor(box->document()->findBlockByNumber(1));
        cursor.setPosition(box->document()->findBlockByNumber(2).position() + 2,
                           QTextCursor::KeepAnchor);
        box->setTextCursor(cursor);
        menuItem(m_main, "mnuFormatStudyNote")->trigger();
        QList<bool> marks;
        for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next())
            marks << editor::isStudyNote(block);
        QCOMPARE(marks, QList<bool>({ false, true, true, false }));
        QVERIFY(m_main->document().isChanged());
        box->document()->undo();
        QVERIFY(!editor::isStudyNote(box->document()->findBlockByNumber(1)));
        box->document()->redo();
        QVERIFY(editor::isStudyNote(box->document()->findBlockByNumber(2)));
        menuItem(m_main, "mnuFormatStudyNote")->trigger();
        QVERIFY(!editor::isStudyNote(box->document()->findBlockByNumber(1)));
        QVERIFY(!editor::isStudyNote(box->document()->findBlockByNumber(2)));
        QVERIFY(!box->document()->findBlockByNumber(1).blockFormat().hasProperty(
            QTextFormat::BackgroundBrush));
    }

    // F5 opens the view over the sermon; Esc puts the caret at the first word that was at the
    // reading line, and the sermon, its undo history and its changed flag are as they were.
    void sessionLeavesSermonAsItWasAndCaretAtReadingLine()
    {
        openMainWindow(1920, 1080);
        FakeClock clock;
        m_main->setPulpitClock(clock);
        editor::RichTextBox *box = textView(m_main, "RichTextBox1");
        writeSermon(*box->document());
        m_main->document().setChanged(false);
        const QString html = box->document()->toHtml();
        const int undoSteps = box->document()->availableUndoSteps();
        const bool modified = box->document()->isModified();
        QCOMPARE(menuItem(m_main, "mnuToolsPulpitView")->text(), QStringLiteral("&Pulpit View"));
        QCOMPARE(menuItem(m_main, "mnuToolsPulpitView")->shortcut(), QKeySequence(Qt::Key_F5));

        menuItem(m_main, "mnuToolsPulpitView")->trigger();
        QPointer<app::PulpitView> view = m_main->pulpitView();
        QVERIFY(view);
        QVERIFY(QTest::qWaitForWindowExposed(view));
        QCOMPARE(view->pointsAt1080(), 28);
        for (int key : { Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_N, Qt::Key_Right, Qt::Key_Down,
                         Qt::Key_Left, Qt::Key_B, Qt::Key_B, Qt::Key_D })
            QTest::keyClick(view->txtSermon, Qt::Key(key));
        QTest::keyClick(view->txtSermon, Qt::Key_Equal, Qt::ControlModifier);
        const int reading = view->readingPosition();
        const QTextBlock block = box->document()->findBlock(reading);
        const int offset = reading - block.position();
        // The first word of a line: at the start of its paragraph or after a space.
        QVERIFY(offset == 0 || block.text().at(offset - 1) == QLatin1Char(' '));
        QVERIFY(block.text().at(offset).isLetterOrNumber());
        QVERIFY(reading > box->document()->findBlockByNumber(22).position());

        QTest::keyClick(view->txtSermon, Qt::Key_Escape);
        QTRY_VERIFY(view.isNull());
        QCOMPARE(box->textCursor().position(), reading);
        QVERIFY(!box->textCursor().hasSelection());
        QVERIFY(box->viewport()->rect().contains(box->cursorRect().center()));
        QCOMPARE(box->document()->toHtml(), html);
        QCOMPARE(box->document()->availableUndoSteps(), undoSteps);
        QCOMPARE(box->document()->isModified(), modified);
        QVERIFY(!m_main->document().isChanged());
        QCOMPARE(m_desktop->settings.readSetting(QStringLiteral("Vesperline"),
                                                 QStringLiteral("Preferences"),
                                                 QStringLiteral("PulpitPoints"), QString()),
                 QStringLiteral("30"));

        // F5 again closes it too; the size chosen is kept.
        menuItem(m_main, "mnuToolsPulpitView")->trigger();
        view = m_main->pulpitView();
        QVERIFY(view);
        QCOMPARE(view->pointsAt1080(), 30);
        QTest::keyClick(view->txtSermon, Qt::Key_F5);
        QTRY_VERIFY(view.isNull());
    }

    void opensOnTheChosenScreen()
    {
        openMainWindow(1920, 1080);
        const QList<QRect> two { QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024) };
        m_desktop->screen.setScreenAreas(two);
        QVERIFY(menuItem(m_main, "mnuToolsPulpitOtherScreen")->isCheckable());
        menuItem(m_main, "mnuToolsPulpitOtherScreen")->trigger();
        QVERIFY(menuItem(m_main, "mnuToolsPulpitOtherScreen")->isChecked());
        menuItem(m_main, "mnuToolsPulpitView")->trigger();
        QPointer<app::PulpitView> view = m_main->pulpitView();
        QVERIFY(view);
        QCOMPARE(view->textPoints(), 27); // 28 points scaled to 1024 lines
        view->close();
        QTRY_VERIFY(view.isNull());

        // The choice is remembered.
        closeMainWindow();
        m_desktop = std::make_unique<testing::TestDesktop>(1920, 1080);
        m_desktop->settings.saveSetting(QStringLiteral("Vesperline"), QStringLiteral("Preferences"),
                                        QStringLiteral("PulpitOtherScreen"), QStringLiteral("1"));
        m_windows = std::make_unique<app::Windows>(m_desktop->services);
        m_main = &m_windows->main();
        QVERIFY(menuItem(m_main, "mnuToolsPulpitOtherScreen")->isChecked());
    }
};

QTEST_MAIN(TestPulpitView)
#include "tst_pulpitview.moc"
