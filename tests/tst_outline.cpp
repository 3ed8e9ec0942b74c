#include "MainWindowTest.h"
#include "MessageBoxDriver.h"
#include "WindowControls.h"
#include "app/OutlinePane.h"
#include "editor/RichTextBox.h"
#include "platform/QtDialogs.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

using testing::menuItem;
using testing::textView;

namespace {

const QString kQuestion =
    QStringLiteral("Plain text keeps no formatting. Bold, italics and headings in this sermon "
                   "will be lost. Save it as Rich Text Format instead?");

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestOutline : public testing::MainWindowTest
{
    Q_OBJECT

    QTemporaryDir m_dir;

    testing::ScriptedDialogs &dialogs() { return m_desktop->dialogs; }
    void verifyPrompts()
    {
        QVERIFY2(dialogs().verify(), qPrintable(dialogs().failures().join(QLatin1Char('\n'))));
    }
    QString setting(const QString &key) const
    {
        return m_desktop->settings.readSetting(QStringLiteral("Vesperline"),
                                               QStringLiteral("Layout"), key, QString());
    }

    // A sermon of three points, the second with Scripture in it; the caret at its start.
    void writeThreePoints()
    {
        editor::RichTextBox &box = *textView(m_main, "RichTextBox1");
        box.setText(QStringLiteral("Grace Abounding\r\nWhere sin abounded (Romans 5:20).\r\n"
                                   "The Law Entered\r\nThe law was our schoolmaster, Gal 3:24.\r\n"
                                   "Reigning\r\nLast words."));
        for (int paragraph : { 0, 2, 4 }) {
            box.setTextCursor(QTextCursor(box.document()->findBlockByNumber(paragraph)));
            m_main->mnuHeading1_Click();
        }
        box.setTextCursor(QTextCursor(box.document()));
    }

    QStringList topLevelTitles() const
    {
        QStringList titles;
        for (int i = 0; i < m_main->outline()->topLevelItemCount(); ++i)
            titles << m_main->outline()->topLevelItem(i)->text(0);
        return titles;
    }

private Q_SLOTS:
    void init() { openMainWindow(); }
    void cleanup() { closeMainWindow(); }

    // Closed by default; Tools > Outline opens it at the left of the composition area, inside
    // its column, a third of it, and closing gives the area back. Both are remembered.
    void opensBesideTheSermonAndIsRemembered()
    {
        app::OutlinePane *outline = m_main->outline();
        const QRect column = textView(m_main, "RichTextBox1")->geometry();
        QVERIFY(!outline->isVisible());
        menuItem(m_main, "mnuToolsOutline")->trigger();
        QVERIFY(outline->isVisible());
        QCOMPARE(setting(QStringLiteral("OutlineOpen")), QStringLiteral("1"));
        QCOMPARE(outline->geometry().left(), column.left());
        QCOMPARE(outline->geometry().top(), column.top());
        QCOMPARE(outline->height(), column.height());
        QCOMPARE(textView(m_main, "RichTextBox1")->geometry().right(), column.right());
        QVERIFY(qAbs(outline->width() - column.width() / 3) <= 1);
        QVERIFY(textView(m_main, "RichTextBox1")->geometry().left() > outline->geometry().right());
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(outline);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Outline"));
        QCOMPARE(accessible->role(), QAccessible::Tree);
        QCOMPARE(topLevelTitles(),
                 QStringList { "No headings yet. Format > Heading 1 marks the sermon's points." });

        menuItem(m_main, "mnuToolsOutline")->trigger();
        QVERIFY(!outline->isVisible());
        QCOMPARE(textView(m_main, "RichTextBox1")->geometry(), column);
        QCOMPARE(setting(QStringLiteral("OutlineOpen")), QStringLiteral("0"));
    }

    // The headings as a tree with their references and counts; the caret's section is marked
    // as the caret moves; choosing an entry puts the caret on its heading.
    void followsTheSermon()
    {
        menuItem(m_main, "mnuToolsOutline")->trigger();
        writeThreePoints();
        QTRY_COMPARE(topLevelTitles(),
                     QStringList({ "Grace Abounding", "The Law Entered", "Reigning" }));
        app::OutlinePane *outline = m_main->outline();
        QCOMPARE(outline->topLevelItem(0)->child(0)->text(0),
                 QStringLiteral("Romans 5:20 · 7 words · 0 min"));
        QCOMPARE(outline->topLevelItem(1)->child(0)->text(0),
                 QStringLiteral("Galatians 3:24 · 10 words · 0 min"));
        QCOMPARE(outline->markedSection(), 0);
        textView(m_main, "RichTextBox1")
            ->setTextCursor(
                QTextCursor(textView(m_main, "RichTextBox1")->document()->findBlockByNumber(5)));
        QCOMPARE(outline->markedSection(), 2);

        QTest::mouseClick(outline->viewport(), Qt::LeftButton, {},
                          outline->visualItemRect(outline->topLevelItem(1)).center());
        QCOMPARE(textView(m_main, "RichTextBox1")->textCursor().block().text(),
                 QStringLiteral("The Law Entered"));

        // Typing in a section changes its count at once; typed into the heading, its entry
        // is renamed where it is, the tree not made anew.
        const QTreeWidgetItem *entry = outline->topLevelItem(1);
        QTest::keyClicks(textView(m_main, "RichTextBox1"), QStringLiteral("Moreover "));
        QTRY_COMPARE(outline->topLevelItem(1)->child(0)->text(0),
                     QStringLiteral("Galatians 3:24 · 11 words · 0 min"));
        QCOMPARE(outline->topLevelItem(1), entry);
        QCOMPARE(entry->text(0), QStringLiteral("Moreover The Law Entered"));
    }

    // Alt+Shift+Down in the composition area and Alt+Shift+Up in the outline move the
    // caret's section; one Ctrl+Z gives back the sermon exactly.
    void movesSections()
    {
        menuItem(m_main, "mnuToolsOutline")->trigger();
        writeThreePoints();
        editor::RichTextBox &box = *textView(m_main, "RichTextBox1");
        const QString before = box.document()->toHtml();
        QTest::keyClick(&box, Qt::Key_Down, Qt::AltModifier | Qt::ShiftModifier);
        QTRY_COMPARE(topLevelTitles(),
                     QStringList({ "The Law Entered", "Grace Abounding", "Reigning" }));
        QCOMPARE(box.textCursor().block().text(), QStringLiteral("Grace Abounding"));
        QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box.document()->toHtml(), before);

        app::OutlinePane *outline = m_main->outline();
        QTRY_COMPARE(topLevelTitles(),
                     QStringList({ "Grace Abounding", "The Law Entered", "Reigning" }));
        outline->setCurrentItem(outline->topLevelItem(2));
        QTest::keyClick(outline, Qt::Key_Up, Qt::AltModifier | Qt::ShiftModifier);
        QTRY_COMPARE(topLevelTitles(),
                     QStringList({ "Grace Abounding", "Reigning", "The Law Entered" }));
        QCOMPARE(box.document()->findBlockByNumber(3).text(), QStringLiteral("Last words."));
    }

    // The plain-text question, once per document: Yes goes to the rich text Save As, No
    // writes plain text and is not asked again, Cancel writes nothing.
    void plainTextQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("Yes") << int(platform::vbYes);
        QTest::newRow("No") << int(platform::vbNo);
        QTest::newRow("Cancel") << int(platform::vbCancel);
    }

    void plainTextQuestion()
    {
        QFETCH(int, answer);
        writeThreePoints();
        const QString plain = m_dir.filePath(QStringLiteral("sermon.txt"));
        const QString rich = m_dir.filePath(QStringLiteral("sermon.rtf"));
        QFile::remove(plain);
        QFile::remove(rich);
        dialogs().expectSave(plain, 1);
        dialogs().expectMessage(kQuestion, 35, QString(), answer);
        if (answer == platform::vbYes)
            dialogs().expectSave(rich, 5);
        m_main->mnuFileSaveAs_Click();
        verifyPrompts();
        if (answer == platform::vbYes) {
            QVERIFY(!QFile::exists(plain));
            QVERIFY(contents(rich).contains("\\s1\\outlinelevel0"));
            QCOMPARE(m_main->document().fileName(), rich);
        } else if (answer == platform::vbNo) {
            QVERIFY(contents(plain).startsWith("Grace Abounding\r\n"));
            QTest::keyClicks(textView(m_main, "RichTextBox1"), QStringLiteral("Amen. "));
            m_main->mnuSaveFile_Click(); // not asked again
            verifyPrompts();
            QVERIFY(contents(plain).startsWith("Amen. Grace Abounding\r\n"));
        } else {
            QVERIFY(!QFile::exists(plain));
            QVERIFY(m_main->document().isUntitled());
        }
    }

    // The same question in the program's own message box: Cancel writes nothing.
    void plainTextQuestionInTheRealBox()
    {
        closeMainWindow();
        platform::QtDialogs realDialogs;
        openMainWindowWithDialogs(realDialogs);
        writeThreePoints();
        const QString plain = m_dir.filePath(QStringLiteral("named.txt"));
        m_main->document().setFileName(plain);
        QString asked;
        testing::onNextMessageBox(this, [&](QMessageBox &box) {
            asked = box.text();
            box.button(QMessageBox::Cancel)->click();
        });
        m_main->mnuSaveFile_Click();
        QCOMPARE(asked, kQuestion);
        QVERIFY(!QFile::exists(plain));
        QVERIFY(m_main->document().isChanged());
    }
};

QTEST_MAIN(TestOutline)
#include "tst_outline.moc"
