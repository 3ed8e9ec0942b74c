#include "Fakes.h"
#include "MainWindowTest.h"
#include "WindowControls.h"
#include "app/frmMain.h"
#include "editor/RichTextBox.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

using testing::textView;

// Page Setup, Print Preview and the two exports on the main window, with scripted prompts.
class TestPageCommands : public testing::MainWindowTest
{
    Q_OBJECT

    testing::ScriptedDialogs &dialogs() { return m_desktop->dialogs; }
    void verifyPrompts()
    {
        QVERIFY2(dialogs().verify(), qPrintable(dialogs().failures().join(QLatin1Char('\n'))));
    }

private Q_SLOTS:
    void init()
    {
        openMainWindow();
        textView(m_main, "RichTextBox1")
            ->setText(QStringLiteral("The Good Shepherd\r\nI am the good "
                                     "shepherd."));
    }
    void cleanup() { closeMainWindow(); }

    // The layout chosen is kept and offered the next time; Cancel keeps what was there.
    void pageSetupIsRemembered()
    {
        printing::PrintLayout pulpit;
        pulpit.pulpitPoints = 20;
        pulpit.spacing = printing::PrintLayout::Spacing::OneAndHalf;
        pulpit.marginMillimetres = 25;
        pulpit.header = false;
        dialogs().expect(testing::ScriptedDialogs::PageSetupDialog { pulpit });
        m_main->mnuFilePageSetup_Click();
        QCOMPARE(*dialogs().lastPageSetup, printing::PrintLayout());

        dialogs().expect(testing::ScriptedDialogs::PageSetupDialog { std::nullopt });
        m_main->mnuFilePageSetup_Click();
        QCOMPARE(*dialogs().lastPageSetup, pulpit);

        dialogs().expect(testing::ScriptedDialogs::PageSetupDialog { std::nullopt });
        m_main->mnuFilePageSetup_Click();
        QCOMPARE(*dialogs().lastPageSetup, pulpit);
        verifyPrompts();
    }

    // Preview shows what Print prints: the selection alone when there is one.
    void previewKeepsTheSelectionRule()
    {
        m_main->mnuFilePrintPreview_Click();
        QTextCursor cursor(textView(m_main, "RichTextBox1")->document());
        cursor.setPosition(4);
        cursor.setPosition(8, QTextCursor::KeepAnchor);
        textView(m_main, "RichTextBox1")->setTextCursor(cursor);
        m_main->mnuFilePrintPreview_Click();
        QCOMPARE(m_desktop->printer.previewedTexts,
                 QStringList({ QStringLiteral("The Good Shepherd\nI am the good shepherd."),
                               QStringLiteral("Good") }));
        m_desktop->printer.refusal = QStringLiteral("There is no printer set up.");
        dialogs().expectMessage(QStringLiteral("There is no printer set up."), 0, QString(),
                                platform::vbOK);
        m_main->mnuFilePrintPreview_Click();
        verifyPrompts();
    }

    // Each export asks for its own file type and names a file typed without an extension;
    // the document's own file types and its state are left alone.
    void exportsWriteTheirFiles()
    {
        QTemporaryDir dir;
        dialogs().expectSave(dir.filePath(QStringLiteral("sermon")));
        m_main->mnuFileExportPdf_Click();
        QCOMPARE(dialogs().lastFilter, QStringLiteral("PDF files (*.pdf)|*.pdf"));
        dialogs().expectSave(dir.filePath(QStringLiteral("sermon.odt")));
        m_main->mnuFileExportOpenDocument_Click();
        dialogs().expectSave(QString());
        m_main->mnuFileExportPdf_Click();
        verifyPrompts();
        QFile pdf(dir.filePath(QStringLiteral("sermon.pdf")));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
        QFile odt(dir.filePath(QStringLiteral("sermon.odt")));
        QVERIFY(odt.open(QIODevice::ReadOnly));
        QVERIFY(odt.read(2) == "PK");
        QVERIFY(m_main->document().isUntitled());
        QVERIFY(m_main->commonDialog().Filter.startsWith(QLatin1String("Text files")));
    }
};

QTEST_MAIN(TestPageCommands)
#include "tst_pagecommands.moc"
