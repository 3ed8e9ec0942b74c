#include "MainWindowTest.h"
#include "WindowControls.h"
#include "app/frmSearchAll.h"
#include "app/frmSermonDetails.h"
#include "app/frmSermonLibrary.h"
#include "editor/DiskVersion.h"
#include "editor/RichTextBox.h"
#include "library/FolderIndexer.h"
#include "library/LibraryHistory.h"
#include "library/SermonTable.h"
#include "platform/Dialogs.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <functional>

using testing::menuItem;
using testing::ScriptedDialogs;
using testing::textView;

namespace {

constexpr int kQuestion = platform::vbYesNo + platform::vbQuestion;

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// As a sync service writes: a new file renamed over the old one.
bool replaceFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString accessibleName(QWidget *widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

} // namespace

class tst_SermonLibrary : public testing::MainWindowTest
{
    Q_OBJECT

    QString folder() const { return m_desktop->services.sermonFolder; }
    ScriptedDialogs &dialogs() { return m_desktop->dialogs; }
    void verifyDialogs()
    {
        QVERIFY2(dialogs().verify(), qPrintable(dialogs().failures().join('\n')));
    }

    // The library window over the folder, once its first update has ended.
    app::frmSermonLibrary *openLibrary()
    {
        menuItem(m_main, "mnuToolsSermonLibrary")->trigger();
        app::frmSermonLibrary *window = m_main->sermonLibraryWindow();
        if (window && window->indexer()->isUpdating()) {
            QSignalSpy updated(window->indexer(), &library::FolderIndexer::updated);
            if (!updated.wait(20000))
                return nullptr;
        }
        return window;
    }

    QStringList shownTitles(app::frmSermonLibrary *window)
    {
        QStringList titles;
        QAbstractItemModel *model = window->tblSermons->model();
        for (int row = 0; row < model->rowCount(); ++row)
            titles << model->index(row, library::SermonTable::Title).data().toString();
        return titles;
    }

    // Runs `drive` on the modal dialog that `open` shows, once it is up.
    void whileModal(const std::function<void()> &open, const std::function<void(QDialog &)> &drive)
    {
        bool driven = false;
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            drive(*dialog);
            driven = true;
        });
        open();
        QVERIFY(driven);
    }

private Q_SLOTS:
    void init() { openMainWindow(); }
    void cleanup() { closeMainWindow(); }

    void windowListsFiltersAndOpens()
    {
        QVERIFY(writeFile(folder() + "/good.txt", "All Things for Good\r\nRom 8:28\r\n"));
        QVERIFY(writeFile(folder() + "/2024/suffering.txt",
                          "Present Sufferings\r\nRom 8:18-39 and grace\r\n"));
        QVERIFY(writeFile(folder() + "/law.rtf",
                          "{\\rtf1\\ansi The Law\\par Romans 7:1-8:4, grace\\par}"));
        QVERIFY(writeFile(folder() + "/potter.txt", "The Potter\r\nRom 9:21\r\n"));
        app::frmSermonLibrary *window = openLibrary();
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Sermon Library"));
        QCOMPARE(menuItem(m_main, "mnuToolsSermonLibrary")->shortcut(),
                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));
        QCOMPARE(accessibleName(window->txtFindSermons), QStringLiteral("Find sermons"));
        QCOMPARE(accessibleName(window->tblSermons), QStringLiteral("Sermons"));
        QCOMPARE(accessibleName(window->prgIndexing), QStringLiteral("Indexing sermons"));
        QCOMPARE(window->cmdChangeFolder->text(), QStringLiteral("Change Folder..."));
        QCOMPARE(window->cmdOpen->text(), QStringLiteral("Open"));
        QCOMPARE(
            shownTitles(window),
            (QStringList { "All Things for Good", "Present Sufferings", "The Law", "The Potter" }));

        const struct
        {
            const char *typed;
            QStringList titles;
        } filters[] = {
            { "Romans 8", { "All Things for Good", "Present Sufferings", "The Law" } },
            { "Rom 8:28", { "All Things for Good", "Present Sufferings" } },
            { "Romans 9", { "The Potter" } },
            { "grace", { "Present Sufferings", "The Law" } },
            { "", { "All Things for Good", "Present Sufferings", "The Law", "The Potter" } },
        };
        for (const auto &filter : filters) {
            window->txtFindSermons->setText(QString::fromUtf8(filter.typed));
            QCOMPARE(shownTitles(window), filter.titles);
        }
        // Sorted by main text, in Bible order.
        window->tblSermons->sortByColumn(library::SermonTable::MainText, Qt::AscendingOrder);
        QCOMPARE(shownTitles(window).constFirst(), QStringLiteral("The Law"));

        // Opening asks to save the sermon being written first, as Open does.
        textView(m_main, "RichTextBox1")->setText(QStringLiteral("unsaved words"));
        window->tblSermons->setCurrentIndex(window->tblSermons->model()->index(0, 0));
        dialogs().expectMessage("Save changes to text?", 35, "Text has changed",
                                platform::vbCancel);
        window->cmdOpen->click();
        QCOMPARE(textView(m_main, "RichTextBox1")->text(), QStringLiteral("unsaved words"));
        dialogs().expectMessage("Save changes to text?", 35, "Text has changed", platform::vbNo);
        window->cmdOpen->click();
        QVERIFY(textView(m_main, "RichTextBox1")->text().startsWith(QStringLiteral("The Law")));
        QCOMPARE(QFileInfo(m_main->document().fileName()).fileName(), QStringLiteral("law.rtf"));
        verifyDialogs();
    }

    void changeFolderIsRemembered()
    {
        QTemporaryDir other;
        QVERIFY(writeFile(other.filePath("elsewhere.txt"), "Elsewhere\r\n"));
        app::frmSermonLibrary *window = openLibrary();
        QVERIFY(window);
        QVERIFY(QFileInfo(folder()).isDir()); // made when first needed
        QCOMPARE(shownTitles(window), QStringList());
        dialogs().expectFolder(other.path());
        window->cmdChangeFolder->click();
        QSignalSpy updated(window->indexer(), &library::FolderIndexer::updated);
        QVERIFY(updated.wait(20000));
        QCOMPARE(shownTitles(window), QStringList { "Elsewhere" });
        QCOMPARE(m_desktop->settings.readSetting("Vesperline", "Library", "Folder", {}),
                 other.path());
        verifyDialogs();
    }

    void searchAllHasYourSermons()
    {
        QVERIFY(
            writeFile(folder() + "/shepherd.txt", "The Good Shepherd\r\nJohn 10:11 shepherd\r\n"));
        QVERIFY(openLibrary());
        menuItem(m_main, "mnuToolsSearchAll")->trigger();
        app::frmSearchAll *search = m_main->searchAllWindow();
        search->txtSearchFor->setText(QStringLiteral("shepherd"));
        QListWidgetItem *heading = nullptr;
        for (int row = 0; row < search->lstResults->count(); ++row)
            if (search->lstResults->item(row)->text() == QStringLiteral("Your sermons (1)"))
                heading = search->lstResults->item(row);
        QVERIFY(heading);
        QListWidgetItem *hit = search->lstResults->item(search->lstResults->row(heading) + 1);
        QVERIFY(hit->text().startsWith(QStringLiteral("The Good Shepherd")));
        search->lstResults_Activated(hit);
        QCOMPARE(QFileInfo(m_main->document().fileName()).fileName(),
                 QStringLiteral("shepherd.txt"));
        verifyDialogs();
    }

    // File > Sermon Details on an untitled sermon offers to save it into the library, then
    // keeps what the dialog says in the library's file.
    void detailsOfANewSermon()
    {
        // Another sermon of the library, never indexed, preached at the same place.
        QVERIFY(writeFile(folder() + "/anchor.txt", "Anchor of the Soul\r\nHebrews 6:19-20\r\n"));
        QVERIFY(library::LibraryHistory::change(folder(), [](library::LibraryHistory &history) {
                    library::SermonRecord anchor;
                    anchor.path = QStringLiteral("anchor.txt");
                    anchor.preached = { { QDate(2025, 1, 5), QStringLiteral("Grace Chapel"), {} } };
                    history.put(anchor);
                }).isEmpty());
        textView(m_main, "RichTextBox1")
            ->setText(QStringLiteral("Hope Anchored\nHebrews 6:19 is our text."));
        dialogs().expectMessage(
            QStringLiteral("Sermon details are kept for the sermons of your library folder (%1). "
                           "Save this sermon there?")
                .arg(QDir::toNativeSeparators(folder())),
            kQuestion, "Sermon Details", platform::vbYes);
        dialogs().expectMessage("You preached on Hebrews 6:19-20 at Grace Chapel on 5 January "
                                "2025 (\"Anchor of the Soul\").\rAdd this occasion all the same?",
                                kQuestion, "Sermon Details", platform::vbYes);
        whileModal([&] { menuItem(m_main, "mnuFileSermonDetails")->trigger(); },
                   [&](QDialog &dialog) {
                       auto *details = qobject_cast<app::frmSermonDetails *>(&dialog);
                       QVERIFY(details);
                       QCOMPARE(details->windowTitle(), QStringLiteral("Sermon Details"));
                       QCOMPARE(details->txtTitle->text(), QStringLiteral("Hope Anchored"));
                       QCOMPARE(details->txtMainText->text(), QStringLiteral("Hebrews 6:19"));
                       details->txtSeries->setText(QStringLiteral("Hebrews"));
                       details->dtpDate->setDate(QDate(2025, 3, 12));
                       details->txtPlace->setText(QStringLiteral("Grace Chapel"));
                       details->cmdAdd->click();
                       details->buttons->button(QDialogButtonBox::Ok)->click();
                   });
        const QString saved = folder() + QStringLiteral("/Hope Anchored.txt");
        QCOMPARE(m_main->document().fileName(), saved);
        QVERIFY(QFile::exists(saved));
        const library::LibraryHistory::Read read = library::LibraryHistory::read(folder());
        const library::SermonRecord *record =
            read.history.find(QStringLiteral("Hope Anchored.txt"));
        QVERIFY(record);
        QCOMPARE(record->series, QStringLiteral("Hebrews"));
        QVERIFY(record->title.isEmpty()); // follows the file's first line
        QCOMPARE(record->preached.size(), 1);
        QCOMPARE(record->preached.constFirst().place, QStringLiteral("Grace Chapel"));
        verifyDialogs();
    }

    void repreachWarningBeforeKeeping()
    {
        const QList<library::PreachedSermon> others {
            { QStringLiteral("All Things for Good"),
              QStringLiteral("Romans 8:28"),
              { { QDate(2025, 3, 12), QStringLiteral("Grace Chapel"), {} } } },
        };
        library::SermonRecord record;
        record.path = QStringLiteral("new.txt");
        app::frmSermonDetails details(m_main, dialogs(), record, QStringLiteral("Called"),
                                      QStringLiteral("Romans 8:28-30"), others);
        const QString warning = QStringLiteral(
            "You preached on Romans 8:28 at Grace Chapel on 12 March 2025 (\"All Things for "
            "Good\").\rAdd this occasion all the same?");
        details.dtpDate->setDate(QDate(2026, 2, 1));
        details.txtPlace->setText(QStringLiteral("Grace Chapel"));
        dialogs().expectMessage(warning, kQuestion, "Sermon Details", platform::vbNo);
        details.cmdAdd->click();
        QCOMPARE(details.record().preached.size(), 0);
        dialogs().expectMessage(warning, kQuestion, "Sermon Details", platform::vbYes);
        details.cmdAdd->click();
        QCOMPARE(details.record().preached.size(), 1);
        // Elsewhere, nothing to say.
        details.txtPlace->setText(QStringLiteral("Zion Hall"));
        details.cmdAdd->click();
        QCOMPARE(details.record().preached.size(), 2);
        details.lstPreached->setCurrentCell(0, 0);
        details.cmdRemove->click();
        QCOMPARE(details.record().preached.size(), 1);
        QCOMPARE(details.record().mainText, QString()); // as the file says
        verifyDialogs();
    }

    // Another program writes the open sermon's file.
    void changedOnDiskWithoutEdits()
    {
        const QString path = folder() + QStringLiteral("/open.txt");
        QVERIFY(writeFile(path, "First version\r\n"));
        dialogs().expectOpen(path);
        m_main->mnuFileOpen_Click();
        QSignalSpy changed(&m_main->diskVersion(), &editor::DiskVersion::changedOnDisk);
        dialogs().expectMessage("open.txt was changed by another program. Open the new version?",
                                kQuestion, QString(), platform::vbNo);
        QVERIFY(replaceFile(path, "Second version\r\n"));
        QTRY_VERIFY_WITH_TIMEOUT(!dialogs().shown().isEmpty()
                                     && dialogs().shown().constLast().contains("Open the new"),
                                 5000);
        QCOMPARE(textView(m_main, "RichTextBox1")->text(), QStringLiteral("First version\r\n"));
        // Asked once for that version; a further version is offered again.
        m_main->Document_ChangedOnDisk();
        dialogs().expectMessage("open.txt was changed by another program. Open the new version?",
                                kQuestion, QString(), platform::vbYes);
        QVERIFY(replaceFile(path, "Third version\r\n"));
        QTRY_COMPARE_WITH_TIMEOUT(textView(m_main, "RichTextBox1")->text(),
                                  QStringLiteral("Third version\r\n"), 5000);
        QVERIFY(!m_main->document().isChanged());
        verifyDialogs();
    }

    void changedOnDiskWithUnsavedEdits_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("Yes writes over it") << int(platform::vbYes);
        QTest::newRow("No saves under another name") << int(platform::vbNo);
        QTest::newRow("dismissed does nothing") << int(platform::vbCancel);
    }
    void changedOnDiskWithUnsavedEdits()
    {
        QFETCH(int, answer);
        const QString path = folder() + QStringLiteral("/synced.txt");
        const QString other = folder() + QStringLiteral("/synced mine.txt");
        QVERIFY(writeFile(path, "Opened\r\n"));
        dialogs().expectOpen(path);
        m_main->mnuFileOpen_Click();
        textView(m_main, "RichTextBox1")->setText(QStringLiteral("My edits"));
        QVERIFY(m_main->document().isChanged());
        // The sync service brings another machine's version while the edits are unsaved:
        // nothing is asked until Save.
        QVERIFY(replaceFile(path, "From the other machine\r\n"));
        QSignalSpy changed(&m_main->diskVersion(), &editor::DiskVersion::changedOnDisk);
        QVERIFY(changed.wait(5000));
        dialogs().expectMessage("synced.txt was changed by another program since you opened it. "
                                "Replace it with your version?",
                                kQuestion, QString(), answer);
        if (answer == platform::vbNo)
            dialogs().expectSave(other);
        m_main->mnuSaveFile_Click();
        if (answer == platform::vbYes) {
            QCOMPARE(readAll(path), QByteArray("My edits\r\n"));
            QVERIFY(!m_main->document().isChanged());
        } else {
            QCOMPARE(readAll(path), QByteArray("From the other machine\r\n"));
        }
        if (answer == platform::vbNo) {
            QCOMPARE(readAll(other), QByteArray("My edits\r\n"));
            QCOMPARE(m_main->document().fileName(), other);
        }
        if (answer == platform::vbCancel)
            QVERIFY(m_main->document().isChanged());
        // Once written, the next Save asks nothing.
        textView(m_main, "RichTextBox1")->setText(QStringLiteral("More"));
        if (answer != platform::vbCancel)
            m_main->mnuSaveFile_Click();
        verifyDialogs();
    }

    void sameBytesWrittenAgainIsNoChange()
    {
        const QString path = folder() + QStringLiteral("/same.txt");
        QVERIFY(writeFile(path, "Same\r\n"));
        dialogs().expectOpen(path);
        m_main->mnuFileOpen_Click();
        textView(m_main, "RichTextBox1")->setText(QStringLiteral("Edited"));
        QVERIFY(replaceFile(path, "Same\r\n"));
        QVERIFY(!m_main->diskVersion().changedSince());
        m_main->mnuSaveFile_Click();
        QCOMPARE(readAll(path), QByteArray("Edited\r\n"));
        verifyDialogs();
    }
};

QTEST_MAIN(tst_SermonLibrary)
#include "tst_sermonlibrary.moc"
