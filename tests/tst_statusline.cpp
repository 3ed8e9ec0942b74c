#include "Fakes.h"
#include "MainWindowTest.h"
#include "WindowControls.h"
#include "app/Windows.h"
#include "app/frmMain.h"
#include "editor/RichTextBox.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTest>

using testing::control;
using testing::menuItem;
using testing::textView;

// The status line under the main window: the sermon's length and speaking time as the user
// types and selects, and the speaking rate chosen in Tools > Speaking Rate.
class TestStatusLine : public testing::MainWindowTest
{
    Q_OBJECT

private:
    QString statusText() const
    {
        return m_main->findChild<QLabel *>(QStringLiteral("lblStatus"))->text();
    }

    const QString kPrompt =
        QStringLiteral("Words a minute when the sermon is preached (100 to 200):");
    const QString kTargetPrompt =
        QStringLiteral("Target length of the sermon in minutes (0 for none):");

private Q_SLOTS:
    void init() { openMainWindow(800, 600); }
    void cleanup()
    {
        QVERIFY2(m_desktop->dialogs.verify(),
                 qPrintable(m_desktop->dialogs.failures().join(QLatin1Char('\n'))));
        closeMainWindow();
    }

    void followsTypingAndSelection()
    {
        QCOMPARE(statusText(),
                 QStringLiteral("0 words \u00b7 0 min at 130 words a minute \u00b7 0 characters"));
        editor::RichTextBox *sermon = textView(m_main, "RichTextBox1");
        sermon->setFocus();
        QTest::keyClicks(sermon, QStringLiteral("Blessed are the meek"));
        QTest::keyClick(sermon, Qt::Key_Return);
        QTest::keyClicks(sermon, QStringLiteral("for they shall inherit"));
        QTRY_COMPARE(statusText(),
                     QStringLiteral("8 words \u00b7 under 1 min at 130 words a "
                                    "minute \u00b7 42 characters"));
        QTest::keyClick(sermon, Qt::Key_Home, Qt::ShiftModifier); // "for they shall inherit"
        QTRY_COMPARE(
            statusText(),
            QStringLiteral("Selected: 4 words, 22 characters \u00b7 8 words \u00b7 under 1 "
                           "min at 130 words a minute \u00b7 42 characters"));
        // A sermon of 1,840 words read in at once.
        sermon->setText(QStringList(1840, QStringLiteral("word")).join(QLatin1Char(' ')));
        QTRY_VERIFY(statusText().startsWith(
            QStringLiteral("1,840 words \u00b7 14 min at 130 words a minute")));
    }

    void speakingRateIsAskedAndRemembered()
    {
        QCOMPARE(menuItem(m_main, "mnuToolsSpeakingRate")->text(),
                 QStringLiteral("Speaking &Rate..."));
        QCOMPARE(control<QMenu>(m_main, "mnuTools")->title(), QStringLiteral("&Tools"));
        textView(m_main, "RichTextBox1")
            ->setText(QStringList(1840, QStringLiteral("w")).join(QLatin1Char(' ')));

        m_desktop->dialogs.expectNumber(kPrompt, 130, 200);
        m_desktop->dialogs.expectNumber(kTargetPrompt, 0, 25);
        menuItem(m_main, "mnuToolsSpeakingRate")->trigger();
        QCOMPARE(m_main->targetMinutes(), 25);
        QVERIFY(statusText().startsWith(QStringLiteral("1,840 words \u00b7 9 min at 200 words")));

        m_desktop->dialogs.expectNumber(kPrompt, 200, std::nullopt); // Cancel keeps the rate
        menuItem(m_main, "mnuToolsSpeakingRate")->trigger();
        QVERIFY(statusText().contains(QStringLiteral("at 200 words a minute")));

        m_windows.reset();
        m_windows = std::make_unique<app::Windows>(m_desktop->services);
        m_main = &m_windows->main();
        QVERIFY(statusText().contains(QStringLiteral("at 200 words a minute")));
        QCOMPARE(m_main->targetMinutes(), 25);
        m_desktop->dialogs.expectNumber(kPrompt, 200, 100);
        m_desktop->dialogs.expectNumber(kTargetPrompt, 25, std::nullopt); // keeps the target
        menuItem(m_main, "mnuToolsSpeakingRate")->trigger();
        QVERIFY(statusText().contains(QStringLiteral("at 100 words a minute")));
        QCOMPARE(m_main->targetMinutes(), 25);
        m_desktop->dialogs.expectNumber(kPrompt, 100, 100);
        m_desktop->dialogs.expectNumber(kTargetPrompt, 25, 0); // no target
        menuItem(m_main, "mnuToolsSpeakingRate")->trigger();
        QCOMPARE(m_main->targetMinutes(), 0);
    }
};

QTEST_MAIN(TestStatusLine)
#include "tst_statusline.moc"
