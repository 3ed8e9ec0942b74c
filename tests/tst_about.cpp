#include "Fakes.h"
#include "app/Windows.h"
#include "app/frmMain.h"
#include "info/KeyValue.h"
#include "info/Registry.h"
#include "info/SysInfoLauncher.h"
#include "info/frmAbout.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

const QString kTestKey = QStringLiteral("SOFTWARE\\Test");
const QString kUnavailable = QString::fromLatin1(info::kSysInfoUnavailable);

void writeHive(const QString &dataFolder, const QByteArray &content)
{
    QFile file(info::hivePathIn(dataFolder));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

QByteArray hexList(const QByteArray &bytes)
{
    QByteArrayList items;
    for (const char byte : bytes)
        items << QByteArray::number(uchar(byte), 16);
    return items.join(',');
}

// What the About box showed while it was up, seen from inside its modal loop.
struct AboutSeen
{
    bool found = false;
    QPoint position;
    QString caption, title, version;
    QWidget *owner = nullptr;
    bool modal = false;
    bool okHasFocus = false;
    bool okIsDefault = false;
};

} // namespace

class TestAbout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void getKeyValue_data()
    {
        QTest::addColumn<QByteArray>("values"); // the lines under [SOFTWARE\Test]
        QTest::addColumn<QString>("keyName");
        QTest::addColumn<QString>("valueName");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("keyVal"); // the caller passes "caller's"

        const QByteArray fullText(1024, 'x');
        QTest::newRow("text") << QByteArray("V = sz:/usr/bin/tool") << kTestKey << "V" << true
                              << "/usr/bin/tool";
        QTest::newRow("names ignore case")
            << QByteArray("Path = sz:/usr/bin/tool") << "software\\TEST"
            << "pATH" << true << "/usr/bin/tool";
        QTest::newRow("text with embedded NUL")
            << QByteArray("V = hex(1):41,42,00,43,44,00") << kTestKey << "V" << true << "AB";
        QTest::newRow("text stored without its NUL")
            << QByteArray("V = hex(1):41,42") << kTestKey << "V" << true << "AB";
        QTest::newRow("number 261")
            << QByteArray("V = dword:00000105") << kTestKey << "V" << true << "&h00000105";
        QTest::newRow("number, most significant byte first")
            << QByteArray("V = dword:a1b2c3d4") << kTestKey << "V" << true << "&hA1B2C3D4";
        QTest::newRow("expandable string keeps the caller's value")
            << QByteArray("V = expand_sz:%HOME%/tool") << kTestKey << "V" << true << "caller's";
        QTest::newRow("binary keeps the caller's value")
            << QByteArray("V = hex:01,02") << kTestKey << "V" << true << "caller's";
        QTest::newRow("missing key") << QByteArray("V = sz:x") << "SOFTWARE\\Other"
                                     << "V" << false << "";
        QTest::newRow("missing value") << QByteArray("V = sz:x") << kTestKey << "W" << false << "";
        QTest::newRow("1023 characters and the NUL fill the buffer")
            << "V = sz:" + QByteArray(1023, 'x') << kTestKey << "V" << true
            << QString(1023, QLatin1Char('x'));
        QTest::newRow("1024 characters and the NUL do not fit")
            << "V = sz:" + fullText << kTestKey << "V" << false << "";
    }

    void getKeyValue()
    {
        QFETCH(QByteArray, values);
        QFETCH(QString, keyName);
        QFETCH(QString, valueName);
        QFETCH(bool, found);
        QFETCH(QString, keyVal);

        QTemporaryDir dir;
        writeHive(dir.path(), "[SOFTWARE\\Test]\n" + values + "\n");
        info::Registry registry(info::hivePathIn(dir.path()));
        QString result = QStringLiteral("caller's");
        QCOMPARE(info::getKeyValue(registry, info::HKEY_LOCAL_MACHINE, keyName, valueName, result),
                 found);
        QCOMPARE(result, keyVal);
        QCOMPARE(registry.openKeyCount(), 0);
    }

    void textFillingTheBufferWithoutNulFails()
    {
        QTemporaryDir dir;
        writeHive(dir.path(),
                  "[SOFTWARE\\Test]\nV = hex(1):" + hexList(QByteArray(1024, 'x')) + "\n");
        info::Registry registry(info::hivePathIn(dir.path()));
        QString result = QStringLiteral("caller's");
        QVERIFY_THROWS_EXCEPTION(info::UnterminatedTextError,
                                 (void)info::getKeyValue(registry, info::HKEY_LOCAL_MACHINE,
                                                         kTestKey, QStringLiteral("V"), result));
        QCOMPARE(result, QStringLiteral("caller's"));
        QCOMPARE(registry.openKeyCount(), 0); // closed all the same
    }

    void registryKeepsWindowsRules()
    {
        QTemporaryDir dir;
        writeHive(dir.path(), "[SOFTWARE\\A\\B]\nV = sz:abc\n");
        info::Registry registry(info::hivePathIn(dir.path()));
        info::HKEY key = 0;

        // The hive is never written: write rights are refused, read rights granted. The
        // rights the value reader asks for are read rights only.
        QCOMPARE(
            registry.RegOpenKeyExA(info::HKEY_LOCAL_MACHINE, "SOFTWARE\\A\\B", 0, 0x2003F, &key),
            info::ERROR_ACCESS_DENIED);
        QCOMPARE(info::kKeyValueAccess & info::KEY_SET_VALUE, 0u);
        QCOMPARE(registry.RegOpenKeyExA(info::HKEY_LOCAL_MACHINE, "SOFTWARE\\A", 0,
                                        info::kKeyValueAccess, &key),
                 info::ERROR_SUCCESS); // a key on the way to a section exists
        info::HKEY sub = 0;
        QCOMPARE(registry.RegOpenKeyExA(key, "b", 0, info::KEY_READ, &sub), info::ERROR_SUCCESS);

        std::uint8_t small[3] = {};
        std::uint32_t size = sizeof small, type = 0;
        QCOMPARE(registry.RegQueryValueExA(sub, "V", nullptr, &type, small, &size),
                 info::ERROR_MORE_DATA);
        QCOMPARE(size, 4u); // "abc" and its NUL
        QCOMPARE(type, info::REG_SZ);

        QCOMPARE(registry.RegCloseKey(sub), info::ERROR_SUCCESS);
        QCOMPARE(registry.RegCloseKey(sub), info::ERROR_INVALID_HANDLE);
        QCOMPARE(registry.RegQueryValueExA(sub, "V", nullptr, &type, small, &size),
                 info::ERROR_INVALID_HANDLE);
        QCOMPARE(registry.RegCloseKey(key), info::ERROR_SUCCESS);

        info::Registry withoutHive(dir.filePath(QStringLiteral("none.ini")));
        QCOMPARE(withoutHive.RegOpenKeyExA(info::HKEY_LOCAL_MACHINE, "SOFTWARE", 0, info::KEY_READ,
                                           &key),
                 info::ERROR_FILE_NOT_FOUND);
    }

    void systemInfo_data()
    {
        QTest::addColumn<QByteArray>("hive");
        QTest::addColumn<QStringList>("files"); // exist and can be started
        QTest::addColumn<QStringList>("started"); // what the launcher was asked to start
        QTest::addColumn<bool>("unavailable"); // the message was shown

        const QByteArray first =
            "[SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\nPATH = sz:/opt/si/tool\n";
        const QByteArray second =
            "[SOFTWARE\\Microsoft\\Shared Tools Location]\nMSINFO = sz:/opt/si\n";
        const QString inFolder = QStringLiteral("/opt/si/MSINFO32.EXE");

        QTest::newRow("first entry")
            << first << QStringList { "/opt/si/tool" } << QStringList { "/opt/si/tool" } << false;
        QTest::newRow("first entry wins over the second")
            << first + second << QStringList { "/opt/si/tool", inFolder }
            << QStringList { "/opt/si/tool" } << false;
        QTest::newRow("first entry names a missing file; the second is not asked")
            << first + second << QStringList { inFolder } << QStringList { "/opt/si/tool" } << true;
        QTest::newRow("second entry with the tool")
            << second << QStringList { inFolder } << QStringList { inFolder } << false;
        QTest::newRow("second entry without the tool")
            << second << QStringList {} << QStringList {} << true;
        QTest::newRow("neither entry") << QByteArray("[SOFTWARE\\Other]\nPATH = sz:/opt/si/tool\n")
                                       << QStringList { "/opt/si/tool" } << QStringList {} << true;
        QTest::newRow("no hive") << QByteArray() << QStringList {} << QStringList {} << true;
        QTest::newRow("expandable path counts as found, empty")
            << QByteArray(
                   "[SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\nPATH = expand_sz:/opt/si/tool\n")
                + second
            << QStringList { "/opt/si/tool", inFolder } << QStringList { "" } << true;
        QTest::newRow("path filling the buffer without NUL")
            << "[SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\nPATH = hex(1):"
                + hexList(QByteArray(1024, 'x')) + "\n" + second
            << QStringList { inFolder } << QStringList {} << true;
    }

    void systemInfo()
    {
        QFETCH(QByteArray, hive);
        QFETCH(QStringList, files);
        QFETCH(QStringList, started);
        QFETCH(bool, unavailable);

        testing::TestDesktop desktop;
        if (!hive.isEmpty())
            writeHive(desktop.dataDir.path(), hive);
        for (const QString &file : files) {
            desktop.launcher.files << file;
            desktop.launcher.startable << file;
        }
        if (unavailable)
            desktop.dialogs.expectMessage(kUnavailable, 0, QString(), platform::vbOK);

        info::frmAbout about(desktop.services, nullptr);
        about.show();
        QTest::mouseClick(about.cmdSysInfo, Qt::LeftButton);

        QCOMPARE(desktop.launcher.started, started);
        QVERIFY2(desktop.dialogs.verify(), qPrintable(desktop.dialogs.failures().join('\n')));
    }

    void builtHiveNamesAnInstalledTool()
    {
        // The build writes the hive; when it found a tool, the About box would start it.
        const QString hive = QStringLiteral(VESPERLINE_BUILT_HIVE);
        QVERIFY2(QFile::exists(hive), qPrintable(hive));
        info::Registry registry(hive);
        QString path;
        if (!info::getKeyValue(registry, info::HKEY_LOCAL_MACHINE,
                               QString::fromLatin1(info::kToolPathKey),
                               QString::fromLatin1(info::kToolPathValue), path))
            QSKIP("no system information program was found when the hive was written");
        QVERIFY2(QFileInfo(path).isExecutable(), qPrintable(path));
    }

    void aboutIsCentredAndFreshEachTime()
    {
        testing::TestDesktop desktop(1024, 768);
        app::Windows windows(desktop.services);
        app::frmMain &main = windows.main();
        main.showNormal();
        main.move(10, 10);

        enum Closer { Enter, Escape, CloseControl };
        for (const Closer closer : { Enter, Escape, CloseControl }) {
            AboutSeen seen;
            QPointer<info::frmAbout> shown;
            QTimer::singleShot(0, &main, [&] {
                auto *about = qobject_cast<info::frmAbout *>(QApplication::activeModalWidget());
                if (!about)
                    return;
                shown = about;
                seen = { true,
                         about->pos(),
                         about->windowTitle(),
                         about->lblTitle->text(),
                         about->lblVersion->text(),
                         about->parentWidget(),
                         about->isModal(),
                         about->focusWidget() == about->cmdOK,
                         about->cmdOK->isDefault() };
                // Spoil the labels: the next About must fill them again.
                about->lblTitle->clear();
                about->lblVersion->clear();
                QWidget *focus = about->focusWidget() ? about->focusWidget() : about;
                if (closer == Enter)
                    QTest::keyClick(focus, Qt::Key_Return);
                else if (closer == Escape)
                    QTest::keyClick(focus, Qt::Key_Escape);
                else
                    about->close();
            });
            // Should the box fail to close, end its loop rather than hang.
            QTimer::singleShot(5000, &main, [] {
                if (auto *modal = QApplication::activeModalWidget())
                    modal->hide();
            });
            main.mnuHelpAbout_Click(); // returns when the box has closed

            QVERIFY(seen.found);
            // From the outer size (a 2-pixel frame on each side on the test platform):
            // Top = 11520 / 2 - (4620 + 60) / 2 twips, Left = 15360 / 2 - (5865 + 60) / 2 twips.
            QCOMPARE(seen.position, QPoint(315, 228));
            QCOMPARE(seen.caption, QStringLiteral("Vesperline"));
            QCOMPARE(seen.title, QStringLiteral("Vesperline"));
            QCOMPARE(seen.version, QStringLiteral("Version 1.0.0"));
            QCOMPARE(seen.owner, &main);
            QVERIFY(seen.modal);
            QVERIFY(seen.okHasFocus);
            QVERIFY(seen.okIsDefault);
            QTRY_VERIFY(shown.isNull()); // unloaded
        }
        QVERIFY2(desktop.dialogs.verify(), qPrintable(desktop.dialogs.failures().join('\n')));
        QCOMPARE(desktop.launcher.started, QStringList());
    }

    void aboutLooksAsDesigned()
    {
        testing::TestDesktop desktop;
        info::frmAbout about(desktop.services, nullptr);
        QCOMPARE(about.size(), QSize(391, 308));
        QVERIFY(
            !(about.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(about.picIcon->pixmap().size(), QSize(62, 99));
        QCOMPARE(about.picIcon->geometry(), QRect(16, 16, 66, 103));
        QCOMPARE(about.picIcon->accessibleName(), QStringLiteral("Wooden cross"));
        QCOMPARE(about.lblDescription->text(),
                 QStringLiteral("The Vesperline software was designed to help Ministers develop "
                                "sermons, teach Sunday School,  or direct bible study by providing "
                                "a massive amount of material that is a simple cut and paste "
                                "away.   "));
        QCOMPARE(about.cmdOK->text(), QStringLiteral("OK"));
        QCOMPARE(about.cmdSysInfo->text(), QStringLiteral("&System Info..."));
        QCOMPARE(about.cmdOK->nextInFocusChain(), about.cmdSysInfo);
    }
};

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
