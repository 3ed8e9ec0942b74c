#include "Fakes.h"
#include "MainWindowTest.h"
#include "WindowControls.h"
#include "app/Windows.h"
#include "app/frmMain.h"
#include "editor/RichTextBox.h"
#include "editor/TextFileFormat.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

using testing::textView;

namespace {

const QString kFilter = QStringLiteral("Text files (*.txt )|*.txt|Batch files (*.bat) | *.bat|INI "
                                       "FILES (*ini) | *ini|All Files (*.*)| *.*"
                                       "|Rich Text Format (*.rtf)|*.rtf");
const QByteArray kAbsent = "<absent>";

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : kAbsent;
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

// New, Open, Save, Save As and Print on the main window, with scripted prompts and the files
// in a temporary folder.
class TestDocument : public testing::MainWindowTest
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

    QString path(const QString &name) const
    {
        return name.isEmpty() ? QString() : m_dir->filePath(name);
    }
    testing::ScriptedDialogs &dialogs() { return m_desktop->dialogs; }

    void expectSaveQuestion(int answer)
    {
        dialogs().expectMessage(QStringLiteral("Save changes to text?"), 35,
                                QStringLiteral("Text has changed"), answer);
    }

    // A document with text "draft", named a.txt or untitled, edited or not; the caption is
    // a marker so that a command that leaves it alone shows.
    void startWith(bool named, bool changed)
    {
        textView(m_main, "RichTextBox1")->setText(QStringLiteral("draft"));
        m_main->document().setFileName(named ? path(QStringLiteral("a.txt")) : QString());
        m_main->document().setChanged(changed);
        m_main->setWindowTitle(QStringLiteral("(start)"));
        // As Exit and the Font command leave the shared dialog.
        m_main->commonDialog().CancelError = true;
        m_main->commonDialog().Flags = 0x101;
    }

    void run(const QString &command)
    {
        if (command == QLatin1String("New"))
            m_main->mnuFileNew_Click();
        else if (command == QLatin1String("Open"))
            m_main->mnuFileOpen_Click();
        else if (command == QLatin1String("Save"))
            m_main->mnuSaveFile_Click();
        else if (command == QLatin1String("SaveAs"))
            m_main->mnuFileSaveAs_Click();
        else
            QFAIL("unknown command");
    }

    void verifyPrompts()
    {
        QVERIFY2(dialogs().verify(), qPrintable(dialogs().failures().join(QLatin1Char('\n'))));
    }

    void verifyUnchangedDraft(const QString &name)
    {
        QCOMPARE(textView(m_main, "RichTextBox1")->text(), QStringLiteral("draft"));
        QCOMPARE(m_main->document().fileName(), path(name));
        QCOMPARE(m_main->windowTitle(), QStringLiteral("(start)"));
        QVERIFY(m_main->document().isChanged());
    }

private Q_SLOTS:
    void init()
    {
        openMainWindow();
        m_dir = std::make_unique<QTemporaryDir>();
        writeBytes(path(QStringLiteral("a.txt")), "old\r\n");
        writeBytes(path(QStringLiteral("other.txt")), "first line\r\nsecond line");
    }

    void cleanup()
    {
        closeMainWindow();
        m_dir.reset();
    }

    void commands_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("named"); // starts as a.txt, else untitled
        QTest::addColumn<bool>("changed"); // starts with unsaved edits
        QTest::addColumn<QStringList>(
            "answers"); // ask:Yes|No|Cancel, save:name, open:name (empty = Cancel)
        QTest::addColumn<QString>("file"); // DocumentFile after, "" = untitled
        QTest::addColumn<bool>("changedAfter");
        QTest::addColumn<QString>(
            "caption"); // "(start)", "Untitled" or the file named in the caption
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("aTxt"); // a.txt afterwards (it starts as "old")
        QTest::addColumn<QByteArray>("newTxt"); // new.txt afterwards

        const QByteArray old = "old\r\n", draft = "draft\r\n";
        const QString other = QStringLiteral("first line\r\nsecond line\r\n");
        auto row = [](const char *name, const char *command, bool named, bool changed,
                      QStringList answers, const char *file, bool changedAfter, const char *caption,
                      const QString &text, const QByteArray &a, const QByteArray &n) {
            QTest::newRow(name) << QString::fromLatin1(command) << named << changed << answers
                                << QString::fromLatin1(file) << changedAfter
                                << QString::fromLatin1(caption) << text << a << n;
        };
        const QString draftText = QStringLiteral("draft");

        row("New, unchanged: no question", "New", false, false, {}, "", false, "Untitled", "", old,
            kAbsent);
        row("New, changed, No", "New", true, true, { "ask:No" }, "", false, "Untitled", "", old,
            kAbsent);
        row("New, changed, Yes saves the named file", "New", true, true, { "ask:Yes" }, "", false,
            "Untitled", "", draft, kAbsent);
        row("New, untitled changed, Yes and a name", "New", false, true,
            { "ask:Yes", "save:new.txt" }, "", false, "Untitled", "", old, draft);
        row("New, untitled changed, Yes then Save cancelled keeps the text", "New", false, true,
            { "ask:Yes", "save:" }, "", true, "(start)", draftText, old, kAbsent);
        row("New, changed, Cancel", "New", true, true, { "ask:Cancel" }, "a.txt", true, "(start)",
            draftText, old, kAbsent);

        row("Open, unchanged", "Open", false, false, { "open:other.txt" }, "other.txt", false,
            "other.txt", other, old, kAbsent);
        row("Open, changed, Yes saves then opens", "Open", true, true,
            { "ask:Yes", "open:other.txt" }, "other.txt", false, "other.txt", other, draft,
            kAbsent);
        row("Open, changed, No then Open cancelled", "Open", true, true, { "ask:No", "open:" },
            "a.txt", true, "(start)", draftText, old, kAbsent);
        row("Open, changed, Cancel", "Open", true, true, { "ask:Cancel" }, "a.txt", true, "(start)",
            draftText, old, kAbsent);
        row("Open, untitled changed, Yes then Save cancelled", "Open", false, true,
            { "ask:Yes", "save:" }, "", true, "(start)", draftText, old, kAbsent);
        row("Open cancelled on a named document", "Open", true, false, { "open:" }, "a.txt", false,
            "(start)", draftText, old, kAbsent);

        row("Save, untitled, a name chosen", "Save", false, true, { "save:new.txt" }, "new.txt",
            false, "new.txt", draftText, old, draft);
        row("Save, untitled, cancelled", "Save", false, true, { "save:" }, "", true, "(start)",
            draftText, old, kAbsent);
        row("Save, named: no dialog, caption kept", "Save", true, true, {}, "a.txt", false,
            "(start)", draftText, draft, kAbsent);
        row("Save, named and unchanged still writes", "Save", true, false, {}, "a.txt", false,
            "(start)", draftText, draft, kAbsent);

        row("Save As, named, a new name", "SaveAs", true, false, { "save:new.txt" }, "new.txt",
            false, "new.txt", draftText, old, draft);
        row("Save As, named, cancelled", "SaveAs", true, true, { "save:" }, "a.txt", true,
            "(start)", draftText, old, kAbsent);
        row("Save As, untitled, a name", "SaveAs", false, true, { "save:new.txt" }, "new.txt",
            false, "new.txt", draftText, old, draft);
        row("Save As onto its own file", "SaveAs", true, true, { "save:a.txt" }, "a.txt", false,
            "a.txt", draftText, draft, kAbsent);
    }

    void commands()
    {
        QFETCH(QString, command);
        QFETCH(bool, named);
        QFETCH(bool, changed);
        QFETCH(QStringList, answers);
        QFETCH(QString, file);
        QFETCH(bool, changedAfter);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        QFETCH(QByteArray, aTxt);
        QFETCH(QByteArray, newTxt);

        startWith(named, changed);
        for (const QString &answer : answers) {
            const QString value = answer.section(QLatin1Char(':'), 1);
            if (answer.startsWith(QLatin1String("ask:")))
                expectSaveQuestion(value == QLatin1String("Yes")      ? platform::vbYes
                                       : value == QLatin1String("No") ? platform::vbNo
                                                                      : platform::vbCancel);
            else if (answer.startsWith(QLatin1String("save:")))
                dialogs().expectSave(path(value));
            else
                dialogs().expectOpen(path(value));
        }
        run(command);

        verifyPrompts();
        QCOMPARE(textView(m_main, "RichTextBox1")->text(), text);
        QCOMPARE(m_main->document().fileName(), path(file));
        QCOMPARE(m_main->document().isChanged(), changedAfter);
        const QString expectedCaption = caption == QLatin1String("(start)") ? caption
            : caption == QLatin1String("Untitled")
            ? QStringLiteral("Text Editor - Untitled")
            : QStringLiteral("Text Editor - ") + path(caption);
        QCOMPARE(m_main->windowTitle(), expectedCaption);
        QCOMPARE(contents(path(QStringLiteral("a.txt"))), aTxt);
        QCOMPARE(contents(path(QStringLiteral("new.txt"))), newTxt);
        QCOMPARE(contents(path(QStringLiteral("other.txt"))),
                 QByteArray("first line\r\nsecond line"));
        if (!dialogs().lastFilter.isNull())
            QCOMPARE(dialogs().lastFilter, kFilter);
    }

    void openShowsTheTextFileType()
    {
        dialogs().expectOpen(QString());
        m_main->mnuFileOpen_Click();
        verifyPrompts();
        QCOMPARE(dialogs().lastFilter, kFilter);
        QCOMPARE(dialogs().lastFilterIndex, 1);
    }

    void editsCountOnlyAfterOpen()
    {
        dialogs().expectOpen(path(QStringLiteral("other.txt")));
        m_main->mnuFileOpen_Click();
        QVERIFY(!m_main->document().isChanged());
        m_main->mnuFileNew_Click(); // unchanged: no question
        verifyPrompts();

        dialogs().expectOpen(path(QStringLiteral("a.txt")));
        m_main->mnuFileOpen_Click();
        QTest::keyClick(textView(m_main, "RichTextBox1"), Qt::Key_X);
        QVERIFY(m_main->document().isChanged());
        expectSaveQuestion(platform::vbNo);
        m_main->mnuFileNew_Click();
        m_main->mnuFileNew_Click(); // discarded: the second New asks nothing
        verifyPrompts();
        QCOMPARE(textView(m_main, "RichTextBox1")->text(), QString());
        QCOMPARE(contents(path(QStringLiteral("a.txt"))), QByteArray("old\r\n"));
    }

    void windows1252FileOpensIntactAndSavesAsUtf8()
    {
        writeBytes(path(QStringLiteral("old.txt")),
                   "\x93"
                   "Blessed\x94 \x96 caf\xe9\r\n\x85");
        dialogs().expectOpen(path(QStringLiteral("old.txt")));
        m_main->mnuFileOpen_Click();
        QCOMPARE(textView(m_main, "RichTextBox1")->text(),
                 QStringLiteral("“Blessed” – café\r\n…\r\n"));
        m_main->mnuSaveFile_Click();
        verifyPrompts();
        QCOMPARE(
            contents(path(QStringLiteral("old.txt"))),
            QByteArray("\xe2\x80\x9c"
                       "Blessed\xe2\x80\x9d \xe2\x80\x93 caf\xc3\xa9\r\n\xe2\x80\xa6\r\n\r\n"));
    }

    // Open, then Save: every character comes back as it was (the only change is the CR LF
    // that Save adds at the end).
    void openThenSaveKeepsEveryCharacter_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("saved");
        const QByteArray utf8 = "one\xc2\xa0two\tthree\xe2\x80\xa8"
                                "four\r\nfive \xf0\x9d\x84\x9e\r\n";
        QTest::newRow("UTF-8: no-break space, tab, line separator, beyond the BMP")
            << utf8 << utf8 + "\r\n";
        QTest::newRow("UTF-16 LE is written back as UTF-8") << QByteArray("\xff\xfe"
                                                                          "a\0\xa0\0b\0\r\0\n\0",
                                                                          12)
                                                            << QByteArray("a\xc2\xa0"
                                                                          "b\r\n\r\n");
        QTest::newRow("Windows-1252 no-break space and tab")
            << QByteArray("one\xa0two\tthree\r\n") << QByteArray("one\xc2\xa0two\tthree\r\n\r\n");
    }

    void openThenSaveKeepsEveryCharacter()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, saved);
        const QString file = path(QStringLiteral("special.txt"));
        writeBytes(file, bytes);
        dialogs().expectOpen(file);
        m_main->mnuFileOpen_Click();
        m_main->mnuSaveFile_Click();
        verifyPrompts();
        QCOMPARE(contents(file), saved);
    }

    void unreadableFileLeavesTheDocumentAsItWas_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "missing.txt"
                                 << "There is no such file.";
        QTest::newRow("a folder") << "folder"
                                  << "It is a folder, not a file.";
        QTest::newRow("a picture") << "picture.png"
                                   << "It is not a text file.";
    }

    void unreadableFileLeavesTheDocumentAsItWas()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QDir(m_dir->path()).mkdir(QStringLiteral("folder"));
        writeBytes(path(QStringLiteral("picture.png")), QByteArray("\x89PNG\r\n\x1a\n\0\0", 10));
        startWith(true, true);
        expectSaveQuestion(platform::vbNo);
        dialogs().expectOpen(path(name));
        dialogs().expectMessage(
            QStringLiteral("The file \"%1\" could not be opened:\r%2").arg(path(name), reason), 0,
            QString(), platform::vbOK);
        m_main->mnuFileOpen_Click();
        verifyPrompts();
        verifyUnchangedDraft(QStringLiteral("a.txt"));
    }

    void failedSaveLeavesTheDocumentAsItWas_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("named");
        QTest::addColumn<QString>("target"); // the name given in the Save dialog, or the named file
        QTest::newRow("Save, untitled, onto a folder") << "Save" << false << "folder";
        QTest::newRow("Save, named, in a missing folder") << "Save" << true << "missing/a.txt";
        QTest::newRow("Save As into a file's path") << "SaveAs" << true << "a.txt/b.txt";
        QTest::newRow("New, Yes, onto a folder: New stops") << "New" << false << "folder";
        QTest::newRow("Open, Yes, save fails: Open stops") << "Open" << true << "missing/a.txt";
    }

    void failedSaveLeavesTheDocumentAsItWas()
    {
        QFETCH(QString, command);
        QFETCH(bool, named);
        QFETCH(QString, target);
        QDir(m_dir->path()).mkdir(QStringLiteral("folder"));
        startWith(false, true);
        const QString documentName =
            named && command != QLatin1String("SaveAs") ? target : QString();
        const QString formerName = named
            ? (command == QLatin1String("SaveAs") ? QStringLiteral("a.txt") : target)
            : QString();
        m_main->document().setFileName(path(formerName));
        if (command == QLatin1String("New") || command == QLatin1String("Open"))
            expectSaveQuestion(platform::vbYes);
        if (documentName.isEmpty())
            dialogs().expectSave(path(target));
        // The reason is the file layer's own (its wording comes from the system).
        const QString reason = editor::writeTextFile(path(target), QString());
        QVERIFY(!reason.isEmpty());
        dialogs().expectMessage(QStringLiteral("The sermon could not be saved to \"%1\":\r%2")
                                    .arg(path(target), reason),
                                0, QString(), platform::vbOK);
        run(command);
        verifyPrompts();
        verifyUnchangedDraft(formerName);
        QCOMPARE(
            QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList({ "a.txt", "folder", "other.txt" }));
    }

    void printSendsTheSelectionOrEverything()
    {
        startWith(true, false);
        textView(m_main, "RichTextBox1")
            ->setText(QStringLiteral("The Lord is my shepherd\r\nI shall not want"));
        m_main->document().setChanged(false);
        m_main->mnuFilePrint_Click();
        QTextCursor cursor = textView(m_main, "RichTextBox1")->textCursor();
        cursor.setPosition(4);
        cursor.setPosition(8, QTextCursor::KeepAnchor);
        textView(m_main, "RichTextBox1")->setTextCursor(cursor);
        m_main->mnuFilePrint_Click();
        QCOMPARE(m_desktop->printer.printedTexts,
                 QStringList({ QStringLiteral("The Lord is my shepherd\nI shall not want"),
                               QStringLiteral("Lord") }));
        QVERIFY(!m_main->document().isChanged());
        QCOMPARE(m_main->windowTitle(), QStringLiteral("(start)"));
        verifyPrompts();
    }

    void printWithoutAPrinterSaysSo()
    {
        m_desktop->printer.refusal = QStringLiteral("There is no printer set up on this computer.");
        dialogs().expectMessage(m_desktop->printer.refusal, 0, QString(), platform::vbOK);
        m_main->mnuFilePrint_Click();
        verifyPrompts();
        QVERIFY(m_desktop->printer.printedTexts.isEmpty());
    }
};

QTEST_MAIN(TestDocument)
#include "tst_document.moc"
