#include "Fakes.h"
#include "MainWindowTest.h"
#include "MessageBoxDriver.h"
#include "WindowControls.h"
#include "app/NumberText.h"
#include "app/Windows.h"
#include "app/frmMain.h"
#include "app/frmSplash.h"
#include "editor/RichTextBox.h"
#include "editor/TextFileFormat.h"
#include "platform/QtDialogs.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

using testing::textView;

namespace {

const QString kFilter = QStringLiteral("Text files (*.txt )|*.txt|Batch files (*.bat) | *.bat|INI "
                                       "FILES (*ini) | *ini|All Files (*.*)| *.*"
                                       "|Rich Text Format (*.rtf)|*.rtf");
const QString kExitQuestion = QStringLiteral("Would you like to save your changes?");

// A loaded window that notes when it is unloaded and what the settings held then.
class RecordingWindow : public QWidget
{
public:
    RecordingWindow(app::Windows &windows, QString name, QStringList &log)
        : m_windows(windows)
        , m_name(std::move(name))
        , m_log(log)
    {
        m_windows.forms().loaded(this);
    }

protected:
    void closeEvent(QCloseEvent *event) override
    {
        m_log << m_name;
        event->accept();
        m_windows.forms().unloaded(this);
    }

private:
    app::Windows &m_windows;
    QString m_name;
    QStringList &m_log;
};

// Records every size the window takes.
class SizeLog : public QObject
{
public:
    explicit SizeLog(QWidget &window) { window.installEventFilter(this); }
    QList<QSize> sizes;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            sizes << static_cast<QResizeEvent *>(event)->size();
        return false;
    }
};

QStringList settingKeys(const testing::FakeSettingsStore &settings)
{
    QStringList keys;
    for (const auto &entry : settings.entries)
        keys << entry.appName + QLatin1Char('/') + entry.section + QLatin1Char('/') + entry.key;
    return keys;
}

double settingValue(const testing::FakeSettingsStore &settings, const QString &key)
{
    for (const auto &entry : settings.entries)
        if (entry.key == key)
            return entry.value.toDouble();
    return qQNaN();
}

} // namespace

// The main window from loading to the end of the program: placement, the settings written
// on unload, Exit and the animated close.
class TestWindowLife : public testing::MainWindowTest
{
    Q_OBJECT

    testing::ScriptedDialogs &dialogs() { return m_desktop->dialogs; }
    void verifyPrompts()
    {
        QVERIFY2(dialogs().verify(), qPrintable(dialogs().failures().join(QLatin1Char('\n'))));
    }
    void edit()
    {
        QTest::keyClicks(textView(m_main, "RichTextBox1"), QStringLiteral("Amen"));
        QVERIFY(m_main->document().isChanged());
    }

private Q_SLOTS:
    void init() { openMainWindow(1024, 768); }

    void cleanup() { closeMainWindow(); }

    void loadCentresTheNormalRectangleAndPreparesTheDocument()
    {
        QVERIFY(m_main->isVisible());
        QVERIFY(m_main->isMaximized());
        const QRect normal = m_main->normalGeometry();
        // Top = 768 / 2 - height / 2, Left = 1024 / 2 - width / 2 (in pixels here: 15 twips each).
        QCOMPARE(normal.top(), qRound(384 - normal.height() / 2.0));
        QCOMPARE(normal.left(), qRound(512 - normal.width() / 2.0));
        QCOMPARE(m_main->commonDialog().Filter, kFilter);
        QVERIFY(m_main->windowTitle().isEmpty());
        QVERIFY(!m_main->document().isChanged());
        // The first edit counts: the one-shot flag was spent while the window loaded.
        QTest::keyClick(textView(m_main, "RichTextBox1"), Qt::Key_A);
        QVERIFY(m_main->document().isChanged());
    }

    void unloadWritesTheGeometryUnlessMinimised_data()
    {
        QTest::addColumn<Qt::WindowState>("state");
        QTest::newRow("maximised") << Qt::WindowMaximized;
        QTest::newRow("normal") << Qt::WindowNoState;
        QTest::newRow("minimised") << Qt::WindowMinimized;
    }

    void unloadWritesTheGeometryUnlessMinimised()
    {
        QFETCH(Qt::WindowState, state);
        m_main->setWindowState(state);
        if (state == Qt::WindowNoState) {
            m_main->move(100, 50);
            m_main->resize(600, 400);
        }
        QTRY_COMPARE(m_main->windowState(), state);
        const QRect outer = m_main->frameGeometry();
        m_main->close();
        QCOMPARE(m_desktop->system.ends, 1);
        if (state == Qt::WindowMinimized) {
            QVERIFY(m_desktop->settings.entries.isEmpty());
            return;
        }
        QCOMPARE(
            settingKeys(m_desktop->settings),
            QStringList({ "Vesperline/Settings/MainLeft", "Vesperline/Settings/MainTop",
                          "Vesperline/Settings/MainWidth", "Vesperline/Settings/MainHeight" }));
        QStringList values;
        for (const auto &entry : m_desktop->settings.entries)
            values << entry.value;
        QCOMPARE(values,
                 QStringList({ app::shortestSingleText(outer.left() * 15.0f),
                               app::shortestSingleText(outer.top() * 15.0f),
                               app::shortestSingleText(outer.width() * 15.0f),
                               app::shortestSingleText(outer.height() * 15.0f) }));
        if (state == Qt::WindowNoState)
            QCOMPARE(values.mid(0, 2), QStringList({ "1500", "750" }));
    }

    void unloadClosesTheOtherWindowsFromTheLastDownFirst()
    {
        QStringList log;
        m_windows->splash().hide();
        RecordingWindow first(*m_windows, QStringLiteral("first"), log);
        RecordingWindow second(*m_windows, QStringLiteral("second"), log);
        m_main->close();
        QCOMPARE(log, QStringList({ QStringLiteral("second"), QStringLiteral("first") }));
        QVERIFY(!m_windows->forms().contains(&first));
        QCOMPARE(m_windows->forms().count(), 0);
        QTRY_VERIFY(!m_windows->isSplashLoaded());
        QCOMPARE(m_desktop->settings.entries.size(), 4);
        QCOMPARE(m_desktop->system.ends, 1);
    }

    void closingWithUnsavedEditsAsksFirst_data()
    {
        QTest::addColumn<QStringList>("answers"); // ask:Yes|No|Cancel, save:name ("" = Cancel)
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QByteArray>("saved"); // what sermon.txt holds afterwards, empty = absent
        QTest::newRow("Cancel keeps the window")
            << QStringList { "ask:Cancel" } << false << QByteArray();
        QTest::newRow("No closes without saving")
            << QStringList { "ask:No" } << true << QByteArray();
        QTest::newRow("Yes saves, then closes")
            << QStringList { "ask:Yes", "save:sermon.txt" } << true << QByteArray("Amen\r\n");
        QTest::newRow("Yes, Save cancelled keeps the window")
            << QStringList { "ask:Yes", "save:" } << false << QByteArray();
    }

    void closingWithUnsavedEditsAsksFirst()
    {
        QFETCH(QStringList, answers);
        QFETCH(bool, closes);
        QFETCH(QByteArray, saved);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("sermon.txt"));
        edit();
        for (const QString &answer : answers) {
            const QString value = answer.section(QLatin1Char(':'), 1);
            if (answer.startsWith(QLatin1String("ask:")))
                dialogs().expectMessage(QStringLiteral("Save changes to text?"), 35,
                                        QStringLiteral("Text has changed"),
                                        value == QLatin1String("Yes")      ? platform::vbYes
                                            : value == QLatin1String("No") ? platform::vbNo
                                                                           : platform::vbCancel);
            else
                dialogs().expectSave(value.isEmpty() ? QString() : file);
        }
        m_main->close();
        verifyPrompts();
        QCOMPARE(m_desktop->system.ends, closes ? 1 : 0);
        QCOMPARE(m_desktop->settings.entries.size(), closes ? 4 : 0);
        if (!closes) {
            QVERIFY(m_main && m_main->isVisible());
            QVERIFY(m_main->document().isChanged());
        }
        QFile written(file);
        QCOMPARE(written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray(), saved);
    }

    // Each question that stands between the user and the loss of the sermon, answered by Esc
    // or the box's close button on the real message box: the command is cancelled.
    void dismissedQuestionKeepsTheSermon_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<testing::Dismissal>("how");
        for (const char *command : { "Exit", "New", "Open", "close window" }) {
            QTest::addRow("%s, Esc", command)
                << QString::fromLatin1(command) << testing::Dismissal::EscapeKey;
            QTest::addRow("%s, close button", command)
                << QString::fromLatin1(command) << testing::Dismissal::CloseButton;
        }
    }

    void dismissedQuestionKeepsTheSermon()
    {
        QFETCH(QString, command);
        QFETCH(testing::Dismissal, how);
        closeMainWindow();
        platform::QtDialogs realDialogs;
        openMainWindowWithDialogs(realDialogs);
        edit();
        QString asked;
        testing::onNextMessageBox(this, [&](QMessageBox &box) {
            asked = box.text();
            testing::dismiss(box, how);
        });
        if (command == QLatin1String("Exit"))
            m_main->mnuFileExit_Click();
        else if (command == QLatin1String("New"))
            m_main->mnuFileNew_Click();
        else if (command == QLatin1String("Open"))
            m_main->mnuFileOpen_Click();
        else
            m_main->close();
        QCOMPARE(asked,
                 command == QLatin1String("Exit")
                     ? QStringLiteral("Would you like to save your changes?")
                     : QStringLiteral("Save changes to text?"));
        QVERIFY(m_main && m_main->isVisible());
        QCOMPARE(textView(m_main, "RichTextBox1")->text(), QStringLiteral("Amen"));
        QVERIFY(m_main->document().isChanged());
        QCOMPARE(m_desktop->system.ends, 0);
        QVERIFY(m_desktop->settings.entries.isEmpty());
    }

    void exitWithoutEditsShrinksHeightThenWidthAndEnds()
    {
        const SizeLog log(*m_main);
        m_main->mnuFileExit_Click();
        verifyPrompts();
        QCOMPARE(m_desktop->system.ends, 2); // the last window's unload, then Exit's own end
        QVERIFY(m_desktop->system.eventPasses > 2);
        QVERIFY(settingValue(m_desktop->settings, QStringLiteral("MainHeight")) <= 405);
        QVERIFY(settingValue(m_desktop->settings, QStringLiteral("MainWidth")) <= 1680);
        QVERIFY(settingValue(m_desktop->settings, QStringLiteral("MainHeight")) > 405 - 200);
        QVERIFY(settingValue(m_desktop->settings, QStringLiteral("MainWidth")) > 1680 - 200);

        // After the restore: first only the height falls, then only the width.
        const QList<QSize> &sizes = log.sizes;
        qsizetype turn = 1;
        while (turn < sizes.size() && sizes[turn].width() == sizes[turn - 1].width())
            ++turn;
        QVERIFY2(turn > 3, "the height phase comes first");
        for (qsizetype i = 2; i < turn; ++i)
            QVERIFY(sizes[i].height() < sizes[i - 1].height());
        QVERIFY(sizes[turn - 1].height() * 15 <= 405);
        for (qsizetype i = turn; i < sizes.size(); ++i) {
            QCOMPARE(sizes[i].height(), sizes[turn - 1].height());
            QVERIFY(sizes[i].width() < sizes[i - 1].width());
        }
        QTRY_VERIFY(!m_main);
    }

    void exitStepsAreSpeedTimesTenAndKeepTheCentre()
    {
        m_main->setWindowState(Qt::WindowNoState);
        m_main->setGeometry(200, 100, 400, 300);
        QTRY_COMPARE(m_main->geometry(), QRect(200, 100, 400, 300));
        const QRect start = m_main->frameGeometry();
        const int smallestHeight = m_main->minimumSizeHint().height();
        const SizeLog log(*m_main);
        m_main->mnuFileExit_Click();

        // Each step takes 200 twips off, 13 or 14 pixels at 15 twips each (the window's
        // smallest height may cut the last height step short).
        const QList<QSize> &sizes = log.sizes;
        QSize previous(400, 300);
        int heightSteps = 0, widthSteps = 0;
        for (const QSize &size : sizes) {
            const int dh = previous.height() - size.height(), dw = previous.width() - size.width();
            if (dw == 0) {
                ++heightSteps;
                if (size.height() > smallestHeight)
                    QVERIFY2(dh == 13 || dh == 14, qPrintable(QString::number(dh)));
            } else {
                ++widthSteps;
                QCOMPARE(dh, 0);
                QVERIFY2(dw == 13 || dw == 14, qPrintable(QString::number(dw)));
            }
            previous = size;
        }
        QVERIFY(heightSteps >= 20 && widthSteps >= 20);
        const double height = settingValue(m_desktop->settings, QStringLiteral("MainHeight"));
        const double width = settingValue(m_desktop->settings, QStringLiteral("MainWidth"));
        QVERIFY(height <= 405 && width <= 1680 && width > 1680 - 215);
        // The centre stays put, to within the pixel rounding of the steps.
        const double centreX =
            settingValue(m_desktop->settings, QStringLiteral("MainLeft")) + width / 2;
        const double centreY =
            settingValue(m_desktop->settings, QStringLiteral("MainTop")) + height / 2;
        QVERIFY2(qAbs(centreX - start.center().x() * 15) <= 15 * 15,
                 qPrintable(QString::number(centreX)));
        QVERIFY2(qAbs(centreY - start.center().y() * 15) <= 15 * 15,
                 qPrintable(QString::number(centreY)));
    }

    void exitWithEditsAnsweredNoSavesNothing()
    {
        edit();
        dialogs().expectMessage(kExitQuestion, 4, QString(), platform::vbNo);
        m_main->mnuFileExit_Click();
        verifyPrompts();
        QCOMPARE(m_desktop->system.ends, 2);
        QVERIFY(settingValue(m_desktop->settings, QStringLiteral("MainHeight")) <= 405);
    }

    void exitYesThenCancelKeepsTheWindowAsItWas()
    {
        edit();
        const QRect before = m_main->frameGeometry();
        dialogs().expectMessage(kExitQuestion, 4, QString(), platform::vbYes);
        dialogs().expectSave(QString());
        m_main->mnuFileExit_Click();
        verifyPrompts();
        QCOMPARE(m_desktop->system.ends, 0);
        QVERIFY(m_main->isVisible() && m_main->isMaximized());
        QCOMPARE(m_main->frameGeometry(), before);
        QVERIFY(m_main->document().isChanged());
        QVERIFY(m_desktop->settings.entries.isEmpty());
        // The file commands still get a cancel as an empty name.
        dialogs().expectMessage(QStringLiteral("Save changes to text?"), 35,
                                QStringLiteral("Text has changed"), platform::vbNo);
        dialogs().expectOpen(QString());
        m_main->mnuFileOpen_Click();
        verifyPrompts();
        QVERIFY(m_main->document().isChanged());
    }

    void exitYesWritesRichTextEvenToATextFile()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("sermon.txt"));
        m_main->document().setFileName(dir.filePath(QStringLiteral("draft.txt")));
        m_main->setWindowTitle(QStringLiteral("Text Editor - draft"));
        edit();
        dialogs().expectMessage(kExitQuestion, 4, QString(), platform::vbYes);
        dialogs().expectSave(file);
        m_main->mnuFileExit_Click();
        verifyPrompts();
        QCOMPARE(m_main->document().fileName(), dir.filePath(QStringLiteral("draft.txt")));
        QCOMPARE(m_main->windowTitle(), QStringLiteral("Text Editor - draft"));
        QVERIFY(!m_main->document().isChanged());
        QCOMPARE(dialogs().lastFilter, kFilter);
        QCOMPARE(m_desktop->system.ends, 2);
        // The file holds the markup, whatever its name.
        const editor::TextFileRead read = editor::readTextFile(file);
        QVERIFY(read.text.startsWith(QLatin1String("{\\rtf1")));
        QVERIFY(read.text.contains(QLatin1String("Amen")));
    }

    void exitKeepsTheWindowWhenTheRichTextCannotBeWritten()
    {
        QTemporaryDir dir;
        edit();
        dialogs().expectMessage(kExitQuestion, 4, QString(), platform::vbYes);
        dialogs().expectSave(dir.path());
        dialogs().expectMessage(
            QStringLiteral("The sermon could not be saved to \"%1\":\rIt is a folder, not a file.")
                .arg(dir.path()),
            0, QString(), platform::vbOK);
        m_main->mnuFileExit_Click();
        verifyPrompts();
        QCOMPARE(m_desktop->system.ends, 0);
        QVERIFY(m_main->isVisible());
        QVERIFY(m_main->document().isChanged());
    }

    void coolCloseRefusesZeroSpeed()
    {
        dialogs().expectMessage(QStringLiteral("Speed cannot zero"), 0, QString(), platform::vbOK);
        const QRect before = m_main->frameGeometry();
        m_main->coolCloseForm(*m_main, 0);
        verifyPrompts();
        QVERIFY(m_main->isVisible());
        QCOMPARE(m_main->frameGeometry(), before);
        QCOMPARE(m_desktop->system.eventPasses, 0);
    }

    void coolCloseEndsWhenAStepNoLongerShrinks_data()
    {
        QTest::addColumn<int>("speed");
        QTest::addColumn<QSize>("minimum");
        QTest::newRow("window kept larger") << 20 << QSize(300, 200);
        QTest::newRow("negative speed") << -5 << QSize();
        QTest::newRow("product past 16 bits") << 4000 << QSize();
    }

    void coolCloseEndsWhenAStepNoLongerShrinks()
    {
        QFETCH(int, speed);
        QFETCH(QSize, minimum);
        QWidget window;
        if (minimum.isValid())
            window.setMinimumSize(minimum);
        window.setGeometry(100, 100, 500, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        m_main->coolCloseForm(window, qint16(speed));
        QVERIFY(!window.isVisible());
        QVERIFY(m_desktop->system.eventPasses < 60);
    }
};

QTEST_MAIN(TestWindowLife)
#include "tst_windowlife.moc"
