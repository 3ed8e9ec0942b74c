#include "Fakes.h"
#include "MainWindowTest.h"
#include "WindowControls.h"
#include "app/SermonRecovery.h"
#include "app/frmMain.h"
#include "editor/DocumentSnapshot.h"
#include "editor/HeadingCommands.h"
#include "editor/RichTextBox.h"
#include "platform/SessionEnd.h"
#include "recovery/RecoveryFolder.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <sys/resource.h>

#include <csignal>
#include <thread>

using testing::textView;

using recovery::RecoveryFolder;

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Files this process writes may not grow beyond `bytes` while it lives (as a full disk); the
// signal is ignored so that the write fails instead of ending the process.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedHandler);
    }

private:
    rlimit m_saved {};
    void (*m_savedHandler)(int) = nullptr;
};

class FakeSessionEnd final : public platform::SessionEnd
{
public:
    bool allowsInteraction() override { return interaction; }
    void release() override { ++releases; }
    void cancel() override { ++cancels; }
    bool interaction = false;
    int releases = 0;
    int cancels = 0;
};

} // namespace

// The recovery file of unsaved edits: written while edits are unsaved, gone once they are
// saved or dropped, and offered again after a program that did not close properly.
class TestRecovery : public testing::MainWindowTest
{
    Q_OBJECT

    QString folder() const { return m_desktop->services.recoveryFolder; }
    testing::ScriptedDialogs &dialogs() { return m_desktop->dialogs; }
    void verifyPrompts()
    {
        QVERIFY2(dialogs().verify(), qPrintable(dialogs().failures().join(QLatin1Char('\n'))));
    }
    QStringList files() const
    {
        return QDir(folder()).entryList({ QStringLiteral("*.recovery") }, QDir::Files, QDir::Name);
    }

    // A sermon left by a program that ended without removing its file: written, then its lock
    // let go as a killed program's lock is (its owner is gone).
    QString leaveBehind(const QString &documentFile, const QString &html, int minutesAgo,
                        editor::FileFormat format = editor::FileFormat::PlainText)
    {
        QString path;
        {
            RecoveryFolder crashed(folder());
            path = crashed.ownPath();
            if (!crashed.writeOwn({ documentFile, html, format }).isEmpty())
                return {};
        }
        QFile file(path);
        file.open(QIODevice::ReadWrite);
        file.setFileTime(QDateTime::currentDateTime().addSecs(-60 * minutesAgo),
                         QFileDevice::FileModificationTime);
        return path;
    }

    // The dated name a left-behind file is set aside under.
    QString setAsideName(const QString &path) const
    {
        return QDir(folder()).filePath(
            QStringLiteral("set-aside-")
            + QFileInfo(path).lastModified().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"))
            + QStringLiteral(".recovery"));
    }

    QString question(const QString &path)
    {
        return QStringLiteral("Vesperline did not close properly. Recover the unsaved sermon "
                              "from %1?")
            .arg(QLocale().toString(QFileInfo(path).lastModified(), QLocale::ShortFormat));
    }

private Q_SLOTS:
    void init()
    {
        openMainWindow();
        m_main->recovery().delay = std::chrono::milliseconds(0);
    }
    void cleanup() { closeMainWindow(); }

    void unsavedEditsAreWrittenAndGoWhenNothingIsUnsaved_data()
    {
        QTest::addColumn<QString>("then");
        QTest::newRow("Save") << "Save";
        QTest::newRow("New") << "New";
        QTest::newRow("Open") << "Open";
        QTest::newRow("a normal end") << "close";
    }

    void unsavedEditsAreWrittenAndGoWhenNothingIsUnsaved()
    {
        QFETCH(QString, then);
        QTemporaryDir dir;
        const QString sermon = dir.filePath(QStringLiteral("sermon.txt"));
        QFile(sermon).open(QIODevice::WriteOnly);
        m_main->document().setFileName(sermon);
        QTest::keyClicks(textView(m_main, "RichTextBox1"), QStringLiteral("Grace"));
        textView(m_main, "RichTextBox1")->selectAll();
        textView(m_main, "RichTextBox1")->setSelBold(true);
        QTRY_COMPARE(files().size(), 1);
        m_main->recovery().waitForDisk();
        const auto written = RecoveryFolder::read(m_main->recovery().folder()->ownPath());
        QVERIFY(written);
        QCOMPARE(written->documentFile, sermon);
        QVERIFY(written->html.contains(QLatin1String("Grace")));
        QVERIFY(written->html.contains(QLatin1String("font-weight")));

        if (then == QLatin1String("Save")) {
            dialogs().expectMessage(
                QStringLiteral("Plain text keeps no formatting. Bold, italics and headings in "
                               "this sermon will be lost. Save it as Rich Text Format instead?"),
                35, QString(), platform::vbNo);
            m_main->mnuSaveFile_Click();
        } else if (then == QLatin1String("New")) {
            dialogs().expectMessage(QStringLiteral("Save changes to text?"), 35,
                                    QStringLiteral("Text has changed"), platform::vbNo);
            m_main->mnuFileNew_Click();
        } else if (then == QLatin1String("Open")) {
            dialogs().expectMessage(QStringLiteral("Save changes to text?"), 35,
                                    QStringLiteral("Text has changed"), platform::vbNo);
            dialogs().expectOpen(sermon);
            m_main->mnuFileOpen_Click();
        } else {
            dialogs().expectMessage(QStringLiteral("Save changes to text?"), 35,
                                    QStringLiteral("Text has changed"), platform::vbNo);
            m_main->close();
            QTRY_VERIFY(!m_main);
        }
        verifyPrompts();
        if (m_main)
            m_main->recovery().waitForDisk();
        QTest::qWait(10); // a pending write, if any were wrongly left, would land now
        if (m_main)
            m_main->recovery().waitForDisk();
        QCOMPARE(files(), QStringList());
    }

    void logoutAsksOrKeepsTheSermon_data()
    {
        QTest::addColumn<bool>("interaction");
        QTest::addColumn<int>("answer"); // to "Save changes to text?"; 0 = not asked
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<bool>("kept"); // the recovery file holds the sermon afterwards
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("no interaction: kept for recovery")
            << false << 0 << false << true << QByteArray();
        QTest::newRow("Cancel stops the logout, sermon kept")
            << true << int(platform::vbCancel) << true << true << QByteArray();
        QTest::newRow("No lets it go")
            << true << int(platform::vbNo) << false << false << QByteArray();
        QTest::newRow("Yes saves")
            << true << int(platform::vbYes) << false << false << QByteArray("Amen\r\n");
    }

    void logoutAsksOrKeepsTheSermon()
    {
        QFETCH(bool, interaction);
        QFETCH(int, answer);
        QFETCH(bool, cancelled);
        QFETCH(bool, kept);
        QFETCH(QByteArray, saved);
        m_main->recovery().delay = std::chrono::hours(1); // only the logout writes
        QTemporaryDir dir;
        const QString sermon = dir.filePath(QStringLiteral("sermon.txt"));
        m_main->document().setFileName(sermon);
        QTest::keyClicks(textView(m_main, "RichTextBox1"), QStringLiteral("Amen"));
        if (answer != 0)
            dialogs().expectMessage(QStringLiteral("Save changes to text?"), 35,
                                    QStringLiteral("Text has changed"), answer);
        FakeSessionEnd session;
        session.interaction = interaction;
        m_main->Session_End(session);
        m_main->recovery().waitForDisk();
        verifyPrompts();
        QCOMPARE(session.cancels, cancelled ? 1 : 0);
        QCOMPARE(session.releases, interaction ? 1 : 0);
        QCOMPARE(files().size(), kept ? 1 : 0);
        if (kept)
            QVERIFY(RecoveryFolder::read(m_main->recovery().folder()->ownPath())
                        ->html.contains(QLatin1String("Amen")));
        QCOMPARE(contents(sermon), saved);
        QVERIFY(m_main->isVisible());
    }

    void yesBringsTheSermonBackUnsaved()
    {
        QTemporaryDir dir;
        const QString sermon = dir.filePath(QStringLiteral("psalm.txt"));
        const QString left =
            leaveBehind(sermon, QStringLiteral("<p>The Lord is <b>my</b> shepherd</p>"), 5);
        dialogs().expectMessage(question(left), 36, QStringLiteral("Vesperline"), platform::vbYes);
        m_main->RecoverSermons();
        verifyPrompts();

        QCOMPARE(textView(m_main, "RichTextBox1")->text(),
                 QStringLiteral("The Lord is my shepherd"));
        QTextCursor cursor(textView(m_main, "RichTextBox1")->document());
        cursor.setPosition(13);
        QVERIFY(cursor.charFormat().fontWeight() > QFont::Normal);
        QCOMPARE(m_main->windowTitle(), QStringLiteral("Text Editor - ") + sermon);
        QVERIFY(m_main->document().isChanged());
        QVERIFY(!QFile::exists(left));
        // This program's own file holds it now.
        QCOMPARE(files().size(), 1);

        // No dialog for the name (the document is named); plain text drops the bold, and the
        // user keeps plain text.
        dialogs().expectMessage(
            QStringLiteral("Plain text keeps no formatting. Bold, italics and headings in this "
                           "sermon will be lost. Save it as Rich Text Format instead?"),
            35, QString(), platform::vbNo);
        m_main->mnuSaveFile_Click();
        verifyPrompts();
        QCOMPARE(contents(sermon), QByteArray("The Lord is my shepherd\r\n"));
    }

    // The recovery file keeps the document's format, and the recovered sermon is saved in it.
    void recoveredSermonIsSavedInItsFormat_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("original");
        QTest::addColumn<QByteArray>("savedStart");
        QTest::newRow("rich text stays rich")
            << "shepherd.rtf" << QByteArray("{\\rtf1\\ansi {\\b The Good Shepherd}\\par}")
            << QByteArray("{\\rtf");
        QTest::newRow("plain text stays plain")
            << "shepherd.txt" << QByteArray("The Good Shepherd\r\n")
            << QByteArray("The Good Shepherd");
    }

    void recoveredSermonIsSavedInItsFormat()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, original);
        QFETCH(QByteArray, savedStart);
        QTemporaryDir dir;
        const QString sermon = dir.filePath(name);
        writeFile(sermon, original);
        dialogs().expectOpen(sermon);
        m_main->mnuFileOpen_Click();
        textView(m_main, "RichTextBox1")->moveCursor(QTextCursor::End);
        QTest::keyClicks(textView(m_main, "RichTextBox1"), QStringLiteral(" amen"));
        QTRY_COMPARE(files().size(), 1);
        m_main->recovery().waitForDisk();
        const auto written = RecoveryFolder::read(m_main->recovery().folder()->ownPath());
        QVERIFY(written);
        QCOMPARE(written->format, m_main->document().format());

        // The program dies with the sermon unsaved; the next one takes it up.
        closeMainWindow();
        init();
        const QString left = leaveBehind(written->documentFile, written->html, 1, written->format);
        dialogs().expectMessage(question(left), 36, QStringLiteral("Vesperline"), platform::vbYes);
        m_main->RecoverSermons();
        m_main->mnuSaveFile_Click();
        verifyPrompts();
        const QByteArray saved = contents(sermon);
        QVERIFY2(saved.startsWith(savedStart), saved.left(40).constData());
        QVERIFY(saved.contains("amen"));
        QVERIFY(saved.contains("Good Shepherd"));
    }

    // The recovery file keeps the sermon's headings: the recovered sermon has its points and
    // their levels back, in their look.
    void recoveredSermonKeepsItsHeadings()
    {
        editor::RichTextBox *box = textView(m_main, "RichTextBox1");
        const auto point = [box](const QString &title, editor::ParagraphStyleId level) {
            QTest::keyClicks(box, title);
            editor::applyParagraphStyle(box->textCursor(), editor::paragraphStyle(level));
            QTest::keyClick(box, Qt::Key_Return);
        };
        point(QStringLiteral("Grace that saves"), editor::ParagraphStyleId::Heading1);
        QTest::keyClicks(box, QStringLiteral("By grace are ye saved."));
        QTest::keyClick(box, Qt::Key_Return);
        point(QStringLiteral("Not of works"), editor::ParagraphStyleId::Heading2);
        point(QStringLiteral("Grace that keeps"), editor::ParagraphStyleId::Heading3);
        QTest::keyClicks(box, QStringLiteral("Amen."));
        const QString own = m_main->recovery().folder()->ownPath();
        QTRY_VERIFY([&] {
            m_main->recovery().waitForDisk();
            const auto written = RecoveryFolder::read(own);
            return written && written->html.contains(QLatin1String("Amen."));
        }());
        const auto written = RecoveryFolder::read(own);
        QVERIFY(written);

        closeMainWindow();
        init();
        const QString left = leaveBehind(written->documentFile, written->html, 1, written->format);
        dialogs().expectMessage(question(left), 36, QStringLiteral("Vesperline"), platform::vbYes);
        m_main->RecoverSermons();
        verifyPrompts();
        const QTextDocument &recovered = *textView(m_main, "RichTextBox1")->document();
        QList<int> levels;
        for (QTextBlock block = recovered.begin(); block.isValid(); block = block.next())
            levels << block.blockFormat().headingLevel();
        QCOMPARE(levels, (QList<int> { 1, 0, 2, 3, 0 }));
        QCOMPARE(recovered.toPlainText(),
                 QStringLiteral("Grace that saves\nBy grace are ye saved.\nNot of works\n"
                                "Grace that keeps\nAmen."));
        const QTextCharFormat heading = recovered.firstBlock().begin().fragment().charFormat();
        QVERIFY(heading.fontWeight() > QFont::Normal);
        QCOMPARE(heading.fontPointSize(),
                 editor::paragraphStyle(editor::ParagraphStyleId::Heading1).points);
        QVERIFY(recovered.lastBlock().begin().fragment().charFormat().fontWeight()
                <= QFont::Normal);
    }

    void anOldRecoveryFileIsStillRead()
    {
        QDir().mkpath(folder());
        const QString path = QDir(folder()).filePath(QStringLiteral("old.recovery"));
        writeFile(path, "Vesperline recovery 1\n%2Fhome%2Fa.txt\n<p>Amen</p>");
        const auto read = RecoveryFolder::read(path);
        QVERIFY(read);
        QCOMPARE(read->documentFile, QStringLiteral("/home/a.txt"));
        QCOMPARE(read->html, QStringLiteral("<p>Amen</p>"));
        QCOMPARE(read->format, editor::FileFormat::PlainText);
    }

    // A sermon set aside after an old crash gets its week from the day it was set aside.
    void setAsideWeekCountsFromSettingAside()
    {
        const QString left = leaveBehind(QString(), QStringLiteral("<p>Amen</p>"), 60 * 24 * 30);
        const QString dated = setAsideName(left);
        QDateTime now = QDateTime::currentDateTime();
        m_main->recovery().folder()->setClock([&now] { return now; });
        dialogs().expectMessage(question(left), 36, QStringLiteral("Vesperline"), platform::vbNo);
        dialogs().expectMessage(QStringLiteral("The unsaved sermon was set aside for a week as:\r")
                                    + dated,
                                64, QStringLiteral("Vesperline"), platform::vbOK);
        m_main->RecoverSermons();
        verifyPrompts();
        QVERIFY(QFile::exists(dated));

        struct Start
        {
            int daysLater;
            bool kept;
        };
        for (const Start start :
             { Start { .daysLater = 0, .kept = true }, Start { .daysLater = 6, .kept = true },
               Start { .daysLater = 8, .kept = false } }) {
            now = QDateTime::currentDateTime().addDays(start.daysLater);
            m_main->RecoverSermons(); // what each start does first
            verifyPrompts();
            QVERIFY2(QFile::exists(dated) == start.kept,
                     qPrintable(QString::number(start.daysLater)));
        }
    }

    // A safety copy that cannot be written is said once in the status line and tried again
    // until it can.
    void failedWriteIsReportedOnceAndRetried()
    {
        m_main->recovery().retryDelay = std::chrono::milliseconds(20);
        QSignalSpy failures(&m_main->recovery(), &app::SermonRecovery::writeFailed);
        {
            const FileSizeLimit limit(16);
            QTest::keyClicks(textView(m_main, "RichTextBox1"), QStringLiteral("Grace and peace"));
            QTRY_VERIFY(m_main->statusBar()->currentMessage().startsWith(
                QLatin1String("Could not keep a safety copy: ")));
            QVERIFY(m_main->statusBar()->currentMessage().size()
                    > QStringLiteral("Could not keep a safety copy: ").size());
            QTest::qWait(200); // several retries, each failing
            m_main->recovery().waitForDisk();
        }
        QCOMPARE(files(), QStringList());
        QTRY_COMPARE(files().size(), 1);
        m_main->recovery().waitForDisk();
        QVERIFY(RecoveryFolder::read(m_main->recovery().folder()->ownPath())
                    ->html.contains(QLatin1String("Grace and peace")));
        QTRY_COMPARE(m_main->statusBar()->currentMessage(), QString());
        QCOMPARE(failures.size(), 1);
    }

    // The copy is taken a paragraph at a time between events; an edit meanwhile starts it
    // again, so the file holds the edit even where the copy had passed already.
    void editDuringTheCopyStartsItAgain()
    {
        m_main->recovery().sliceBudget = std::chrono::microseconds(0);
        QStringList paragraphs;
        for (int i = 0; i < 300; ++i)
            paragraphs << QStringLiteral("Paragraph %1").arg(i);
        textView(m_main, "RichTextBox1")->setText(paragraphs.join(QLatin1String("\r\n")));
        m_main->document().setChanged(true);
        m_main->recovery().scheduleWrite();
        QCoreApplication::processEvents(); // the pause ends, the copy starts
        QCoreApplication::processEvents();
        m_main->recovery().delay = std::chrono::hours(1); // only the copy under way writes
        QTextCursor start(textView(m_main, "RichTextBox1")->document());
        start.insertText(QStringLiteral("Edited "));
        QCOMPARE(files(), QStringList()); // not done in one pass
        QTRY_COMPARE(files().size(), 1);
        m_main->recovery().waitForDisk();
        const QString html = RecoveryFolder::read(m_main->recovery().folder()->ownPath())->html;
        QVERIFY(html.contains(QLatin1String("Edited Paragraph 0")));
        QVERIFY(html.contains(QLatin1String("Paragraph 299")));
    }

    // The copy, made on any thread, is the document's rich text: formats, alignment, lists.
    void snapshotIsTheDocumentsRichText()
    {
        QTextDocument document;
        document.setDefaultFont(QFont(QStringLiteral("Liberation Serif"), 13));
        QTextCursor cursor(&document);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        cursor.insertText(QStringLiteral("The Good "), bold);
        QTextCharFormat red;
        red.setForeground(Qt::red);
        red.setFontItalic(true);
        cursor.insertText(QStringLiteral("Shepherd"), red);
        QTextBlockFormat centred;
        centred.setAlignment(Qt::AlignHCenter);
        cursor.insertBlock(centred);
        cursor.insertText(QStringLiteral("line\u2028break\ttab"));
        cursor.insertBlock(QTextBlockFormat());
        QTextListFormat bullets;
        bullets.setStyle(QTextListFormat::ListDisc);
        cursor.createList(bullets);
        cursor.insertText(QStringLiteral("first"));
        cursor.insertBlock();
        cursor.insertText(QStringLiteral("second"));
        cursor.insertBlock(QTextBlockFormat());
        cursor.insertText(QStringLiteral("after"));

        editor::SnapshotCopier copier(document);
        int slices = 1;
        while (!copier.copySlice(std::chrono::microseconds(0)))
            ++slices;
        QCOMPARE(slices, document.blockCount());
        const editor::DocumentSnapshot snapshot = copier.take();
        QString html;
        std::thread worker([&] { html = snapshot.toHtml(); });
        worker.join();
        QCOMPARE(html, document.toHtml());
    }

    void noSetsTheSermonAsideAndSaysWhere()
    {
        const QString left = leaveBehind(QString(), QStringLiteral("<p>Amen</p>"), 5);
        const QString dated = setAsideName(left);
        dialogs().expectMessage(question(left), 36, QStringLiteral("Vesperline"), platform::vbNo);
        dialogs().expectMessage(QStringLiteral("The unsaved sermon was set aside for a week as:\r")
                                    + dated,
                                64, QStringLiteral("Vesperline"), platform::vbOK);
        m_main->RecoverSermons();
        verifyPrompts();
        QCOMPARE(textView(m_main, "RichTextBox1")->text(), QString());
        QVERIFY(!m_main->document().isChanged());
        QVERIFY(!QFile::exists(left));
        QCOMPARE(RecoveryFolder::read(dated)->html, QStringLiteral("<p>Amen</p>"));
    }

    void dismissedQuestionLeavesTheFileForNextTime()
    {
        const QString left = leaveBehind(QString(), QStringLiteral("<p>Amen</p>"), 5);
        dialogs().expectMessage(question(left), 36, QStringLiteral("Vesperline"),
                                platform::vbCancel);
        m_main->RecoverSermons();
        verifyPrompts();
        QVERIFY(QFile::exists(left));
        QCOMPARE(textView(m_main, "RichTextBox1")->text(), QString());
    }

    void severalAreOfferedNewestFirst()
    {
        const QString older = leaveBehind(QString(), QStringLiteral("<p>older</p>"), 30);
        const QString newer = leaveBehind(QString(), QStringLiteral("<p>newer</p>"), 10);
        const QString newest = leaveBehind(QString(), QStringLiteral("<p>newest</p>"), 1);
        dialogs().expectMessage(question(newest), 36, QStringLiteral("Vesperline"), platform::vbNo);
        dialogs().expectMessage(question(newer), 36, QStringLiteral("Vesperline"), platform::vbYes);
        // The window holds one sermon: the last one is kept for a week, not offered.
        dialogs().expectMessage(
            QStringLiteral("The unsaved sermons were set aside for a week as:\r")
                + setAsideName(newest) + QLatin1Char('\r') + setAsideName(older),
            64, QStringLiteral("Vesperline"), platform::vbOK);
        m_main->RecoverSermons();
        verifyPrompts();
        QCOMPARE(textView(m_main, "RichTextBox1")->text(), QStringLiteral("newer"));
        QCOMPARE(QDir(folder())
                     .entryList({ QStringLiteral("set-aside-*.recovery") }, QDir::Files)
                     .size(),
                 2);
    }

    void aRunningProgramsFileIsNeverTaken()
    {
        RecoveryFolder running(folder());
        QCOMPARE(running.writeOwn({ QString(), QStringLiteral("<p>live</p>") }), QString());
        m_main->RecoverSermons(); // no question
        verifyPrompts();
        QVERIFY(QFile::exists(running.ownPath()));
    }

    void setAsideFilesGoAfterAWeek()
    {
        QDir().mkpath(folder());
        const auto makeSetAside = [&](const char *name, int daysAgo) {
            QFile file(QDir(folder()).filePath(QLatin1String(name)));
            file.open(QIODevice::WriteOnly);
            file.setFileTime(QDateTime::currentDateTime().addDays(-daysAgo),
                             QFileDevice::FileModificationTime);
        };
        makeSetAside("set-aside-old.recovery", 8);
        makeSetAside("set-aside-recent.recovery", 6);
        m_main->RecoverSermons();
        verifyPrompts();
        QCOMPARE(files(), QStringList { QStringLiteral("set-aside-recent.recovery") });
    }
};

QTEST_MAIN(TestRecovery)
#include "tst_recovery.moc"
