#include "Fakes.h"
#include "MainWindowTest.h"
#include "WindowControls.h"
#include "app/Windows.h"
#include "app/frmMain.h"
#include "editor/RichTextBox.h"
#include "editor/RtfReader.h"
#include "editor/RtfWriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

using testing::textView;

namespace {

constexpr int kRichTextType = 5;

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<absent>");
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A sermon whose heading is bold, 18 pt and centred.
QByteArray sermonRtf()
{
    QTextDocument document;
    document.setPlainText(QStringLiteral("The Good Shepherd\nI am the good shepherd."));
    QTextCursor heading = document.find(QStringLiteral("The Good Shepherd"));
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    bold.setFontPointSize(18);
    heading.mergeCharFormat(bold);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    heading.mergeBlockFormat(centred);
    return editor::documentToRtf(document);
}

// The heading as the sermon's reader must show it.
const QString kPlainTextQuestion =
    QStringLiteral("Plain text keeps no formatting. Bold, italics and headings in this sermon "
                   "will be lost. Save it as Rich Text Format instead?");

void verifyFormatted(const QTextDocument &document)
{
    QCOMPARE(document.toPlainText(), QStringLiteral("The Good Shepherd\nI am the good shepherd."));
    QTextCursor cursor(const_cast<QTextDocument *>(&document));
    cursor.setPosition(2);
    QCOMPARE(cursor.charFormat().fontWeight(), int(QFont::Bold));
    QCOMPARE(cursor.charFormat().fontPointSize(), 18.0);
    QVERIFY(document.begin().blockFormat().alignment() & Qt::AlignHCenter);
    cursor.setPosition(22);
    QVERIFY(cursor.charFormat().fontWeight() <= QFont::Normal);
}

void verifyFileFormatted(const QString &path)
{
    const QByteArray bytes = contents(path);
    QVERIFY2(editor::isRtf(bytes), bytes.left(80).constData());
    QTextDocument read;
    QVERIFY(editor::readRtf(bytes, read).complete);
    verifyFormatted(read);
}

} // namespace

// Rich text files through Open, Save, Save As and Exit; plain text files stay as they were.
class TestRichDocument : public testing::MainWindowTest
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

    QString path(const QString &name) const { return m_dir->filePath(name); }
    testing::ScriptedDialogs &dialogs() { return m_desktop->dialogs; }
    void verifyPrompts()
    {
        QVERIFY2(dialogs().verify(), qPrintable(dialogs().failures().join(QLatin1Char('\n'))));
    }
    void open(const QString &file)
    {
        dialogs().expectOpen(file);
        m_main->mnuFileOpen_Click();
    }
    void makeHeadingBold()
    {
        QTextCursor cursor(textView(m_main, "RichTextBox1")->document());
        cursor.setPosition(0);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        textView(m_main, "RichTextBox1")->setTextCursor(cursor);
        textView(m_main, "RichTextBox1")->setSelBold(true);
    }

private Q_SLOTS:
    void init()
    {
        openMainWindow();
        m_dir = std::make_unique<QTemporaryDir>();
    }

    void cleanup()
    {
        closeMainWindow();
        m_dir.reset();
    }

    void openRecognisesRichTextByContent_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("named .rtf") << QStringLiteral("sermon.rtf");
        QTest::newRow("named .txt, as Exit may write it") << QStringLiteral("sermon.txt");
        QTest::newRow("no extension") << QStringLiteral("sermon");
    }

    void openRecognisesRichTextByContent()
    {
        QFETCH(QString, name);
        writeBytes(path(name), sermonRtf());
        open(path(name));
        verifyPrompts();
        verifyFormatted(*textView(m_main, "RichTextBox1")->document());
        QCOMPARE(m_main->document().format(), editor::FileFormat::RichText);
        QCOMPARE(m_main->windowTitle(), QStringLiteral("Text Editor - ") + path(name));
        QVERIFY(!m_main->document().isChanged());
        QTest::keyClick(textView(m_main, "RichTextBox1"), Qt::Key_A);
        QVERIFY(m_main->document().isChanged());
    }

    // Save keeps a rich text document rich, without a dialog; the next plain file opened is
    // plain again, and saves byte for byte as before.
    void saveKeepsTheFormatTheDocumentCameIn()
    {
        writeBytes(path(QStringLiteral("sermon.rtf")), sermonRtf());
        open(path(QStringLiteral("sermon.rtf")));
        QTest::keyClick(textView(m_main, "RichTextBox1"), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(textView(m_main, "RichTextBox1"), QStringLiteral(" Amen"));
        m_main->mnuSaveFile_Click();
        verifyPrompts();
        QVERIFY(!m_main->document().isChanged());
        QTextDocument read;
        QVERIFY(editor::readRtf(contents(path(QStringLiteral("sermon.rtf"))), read).complete);
        QVERIFY(read.toPlainText().endsWith(QLatin1String("shepherd. Amen")));

        writeBytes(path(QStringLiteral("plain.txt")), "The Good Shepherd\r\nline two");
        open(path(QStringLiteral("plain.txt")));
        QCOMPARE(m_main->document().format(), editor::FileFormat::PlainText);
        makeHeadingBold();
        // The user is told the bold goes, and keeps plain text.
        dialogs().expectMessage(kPlainTextQuestion, 35, QString(), platform::vbNo);
        m_main->mnuSaveFile_Click();
        verifyPrompts();
        QCOMPARE(contents(path(QStringLiteral("plain.txt"))),
                 QByteArray("The Good Shepherd\r\nline two\r\n\r\n"));
    }

    // The type chosen in the Save dialog decides the format; a rich document offers its own
    // type first; a cancelled dialog changes nothing.
    void saveAsWritesTheChosenType()
    {
        // An untitled document formatted in the window.
        QVERIFY(textView(m_main, "RichTextBox1")->setRtf(sermonRtf()).complete);
        QCOMPARE(m_main->document().format(), editor::FileFormat::PlainText);

        dialogs().expectSave(path(QStringLiteral("sermon.rtf")), kRichTextType);
        m_main->mnuFileSaveAs_Click();
        verifyPrompts();
        QCOMPARE(m_main->document().format(), editor::FileFormat::RichText);
        verifyFileFormatted(path(QStringLiteral("sermon.rtf")));

        dialogs().expectSave(QString());
        m_main->mnuFileSaveAs_Click();
        verifyPrompts();
        QCOMPARE(dialogs().lastFilterIndex, kRichTextType);
        QCOMPARE(m_main->document().format(), editor::FileFormat::RichText);
        QCOMPARE(m_main->document().fileName(), path(QStringLiteral("sermon.rtf")));

        dialogs().expectSave(path(QStringLiteral("sermon.txt")), 1);
        dialogs().expectMessage(kPlainTextQuestion, 35, QString(), platform::vbNo);
        m_main->mnuFileSaveAs_Click();
        verifyPrompts();
        QCOMPARE(m_main->document().format(), editor::FileFormat::PlainText);
        QCOMPARE(contents(path(QStringLiteral("sermon.txt"))),
                 QByteArray("The Good Shepherd\r\nI am the good shepherd.\r\n"));
    }

    // The rich text file that Exit writes opens again as the sermon it was.
    void exitFileReopensFormatted()
    {
        writeBytes(path(QStringLiteral("sermon.rtf")), sermonRtf());
        open(path(QStringLiteral("sermon.rtf")));
        QTest::keyClick(textView(m_main, "RichTextBox1"), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(textView(m_main, "RichTextBox1"), Qt::Key_Space);
        QTest::keyClick(textView(m_main, "RichTextBox1"), Qt::Key_Backspace);
        dialogs().expectMessage(QStringLiteral("Would you like to save your changes?"), 4,
                                QString(), platform::vbYes);
        dialogs().expectSave(path(QStringLiteral("exit.txt")));
        m_main->mnuFileExit_Click();
        verifyPrompts();
        closeMainWindow();

        openMainWindow();
        open(path(QStringLiteral("exit.txt")));
        verifyPrompts();
        verifyFormatted(*textView(m_main, "RichTextBox1")->document());
    }

    // A damaged file shows what could be read and opens untitled, so Save cannot write the
    // part over the whole file.
    void damagedRichTextOpensUntitledWithAMessage()
    {
        const QByteArray whole = sermonRtf();
        const QByteArray cut = whole.left(whole.indexOf("I am") + 4);
        writeBytes(path(QStringLiteral("cut.rtf")), cut);
        dialogs().expectOpen(path(QStringLiteral("cut.rtf")));
        dialogs().expectMessage(
            QStringLiteral("The file \"%1\" could not be read in full:\rThe file ends before its "
                           "rich text is complete; the text up to that point has been read.\rThe "
                           "sermon opens untitled; save it under a new name to keep the file as "
                           "it is.")
                .arg(path(QStringLiteral("cut.rtf"))),
            0, QString(), platform::vbOK);
        m_main->mnuFileOpen_Click();
        verifyPrompts();
        QCOMPARE(textView(m_main, "RichTextBox1")->text(),
                 QStringLiteral("The Good Shepherd\r\nI am"));
        QVERIFY(m_main->document().isUntitled());
        QCOMPARE(m_main->windowTitle(), QStringLiteral("Text Editor - Untitled"));
        QCOMPARE(contents(path(QStringLiteral("cut.rtf"))), cut);
    }
};

QTEST_MAIN(TestRichDocument)
#include "tst_richdocument.moc"
