#include "Fakes.h"
#include "MainWindowTest.h"
#include "WindowControls.h"
#include "app/Windows.h"
#include "app/frmMain.h"
#include "app/frmSearchAll.h"
#include "app/frmSermonLibrary.h"
#include "app/frmVersions.h"
#include "editor/RichTextBox.h"
#include "editor/ViewZoom.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QTest>

using testing::textView;
using testing::topicList;

// What a screen reader hears from the main window and what a keyboard user can reach: the
// accessibility tree as Qt reports it, not the widgets' own properties.
class TestAccessibility : public testing::MainWindowTest
{
    Q_OBJECT

private:
    QWidget *client() const { return m_main->centralWidget(); }

    static QString heard(QWidget *widget)
    {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
        return accessible ? accessible->text(QAccessible::Name) : QString();
    }

    void resizeClient(QSize size)
    {
        m_main->setWindowState(Qt::WindowNoState);
        const QSize chrome = m_main->size() - client()->size();
        m_main->resize(size + chrome);
        QTRY_COMPARE(client()->size(), size);
    }

private Q_SLOTS:
    void init() { openMainWindow(800, 600); }
    void cleanup() { closeMainWindow(); }

    // The windows that Tools and File open beside the work open over the main window, not in
    // a corner of the screen far from it.
    void newWindowsOpenOverTheMainWindow()
    {
        m_main->setWindowState(Qt::WindowNoState);
        m_main->setGeometry(500, 240, 700, 520);
        const QPoint centre = m_main->frameGeometry().center();
        m_main->mnuToolsSearchAll_Click();
        m_main->mnuFileVersions_Click();
        m_main->mnuToolsSermonLibrary_Click();
        const QList<QWidget *> windows { m_main->searchAllWindow(), m_main->versionsWindow(),
                                         m_main->sermonLibraryWindow() };
        const QRect screen = m_main->screen()->availableGeometry();
        for (QWidget *window : windows) {
            QVERIFY(window);
            // Centred on it; a window larger than the screen as near as the screen allows.
            const bool fits = screen.contains(QRect(screen.topLeft(), window->size()));
            const QPoint offset = window->geometry().center() - centre;
            QVERIFY2(fits ? offset.manhattanLength() <= 40 : window->geometry().contains(centre),
                     qPrintable(QStringLiteral("%1 at %2,%3")
                                    .arg(window->objectName())
                                    .arg(window->x())
                                    .arg(window->y())));
        }
    }

    // The status line is a label with text of its own: its counts are what is heard.
    void theStatusLineIsHeardAsItsCounts()
    {
        auto *status = m_main->findChild<QLabel *>(QStringLiteral("lblStatus"));
        QVERIFY(status);
        textView(m_main, "RichTextBox1")->setText(QStringLiteral("The Lord is my shepherd"));
        QTRY_VERIFY(status->text().startsWith(QStringLiteral("5 words")));
        QCOMPARE(heard(status), status->text());
    }

    // Each border between the panes takes the keyboard focus, has a name, and moves with the
    // arrow keys along its axis (Ctrl for one pixel), as far as a drag could move it.
    void bordersAreReachedAndMovedByKeyboard()
    {
        resizeClient(QSize(1920, 1080));
        QWidget *border = client()->findChild<QWidget *>(QStringLiteral("columnBorder"));
        QVERIFY(border);
        QVERIFY(border->focusPolicy() & Qt::TabFocus);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(border);
        QCOMPARE(accessible->text(QAccessible::Name),
                 QStringLiteral("Border between the sermon and the reference panels"));
        QVERIFY(accessible->state().focusable);

        const int before = textView(m_main, "RichTextBox1")->width();
        QTest::keyClick(border, Qt::Key_Right);
        QCOMPARE(textView(m_main, "RichTextBox1")->width(), before + 10);
        QTest::keyClick(border, Qt::Key_Left, Qt::ControlModifier);
        QCOMPARE(textView(m_main, "RichTextBox1")->width(), before + 9);
        QTest::keyClick(border, Qt::Key_Down); // across its axis: nothing moves
        QCOMPARE(textView(m_main, "RichTextBox1")->width(), before + 9);

        QWidget *bible = client()->findChild<QWidget *>(QStringLiteral("bibleBorder"));
        QVERIFY(bible);
        const int bibleHeight = textView(m_main, "RichTextBox2")->height();
        QTest::keyClick(bible, Qt::Key_Down);
        QCOMPARE(textView(m_main, "RichTextBox2")->height(), bibleHeight + 10);
    }

    // Zoomed in twice with Ctrl+=, the Bible view reports each character and the caret as
    // large as it shows them and where it shows them, so a magnifier follows the right place;
    // what a screen reader hears stays the same.
    void zoomedViewReportsCharactersAsShown()
    {
        editor::RichTextBox *bible = textView(m_main, "RichTextBox2");
        QApplication::setActiveWindow(m_main);
        bible->setFocus();
        QTRY_VERIFY(bible->hasFocus());
        bible->moveCursor(QTextCursor::Start);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(bible);
        QAccessibleTextInterface *text = accessible->textInterface();
        QVERIFY(text);
        const auto heardNow = [&] {
            const QAccessible::State state = accessible->state();
            return QStringList { accessible->text(QAccessible::Name),
                                 QString::number(accessible->role()),
                                 QString::number(state.focused) + QString::number(state.readOnly)
                                     + QString::number(state.multiLine),
                                 accessible->text(QAccessible::Value),
                                 QString::number(text->cursorPosition()) };
        };
        const QStringList heard = heardNow();
        const int character = 1;
        const QRect normal = text->characterRect(character);
        const QRect normalCaret = text->characterRect(text->cursorPosition());

        QTest::keyClick(bible, Qt::Key_Equal, Qt::ControlModifier);
        QTest::keyClick(bible, Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(editor::ViewZoom::of(*bible)->percent(), 120);

        const QRect zoomed = text->characterRect(character);
        const QRect zoomedCaret = text->characterRect(text->cursorPosition());
        const double taller = double(zoomed.height()) / normal.height();
        const double caretTaller = double(zoomedCaret.height()) / normalCaret.height();
        // About 1.2 times as tall: the font's hinting rounds its pixel sizes, as it does for
        // the lines the view draws.
        QVERIFY2(taller > 1.1 && taller < 1.4, qPrintable(QString::number(taller)));
        QVERIFY2(caretTaller > 1.1 && caretTaller < 1.4, qPrintable(QString::number(caretTaller)));
        QVERIFY(zoomed.width() > normal.width());
        // The caret is reported inside the caret the view draws.
        const QRect drawn(bible->viewport()->mapToGlobal(bible->cursorRect().topLeft()),
                          bible->cursorRect().size());
        QVERIFY(std::abs(zoomedCaret.left() - drawn.left()) <= 1);
        QVERIFY(zoomedCaret.top() >= drawn.top() && zoomedCaret.bottom() <= drawn.bottom());
        QCOMPARE(text->offsetAtPoint(zoomed.center()), character);
        QCOMPARE(heardNow(), heard);
    }

    // Each topic list shows the topic whose text its view shows when the window opens.
    void topicListsShowTheTopicOnScreen()
    {
        struct Panel
        {
            QListWidget *list;
            editor::RichTextBox *view;
        };
        const Panel panels[] = {
            { topicList(m_main, "lstBible"), textView(m_main, "RichTextBox2") },
            { topicList(m_main, "lstSermonType"), textView(m_main, "RichTextBox4") },
            { topicList(m_main, "LstQuote"), textView(m_main, "RichTextBox3") },
            { topicList(m_main, "lstJoke"), textView(m_main, "RichTextBox5") },
        };
        for (const Panel &panel : panels) {
            QVERIFY(panel.list->currentItem());
            const QString shownText = panel.view->text();
            // Choosing the shown topic again changes nothing in the view.
            const QString topic = panel.list->currentItem()->text();
            panel.list->clearSelection();
            panel.list->setCurrentItem(panel.list->findItems(topic, Qt::MatchExactly).constFirst());
            QCOMPARE(panel.view->text(), shownText);
        }
        QCOMPARE(topicList(m_main, "lstBible")->currentItem()->text(),
                 QStringLiteral("Genesis 1-16"));
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
