#include "Fakes.h"
#include "MainWindowTest.h"
#include "WindowControls.h"
#include "app/Windows.h"
#include "app/frmMain.h"
#include "editor/RichTextBox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using testing::control;
using testing::menuItem;
using testing::textView;
using testing::topicList;

using editor::RichTextBox;

namespace {

void select(RichTextBox &box, int start, int length)
{
    QTextCursor cursor(box.document());
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    box.setTextCursor(cursor);
}

const QString kGrace = QStringLiteral("Grace and peace");

} // namespace

class TestEditMenu : public testing::MainWindowTest
{
    Q_OBJECT

    RichTextBox *m_box = nullptr;

    void trigger(const char *action)
    {
        m_main->findChild<QAction *>(QLatin1String(action))->trigger();
    }

    // Opens the Edit menu as the user does and closes it again.
    void openEditMenu()
    {
        control<QMenu>(m_main, "mnuEdit")->popup(QPoint());
        QTRY_VERIFY(control<QMenu>(m_main, "mnuEdit")->isVisible());
        control<QMenu>(m_main, "mnuEdit")->close();
    }

    bool showWindow()
    {
        m_main->Show();
        return QTest::qWaitForWindowActive(m_main);
    }

    void focus(QWidget *widget)
    {
        widget->setFocus(Qt::OtherFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), widget);
    }

private Q_SLOTS:
    void init()
    {
        openMainWindow();
        m_box = textView(m_main, "RichTextBox1");
        m_box->setText(kGrace);
    }

    void cleanup()
    {
        QVERIFY2(m_desktop->dialogs.verify(), qPrintable(m_desktop->dialogs.failures().join('\n')));
        closeMainWindow();
    }

    void enabledStatesWhenTheMenuOpens_data()
    {
        QTest::addColumn<QString>("clipboard"); // the clipboard's text; empty for a picture only
        QTest::addColumn<int>("selectionIn"); // 1: composition area, 2: a reference view, 0: none
        QTest::addColumn<bool>("paste");
        QTest::addColumn<bool>("copyAndCut");

        QTest::newRow("text, selection") << "amen" << 1 << true << true;
        QTest::newRow("text, no selection") << "amen" << 0 << true << false;
        QTest::newRow("picture only, selection") << "" << 1 << false << true;
        QTest::newRow("empty, no selection") << "" << 0 << false << false;
        QTest::newRow("text, selection only in a view") << "amen" << 2 << true << false;
        QTest::newRow("empty, selection only in a view") << "" << 2 << false << false;
    }

    void enabledStatesWhenTheMenuOpens()
    {
        QFETCH(QString, clipboard);
        QFETCH(int, selectionIn);
        QFETCH(bool, paste);
        QFETCH(bool, copyAndCut);
        m_desktop->clipboard.content = clipboard;
        select(*m_box, 0, selectionIn == 1 ? 5 : 0);
        textView(m_main, "RichTextBox2")->setText(QStringLiteral("In the beginning"));
        select(*textView(m_main, "RichTextBox2"), 0, selectionIn == 2 ? 6 : 0);
        // Start from the opposite state so that every item has to be set.
        menuItem(m_main, "mnuEditPaste")->setEnabled(!paste);
        menuItem(m_main, "mnuEditCopy")->setEnabled(!copyAndCut);
        menuItem(m_main, "mnuEditCut")->setEnabled(!copyAndCut);

        openEditMenu();

        QCOMPARE(menuItem(m_main, "mnuEditPaste")->isEnabled(), paste);
        QCOMPARE(menuItem(m_main, "mnuEditCopy")->isEnabled(), copyAndCut);
        QCOMPARE(menuItem(m_main, "mnuEditCut")->isEnabled(), copyAndCut);
        QVERIFY(menuItem(m_main, "mnuClearAll")->isEnabled());

        // The states hold until the menu opens again.
        m_desktop->clipboard.content = paste ? QString() : QStringLiteral("amen");
        select(*m_box, 0, copyAndCut ? 0 : 5);
        QCOMPARE(menuItem(m_main, "mnuEditPaste")->isEnabled(), paste);
        QCOMPARE(menuItem(m_main, "mnuEditCopy")->isEnabled(), copyAndCut);
    }

    void systemClipboardWithAPictureOnlyHasNoText()
    {
        auto *picture = new QMimeData;
        picture->setImageData(QImage(4, 4, QImage::Format_RGB32));
        QGuiApplication::clipboard()->setMimeData(picture);
        QCOMPARE(platform::QtClipboard().text(), QString());
    }

    void cutCopyPaste_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QString>("afterCommand");
        QTest::addColumn<int>("pasteAt");
        QTest::addColumn<QString>("afterPaste");

        QTest::newRow("cut then paste moves")
            << "mnuEditCut" << 0 << 6 << "and peace" << 9 << "and peaceGrace ";
        QTest::newRow("copy then paste duplicates")
            << "mnuEditCopy" << 10 << 5 << kGrace << 0 << "peaceGrace and peace";
    }

    void cutCopyPaste()
    {
        QFETCH(QString, command);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(QString, afterCommand);
        QFETCH(int, pasteAt);
        QFETCH(QString, afterPaste);
        m_desktop->clipboard.content = QStringLiteral("old");
        select(*m_box, selStart, selLength);

        trigger(command.toLatin1().constData());
        QCOMPARE(m_box->text(), afterCommand);
        QCOMPARE(m_desktop->clipboard.content, kGrace.mid(selStart, selLength));

        select(*m_box, pasteAt, 0);
        trigger("mnuEditPaste");
        QCOMPARE(m_box->text(), afterPaste);
        QCOMPARE(m_box->selStart(), pasteAt + selLength);
        QCOMPARE(m_box->selLength(), 0);
        QCOMPARE(m_desktop->system.beeps, 0);
    }

    void paste_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QString>("expected");

        QTest::newRow("multi-line keeps its breaks") << "In the beginning\r\nwas the Word\r\n"
                                                     << 15 << 0
                                                     << "Grace and peaceIn the beginning\r\nwas "
                                                        "the Word\r\n";
        QTest::newRow("lone LF breaks from elsewhere") << "one\ntwo" << 0 << 15 << "one\r\ntwo";
        QTest::newRow("replaces the selection") << "mercy" << 10 << 5 << "Grace and mercy";
        QTest::newRow("no text deletes the selection") << "" << 5 << 10 << "Grace";
    }

    void paste()
    {
        QFETCH(QString, clipboard);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(QString, expected);
        m_desktop->clipboard.content = clipboard;
        select(*m_box, selStart, selLength);
        trigger("mnuEditPaste");
        QCOMPARE(m_box->text(), expected);
    }

    void pasteOfNothingAtTheCaretReportsNoChange()
    {
        select(*m_box, 3, 0);
        QSignalSpy changes(m_box, &RichTextBox::change);
        trigger("mnuEditPaste");
        QCOMPARE(m_box->text(), kGrace);
        QCOMPARE(changes.count(), 0);
    }

    void cutOrCopyWithNothingSelectedBeeps_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("Cut") << "mnuEditCut";
        QTest::newRow("Copy") << "mnuEditCopy";
    }

    void cutOrCopyWithNothingSelectedBeeps()
    {
        QFETCH(QString, command);
        m_desktop->clipboard.content = QStringLiteral("kept");
        select(*m_box, 4, 0);
        QSignalSpy changes(m_box, &RichTextBox::change);

        trigger(command.toLatin1().constData());

        QCOMPARE(m_desktop->system.beeps, 1);
        QCOMPARE(m_desktop->clipboard.content, QStringLiteral("kept"));
        QCOMPARE(m_box->text(), kGrace);
        QCOMPARE(changes.count(), 0);
    }

    // What reaches the clipboard is every character of the selection as it is, paragraph ends
    // as LF, the same through the menu and through the surface's own key.
    void copyAndCutKeepEveryCharacter()
    {
        QVERIFY(showWindow());
        m_box->setText(QStringLiteral("one\u00a0two\tthree\u2028four\r\nfive \U0001D11E"));
        const QString expected = QStringLiteral("one\u00a0two\tthree\u2028four\nfive \U0001D11E");
        m_box->selectAll();
        trigger("mnuEditCopy");
        QCOMPARE(m_desktop->clipboard.content, expected);
        focus(m_box);
        QTest::keyClick(m_box, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), expected);

        m_desktop->clipboard.content.clear();
        trigger("mnuEditCut");
        QCOMPARE(m_desktop->clipboard.content, expected);
        QCOMPARE(m_box->text(), QString());
        trigger("mnuEditPaste");
        QCOMPARE(m_box->text(), QStringLiteral("one\u00a0two\tthree\u2028four\r\nfive \U0001D11E"));
    }

    void clearAllThenSaveWritesAnEmptyText()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("sermon.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Grace and peace\r\n");
        file.close();
        m_main->document().setFileName(path);
        m_main->setWindowTitle(QStringLiteral("Text Editor - ") + path);
        m_main->document().setChanged(false);
        m_main->document().setIgnoreNextChange(false);

        trigger("mnuClearAll");

        QCOMPARE(m_box->text(), QString());
        QCOMPARE(m_main->document().fileName(), path);
        QCOMPARE(m_main->windowTitle(), QStringLiteral("Text Editor - ") + path);
        QVERIFY(m_main->document().isChanged()); // an edit like any other

        trigger("mnuSaveFile");
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("\r\n"));
        QVERIFY(!m_main->document().isChanged());

        // On an empty text it changes nothing, not even the document's edited state.
        trigger("mnuClearAll");
        QVERIFY(!m_main->document().isChanged());
    }

    void clearAllIsUndone()
    {
        QVERIFY(showWindow());
        m_box->setText(QStringLiteral("Grace\r\nand peace"));
        select(*m_box, 3, 0);
        m_main->document().setChanged(false);
        trigger("mnuClearAll");
        QCOMPARE(m_box->text(), QString());
        QVERIFY(m_main->document().isChanged());
        focus(m_box);
        QTest::keyClick(m_box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m_box->text(), QStringLiteral("Grace\r\nand peace"));
    }

    // --- The keys ---------------------------------------------------------------------------
    // A focused text control takes Ctrl+X, Ctrl+C and Ctrl+V as its own; elsewhere they are the
    // Edit menu's shortcuts and act on the composition area.

    // Every text control of the window, with real key events: Ctrl+C copies its own selection;
    // Ctrl+X and Ctrl+V cut and paste in it when it takes typing, and otherwise do nothing to
    // it or to any other control.
    void clipboardKeysActOnTheFocusedControl_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("typing");
        for (const char *name : { "RichTextBox1", "RichTextBox2", "RichTextBox3", "RichTextBox4",
                                  "txtTextBox1", "txtTextBox2", "txtTextBox3" })
            QTest::newRow(name) << QString::fromLatin1(name) << true;
        QTest::newRow("RichTextBox5 (read only)") << QStringLiteral("RichTextBox5") << false;
    }

    void clipboardKeysActOnTheFocusedControl()
    {
        QFETCH(QString, control);
        QFETCH(bool, typing);
        QVERIFY(showWindow());
        QWidget *widget = m_main->findChild<QWidget *>(control);
        QVERIFY(widget);
        if (widget == testing::control<QLineEdit>(m_main, "txtTextBox3"))
            m_main->mnuFindText3_Click(); // shows the composition area's search set
        auto *view = qobject_cast<RichTextBox *>(widget);
        auto *box = qobject_cast<QLineEdit *>(widget);
        const auto content = [&] {
            return view ? view->text() : box->text();
        };
        if (view) {
            view->setText(QStringLiteral("In the beginning"));
            select(*view, 7, 9);
        } else {
            box->setText(QStringLiteral("In the beginning"));
            box->setSelection(7, 9);
        }
        const bool composition = widget == m_box;
        if (!composition)
            select(*m_box, 0, 5);
        m_desktop->clipboard.content = QStringLiteral("untouched");
        focus(widget);

        QTest::keyClick(widget, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("beginning"));

        QGuiApplication::clipboard()->setText(QStringLiteral("unchanged"));
        QTest::keyClick(widget, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(content(),
                 typing ? QStringLiteral("In the ") : QStringLiteral("In the beginning"));
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 typing ? QStringLiteral("beginning") : QStringLiteral("unchanged"));

        QGuiApplication::clipboard()->setText(QStringLiteral("Amen"));
        QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(content(),
                 typing ? QStringLiteral("In the Amen") : QStringLiteral("In the beginning"));

        if (!composition) {
            QCOMPARE(m_box->text(), kGrace);
            QCOMPARE(m_box->selLength(), 5);
        }
        QCOMPARE(m_desktop->clipboard.content, QStringLiteral("untouched"));
        QCOMPARE(m_desktop->system.beeps, 0);
    }

    void ctrlCInAReferenceViewCopiesThatView()
    {
        QVERIFY(showWindow());
        RichTextBox *view = textView(m_main, "RichTextBox2");
        view->setText(QStringLiteral("In the beginning"));
        select(*view, 7, 9);
        select(*m_box, 0, 5);
        m_desktop->clipboard.content = QStringLiteral("untouched");
        focus(view);

        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);

        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("beginning"));
        QCOMPARE(m_desktop->clipboard.content, QStringLiteral("untouched"));
        QCOMPARE(m_desktop->system.beeps, 0);
    }

    void cutAndPasteKeysInAReferenceViewLeaveTheCompositionAreaAlone()
    {
        QVERIFY(showWindow());
        RichTextBox *view = textView(m_main, "RichTextBox2");
        view->setText(QStringLiteral("In the beginning"));
        select(*view, 0, 2);
        select(*m_box, 0, 5);
        m_desktop->clipboard.content = QStringLiteral("amen");
        focus(view);

        QTest::keyClick(view, Qt::Key_X, Qt::ControlModifier);
        QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);

        QCOMPARE(view->text(), QStringLiteral("In the beginning"));
        QCOMPARE(m_box->text(), kGrace);
        QCOMPARE(m_desktop->clipboard.content, QStringLiteral("amen"));
    }

    void ctrlVInTheCompositionAreaPastesAtItsCaret()
    {
        QVERIFY(showWindow());
        QGuiApplication::clipboard()->setText(QStringLiteral("Lord, "));
        m_desktop->clipboard.content = QStringLiteral("not this");
        select(*m_box, 10, 0);
        focus(m_box);

        QTest::keyClick(m_box, Qt::Key_V, Qt::ControlModifier);

        QCOMPARE(m_box->text(), QStringLiteral("Grace and Lord, peace"));
        QCOMPARE(m_box->selStart(), 16);
    }

    void menuKeysActOnTheCompositionAreaWhenTheFocusIsElsewhere()
    {
        QVERIFY(showWindow());
        QListWidget *list = topicList(m_main, "lstBible");
        focus(list);
        const int row = list->currentRow();
        select(*m_box, 0, 6);

        QTest::keyClick(list, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(m_box->text(), QStringLiteral("and peace"));
        QCOMPARE(m_desktop->clipboard.content, QStringLiteral("Grace "));

        select(*m_box, 9, 0);
        QTest::keyClick(list, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(m_box->text(), QStringLiteral("and peaceGrace "));

        // Copy with nothing selected, still enabled from the window's start: the beep.
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(m_desktop->system.beeps, 1);
        QCOMPARE(list->currentRow(), row);
    }

    void searchBoxKeepsItsOwnClipboardKeys()
    {
        QVERIFY(showWindow());
        QLineEdit *search = control<QLineEdit>(m_main, "txtTextBox1");
        search->setText(QStringLiteral("shepherd"));
        search->selectAll();
        select(*m_box, 0, 5);
        m_desktop->clipboard.content = QStringLiteral("untouched");
        focus(search);

        QTest::keyClick(search, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("shepherd"));

        search->setText(QString());
        QTest::keyClick(search, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(search->text(), QStringLiteral("shepherd"));

        QCOMPARE(m_box->text(), kGrace);
        QCOMPARE(m_desktop->clipboard.content, QStringLiteral("untouched"));
        QCOMPARE(m_desktop->system.beeps, 0);
    }
};

QTEST_MAIN(TestEditMenu)
#include "tst_editmenu.moc"
