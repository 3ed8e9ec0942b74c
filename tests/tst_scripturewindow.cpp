#include "MainWindowTest.h"
#include "ReferenceFixtures.h"
#include "WindowControls.h"
#include "app/LiveReferences.h"
#include "app/frmScriptureCheck.h"
#include "editor/RichTextBox.h"
#include "scripture/BibleRecords.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTimer>
#include <QTreeWidget>

using testing::menuItem;
using testing::textView;
using testing::topicList;

namespace {

// Adds the Verses table, with a few verses, to the fixture bible.mdb of `folder`.
bool addVerses(const QString &folder)
{
    return testing::addVerses(
        folder + QStringLiteral("/bible.mdb"),
        { { 19, 23, 1, QStringLiteral("The LORD is my shepherd; I shall not want.") },
          { 43, 1, 1,
            QStringLiteral("In the beginning was the Word, and the Word was with God, and the "
                           "Word was God.") },
          { 43, 3, 16,
            QStringLiteral("For God so loved the world, that he gave his only begotten Son, that "
                           "whosoever believeth in him should not perish, but have everlasting "
                           "life.") } });
}

const QString kSermon = QStringLiteral(
    "Our shepherd:\n\"The LORD is my shepherd; I shall not want.\" (Ps 23:1)\n"
    "And his love:\nFor God so loved the earth, that he gave his Son\n\u2014 John 3:16 (KJV)\n");

// Where in the viewport the character at `position` of the sermon is drawn.
QPoint pointAt(editor::RichTextBox *box, int position)
{
    QTextCursor cursor(box->document());
    cursor.setPosition(position);
    return box->cursorRect(cursor).center() + QPoint(2, 0);
}

} // namespace

class TestScriptureWindow : public testing::MainWindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // The main window on a data folder whose Bible has verses.
        m_desktop = std::make_unique<testing::TestDesktop>();
        QVERIFY(addVerses(m_desktop->services.dataFolder));
        m_windows = std::make_unique<app::Windows>(m_desktop->services);
        m_main = &m_windows->main();
        m_main->Show();
    }
    void cleanup() { closeMainWindow(); }

    void checksTheSermonAndMendsAQuotation();
    void referencesAreLiveWithoutTouchingTheDocument();
};

void TestScriptureWindow::checksTheSermonAndMendsAQuotation()
{
    editor::RichTextBox *sermon = textView(m_main, "RichTextBox1");
    sermon->setText(kSermon);
    QCOMPARE(menuItem(m_main, "mnuToolsCheckScripture")->text(),
             QStringLiteral("Check &Scripture"));
    QCOMPARE(menuItem(m_main, "mnuToolsCheckScripture")->shortcut(), QKeySequence(Qt::Key_F7));
    menuItem(m_main, "mnuToolsCheckScripture")->trigger();

    app::frmScriptureCheck *check = m_main->scriptureCheck();
    QVERIFY(check && check->isVisible());
    QCOMPARE(check->windowTitle(), QStringLiteral("Scripture Check"));
    QTreeWidget *rows = check->lstReferences;
    QCOMPARE(rows->topLevelItemCount(), 2);
    QCOMPARE(rows->topLevelItem(0)->text(0), QStringLiteral("Ps 23:1"));
    QCOMPARE(rows->topLevelItem(0)->text(1), QStringLiteral("matches the KJV"));
    QCOMPARE(rows->topLevelItem(0)->text(2), QStringLiteral("Psalms 23:1"));
    QCOMPARE(rows->topLevelItem(1)->text(0), QStringLiteral("John 3:16"));
    QCOMPARE(rows->topLevelItem(1)->text(1), QStringLiteral("differs from the KJV"));

    // Choosing a row selects the quotation and its reference in the sermon.
    rows->setCurrentItem(rows->topLevelItem(1));
    QCOMPARE(
        sermon->textCursor().selectedText(),
        QStringLiteral("For God so loved the earth, that he gave his Son\u2029\u2014 John 3:16"));
    QVERIFY(check->txtComparison->toHtml().contains(QStringLiteral("earth")));
    QVERIFY(check->cmdUseKjvWording->isEnabled());

    QTest::mouseClick(check->cmdUseKjvWording, Qt::LeftButton);
    const QString mended = QStringLiteral(
        "Our shepherd:\r\n\"The LORD is my shepherd; I shall not want.\" (Ps 23:1)\r\n"
        "And his love:\r\nFor God so loved the world, that he gave his only begotten Son\r\n"
        "\u2014 John 3:16 (KJV)\r\n");
    QCOMPARE(sermon->text(), mended);
    QCOMPARE(rows->topLevelItem(1)->text(1), QStringLiteral("matches the KJV"));
    QVERIFY(m_main->document().isChanged());

    // One Ctrl+Z brings the sermon's own wording back, and the check follows.
    sermon->setFocus();
    QTest::keyClick(sermon, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(sermon->toPlainText(), kSermon);
    QCOMPARE(rows->topLevelItem(1)->text(1), QStringLiteral("differs from the KJV"));
}

void TestScriptureWindow::referencesAreLiveWithoutTouchingTheDocument()
{
    editor::RichTextBox *sermon = textView(m_main, "RichTextBox1");
    sermon->setText(
        QStringLiteral("Read John 3:16 tonight, and John 1:1, Ps 23:1.\nNothing here.\nSee "
                       "John 3:16; 1:1."));
    sermon->document()->clearUndoRedoStacks();
    m_main->document().setChanged(false);
    const QString before = QDir(m_desktop->services.dataFolder).filePath(QStringLiteral("a.rtf"));
    QVERIFY(sermon->saveFile(before, 0).isEmpty());
    const QString html = sermon->toHtml();

    auto *live = sermon->findChild<app::LiveReferences *>(QStringLiteral("liveReferences"));
    QVERIFY(live);
    const std::optional<scripture::FoundReference> found =
        live->referenceAt(pointAt(sermon, 8)); // on "3:16"
    QVERIFY(found);
    QVERIFY(live->toolTip(*found).contains(QStringLiteral("For God so loved the world")));
    QVERIFY(!live->referenceAt(pointAt(sermon, 50))); // "Nothing here."
    // Each reference of a list is live on its own: "1:1" of "John 3:16; 1:1" is John 1:1.
    const std::optional<scripture::FoundReference> listed = live->referenceAt(pointAt(sermon, 77));
    QVERIFY(listed);
    QVERIFY(live->toolTip(*listed).contains(QStringLiteral("In the beginning was the Word")));

    // Ctrl+click goes to the passage in the Bible panel; a plain click only moves the caret.
    const int bibleRow = topicList(m_main, "lstBible")->currentRow();
    QTest::mouseClick(sermon->viewport(), Qt::LeftButton, Qt::NoModifier, pointAt(sermon, 29));
    QCOMPARE(topicList(m_main, "lstBible")->currentRow(), bibleRow);
    QTest::mouseClick(sermon->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      pointAt(sermon, 29)); // on "John 1:1"
    QVERIFY(topicList(m_main, "lstBible")->currentItem());
    QCOMPARE(topicList(m_main, "lstBible")->currentItem()->text(), QStringLiteral("John 1-10"));

    // "Show in Bible" in the context menu of a reference does the same.
    const QPoint psalm = pointAt(sermon, 40);
    QTimer::singleShot(0, this, [] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        auto *show = menu->findChild<QAction *>(QStringLiteral("mnuShowInBible"));
        QVERIFY(show);
        show->trigger();
        menu->close();
    });
    QContextMenuEvent request(QContextMenuEvent::Mouse, psalm,
                              sermon->viewport()->mapToGlobal(psalm));
    QApplication::sendEvent(sermon->viewport(), &request);
    QCOMPARE(topicList(m_main, "lstBible")->currentItem()->text(),
             scripture::bibleRecordHolding(19, 23)->key);

    // The document is what it was: same text and formatting, nothing to undo, not changed.
    QCOMPARE(sermon->toHtml(), html);
    QVERIFY(!sermon->document()->isUndoAvailable());
    QVERIFY(!m_main->document().isChanged());
    const QString after = QDir(m_desktop->services.dataFolder).filePath(QStringLiteral("b.rtf"));
    QVERIFY(sermon->saveFile(after, 0).isEmpty());
    QFile a(before), b(after);
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    QCOMPARE(a.readAll(), b.readAll());
}

QTEST_MAIN(TestScriptureWindow)
#include "tst_scripturewindow.moc"
