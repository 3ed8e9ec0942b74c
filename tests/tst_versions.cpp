#include "Fakes.h"
#include "MainWindowTest.h"
#include "WindowControls.h"
#include "app/frmMain.h"
#include "app/frmVersions.h"
#include "editor/RichTextBox.h"
#include "recovery/SermonVersions.h"
#include "recovery/WordDiff.h"

#include <QAccessible>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include <map>
#include <set>

using testing::textView;

using recovery::SermonVersions;

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes the file as a save at `when` would have.
bool saveAt(const QString &path, const QByteArray &bytes, const QDateTime &when)
{
    QFile file(path);
    // Flushed first: a write that lands after the time is set would set it again.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        return false;
    return file.setFileTime(when, QFileDevice::FileModificationTime);
}

// "day:hour,hour day:hour", for a readable comparison.
QString describe(const std::map<int, std::set<int>> &byDay)
{
    QStringList days;
    for (const auto &[day, hours] : byDay) {
        QStringList list;
        for (const int hour : hours)
            list << QString::number(hour);
        days << QString::number(day) + QLatin1Char(':') + list.join(QLatin1Char(','));
    }
    return days.join(QLatin1Char(' '));
}

QStringList wordsAt(const QString &text, const QList<recovery::WordSpan> &spans)
{
    QStringList words;
    for (const recovery::WordSpan &span : spans)
        words << text.mid(span.start, span.length);
    return words;
}

// The marked words of a view: those whose format has the mark.
QStringList markedWords(const QTextEdit &view, bool (QTextCharFormat::*mark)() const)
{
    QStringList words;
    for (QTextBlock block = view.document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if ((it.fragment().charFormat().*mark)())
                words << it.fragment().text();
        }
    }
    return words;
}

} // namespace

// The versions of saved sermons: what every save keeps, how long, and the Versions window's
// Compare and Restore.
class TestVersions : public testing::MainWindowTest
{
    Q_OBJECT

    testing::ScriptedDialogs &dialogs() { return m_desktop->dialogs; }
    void verifyPrompts()
    {
        QVERIFY2(dialogs().verify(), qPrintable(dialogs().failures().join(QLatin1Char('\n'))));
    }

private Q_SLOTS:
    void init() { openMainWindow(); }
    void cleanup() { closeMainWindow(); }

    // Three saves a day for a month, then two months of nothing: every version of the last
    // week, one a day (the day's last) before that, none older than sixty days.
    void retentionOverTwoMonths()
    {
        QTemporaryDir dir;
        const QString sermon = dir.filePath(QStringLiteral("psalm.txt"));
        QDateTime now;
        SermonVersions versions(dir.filePath(QStringLiteral("versions")));
        versions.setClock([&now] { return now; });
        const QDate first(2026, 3, 2);
        const int hours[] = { 9, 13, 18 };
        for (int day = 0; day < 30; ++day) {
            for (const int hour : hours) {
                now = QDateTime(first.addDays(day), QTime(hour, 0));
                QCOMPARE(versions.keep(sermon), QString());
                QVERIFY(saveAt(sermon, QStringLiteral("day %1 hour %2").arg(day).arg(hour).toUtf8(),
                               now));
            }
        }
        // What is kept, by day of the month of saves: the hours of the versions of that day.
        // What is kept, by day of the month of saves: the hours of the versions of that day;
        // each version byte for byte what the file held when it was saved then.
        const auto kept = [&] {
            std::map<int, std::set<int>> byDay;
            for (const recovery::SermonVersion &version : versions.versions(sermon)) {
                const qint64 day = first.daysTo(version.saved.date());
                const int hour = version.saved.time().hour();
                if (contents(version.path)
                    == QStringLiteral("day %1 hour %2").arg(day).arg(hour).toUtf8())
                    byDay[int(day)].insert(hour);
                else
                    byDay[-1].insert(hour); // a copy that is not what was saved
            }
            return byDay;
        };
        struct Expected
        {
            int fromDay;
            int toDay;
            std::set<int> hours;
        };
        const auto check = [&](std::initializer_list<Expected> expected) {
            std::map<int, std::set<int>> wanted;
            for (const Expected &range : expected) {
                for (int day = range.fromDay; day <= range.toDay; ++day)
                    wanted[day] = range.hours;
            }
            QCOMPARE(describe(kept()), describe(wanted));
        };
        now = QDateTime(first.addDays(29), QTime(19, 0));
        check({ { .fromDay = 0, .toDay = 22, .hours = { 18 } },
                { .fromDay = 23, .toDay = 28, .hours = { 9, 13, 18 } },
                // The last save's content is the file itself, not a version.
                { .fromDay = 29, .toDay = 29, .hours = { 9, 13 } } });

        now = QDateTime(first.addDays(84), QTime(19, 0));
        versions.pruneAll(); // as each start does
        check({ { .fromDay = 25, .toDay = 28, .hours = { 18 } },
                { .fromDay = 29, .toDay = 29, .hours = { 13 } } });

        now = now.addDays(30);
        versions.pruneAll();
        check({});
    }

    void nothingToKeep()
    {
        QTemporaryDir dir;
        SermonVersions versions(dir.filePath(QStringLiteral("versions")));
        const QString sermon = dir.filePath(QStringLiteral("sermon.txt"));
        QCOMPARE(versions.keep(sermon), QString()); // not saved before: nothing to keep
        QVERIFY(saveAt(sermon, "Amen\r\n", QDateTime::currentDateTime().addSecs(-60)));
        QCOMPARE(versions.keep(sermon), QString());
        QVERIFY(saveAt(sermon, "Amen\r\n", QDateTime::currentDateTime()));
        QCOMPARE(versions.keep(sermon), QString()); // the same bytes are kept once
        QCOMPARE(versions.versions(sermon).size(), 1);
        // Sermons of the same name in different folders are kept apart.
        QVERIFY(versions.folderOf(sermon)
                != versions.folderOf(dir.filePath(QStringLiteral("old/sermon.txt"))));
    }

    // Save, Save As over an existing file and Exit's save each keep the file's former bytes.
    void everySaveKeepsThePreviousFile_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("Save") << "Save";
        QTest::newRow("Save As over a file") << "Save As";
        QTest::newRow("Exit") << "Exit";
    }

    void everySaveKeepsThePreviousFile()
    {
        QFETCH(QString, command);
        QTemporaryDir dir;
        const QString sermon = dir.filePath(QStringLiteral("sermon.txt"));
        const QByteArray former("Caf\xe9 and grace\r\n"); // Windows-1252, kept as it is
        QVERIFY(saveAt(sermon, former, QDateTime::currentDateTime().addSecs(-3600)));
        m_main->document().setFileName(sermon);
        QTest::keyClicks(textView(m_main, "RichTextBox1"), QStringLiteral("New words"));
        if (command == QLatin1String("Save")) {
            m_main->mnuSaveFile_Click();
        } else if (command == QLatin1String("Save As")) {
            dialogs().expectSave(sermon, 1);
            m_main->mnuFileSaveAs_Click();
        } else {
            dialogs().expectMessage(QStringLiteral("Would you like to save your changes?"), 4,
                                    QString(), platform::vbYes);
            dialogs().expectSave(sermon);
            m_main->mnuFileExit_Click();
        }
        verifyPrompts();
        QVERIFY(contents(sermon).contains("New words"));
        SermonVersions versions(m_desktop->services.versionsFolder);
        const QList<recovery::SermonVersion> kept = versions.versions(sermon);
        QCOMPARE(kept.size(), 1);
        QCOMPARE(contents(kept.first().path), former);
    }

    void versionThatCannotBeKeptIsSaidAndTheSaveGoesOn()
    {
        QTemporaryDir dir;
        const QString sermon = dir.filePath(QStringLiteral("sermon.txt"));
        QVERIFY(saveAt(sermon, "Amen\r\n", QDateTime::currentDateTime().addSecs(-60)));
        // The versions folder cannot be made: a file stands in its way.
        QVERIFY(saveAt(m_desktop->services.versionsFolder, "", QDateTime::currentDateTime()));
        m_main->document().setFileName(sermon);
        QTest::keyClicks(textView(m_main, "RichTextBox1"), QStringLiteral("Grace"));
        m_main->mnuSaveFile_Click();
        verifyPrompts();
        QVERIFY(contents(sermon).startsWith("Grace"));
        QVERIFY(m_main->statusBar()->currentMessage().startsWith(
            QLatin1String("Could not keep the previous version: ")));
    }

    void wordDiffMarksRemovedAndAddedWords()
    {
        struct Case
        {
            const char *older;
            const char *newer;
            QStringList removed;
            QStringList added;
        };
        const Case cases[] = {
            { .older = "The Lord is my shepherd",
              .newer = "The Lord was my good shepherd",
              .removed = { "is" },
              .added = { "was", "good" } },
            { .older = "same words", .newer = "same\n\twords  ", .removed = {}, .added = {} },
            { .older = "", .newer = "all new", .removed = {}, .added = { "all", "new" } },
            { .older = "all gone here",
              .newer = "",
              .removed = { "all", "gone", "here" },
              .added = {} },
            { .older = "a b a b", .newer = "b a b a", .removed = { "a" }, .added = { "a" } },
            { .older = "grace and peace to you and peace",
              .newer = "peace to you",
              .removed = { "grace", "and", "and", "peace" },
              .added = {} },
        };
        for (const Case &c : cases) {
            const QString older = QString::fromUtf8(c.older);
            const QString newer = QString::fromUtf8(c.newer);
            const recovery::WordDiff diff = recovery::compareWords(older, newer);
            QCOMPARE(wordsAt(older, diff.removed), c.removed);
            QCOMPARE(wordsAt(newer, diff.added), c.added);
        }
    }

    // The window: the current text first, then each version; Compare marks the words, Restore
    // puts the chosen version back as one edit.
    void versionsWindowComparesAndRestores()
    {
        QTemporaryDir dir;
        const QString sermon = dir.filePath(QStringLiteral("shepherd.rtf"));
        const QDateTime earlier = QDateTime::currentDateTime().addSecs(-7200);
        QVERIFY(saveAt(sermon, "{\\rtf1\\ansi {\\b The Lord} is my shepherd\\par}", earlier));
        dialogs().expectOpen(sermon);
        m_main->mnuFileOpen_Click();
        textView(m_main, "RichTextBox1")->selectAll();
        textView(m_main, "RichTextBox1")
            ->setSelText(QStringLiteral("The Lord was my good shepherd"));
        m_main->mnuSaveFile_Click();
        verifyPrompts();
        QVERIFY(!m_main->document().isChanged());

        m_main->mnuFileVersions_Click();
        app::frmVersions *window = m_main->versionsWindow();
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("Versions"));
        QCOMPARE(window->lstVersions->count(), 2);
        QCOMPARE(window->lstVersions->item(0)->text(), QStringLiteral("Current text  —  6 words"));
        QCOMPARE(window->lstVersions->item(1)->text(),
                 QLocale().toString(earlier.toUTC().toLocalTime(), QLocale::LongFormat)
                     + QStringLiteral("  —  5 words"));
        for (QWidget *control : std::initializer_list<QWidget *> {
                 window->lstVersions, window->txtVersion, window->txtCurrent }) {
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
            QVERIFY(accessible && !accessible->text(QAccessible::Name).isEmpty());
        }

        QCOMPARE(window->lstVersions->currentRow(), 1);
        window->cmdCompare->click();
        QCOMPARE(markedWords(*window->txtVersion, &QTextCharFormat::fontStrikeOut),
                 QStringList { QStringLiteral("is") });
        QCOMPARE(markedWords(*window->txtCurrent, &QTextCharFormat::fontUnderline),
                 (QStringList { QStringLiteral("was"), QStringLiteral("good") }));

        window->cmdRestore->click();
        QCOMPARE(textView(m_main, "RichTextBox1")->text(),
                 QStringLiteral("The Lord is my shepherd"));
        QTextCursor lord(textView(m_main, "RichTextBox1")->document());
        lord.setPosition(2);
        QVERIFY(lord.charFormat().fontWeight() > QFont::Normal); // with its formatting
        QVERIFY(m_main->document().isChanged());
        QVERIFY(contents(sermon).contains("good")); // nothing written until Save

        textView(m_main, "RichTextBox1")->setFocus();
        QTest::keyClick(textView(m_main, "RichTextBox1"), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(textView(m_main, "RichTextBox1")->text(),
                 QStringLiteral("The Lord was my good shepherd"));

        // The current text cannot be compared with itself nor restored.
        window->lstVersions->setCurrentRow(0);
        QVERIFY(!window->cmdCompare->isEnabled());
        QVERIFY(!window->cmdRestore->isEnabled());
    }
};

QTEST_MAIN(TestVersions)
#include "tst_versions.moc"
