#include "ScriptedDialogs.h"
#include "platform/CommonDialog.h"
#include "platform/DataFolder.h"
#include "platform/QtDialogs.h"

#include <QTest>

class TestPlatform : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void vbFilterBecomesNameFilters()
    {
        const QString filter =
            QStringLiteral("Text files (*.txt )|*.txt|Batch files (*.bat) | *.bat"
                           "|INI FILES (*ini) | *ini|All Files (*.*)| *.*");
        QCOMPARE(platform::nameFiltersFromVbFilter(filter),
                 QStringList(
                     { QStringLiteral("Text files (*.txt)"), QStringLiteral("Batch files (*.bat)"),
                       QStringLiteral("INI FILES (*ini)"), QStringLiteral("All Files (*)") }));
        QCOMPARE(platform::nameFiltersFromVbFilter(QStringLiteral("Sermons|*.txt;*.text")),
                 QStringList({ QStringLiteral("Sermons (*.txt *.text)") }));
    }

    void bareCarriageReturnIsALineBreak()
    {
        QCOMPARE(platform::messageTextForDisplay(QStringLiteral("End of Document\rText Not Found")),
                 QStringLiteral("End of Document\nText Not Found"));
    }

    void fixedPathsMapIntoTheDataFolder_data()
    {
        QTest::addColumn<QString>("fixed");
        QTest::addColumn<QString>("mapped");
        QTest::newRow("bible") << "C:\\Program Files\\vesperline\\bible.mdb"
                               << "/data/bible.mdb";
        QTest::newRow("case of the folder") << "c:\\program files\\Vesperline\\joke.mdb"
                                            << "/data/joke.mdb";
        QTest::newRow("another folder") << "C:\\Windows\\bible.mdb"
                                        << "";
        QTest::newRow("climbing out") << "C:\\Program Files\\vesperline\\..\\x.mdb"
                                      << "";
        QTest::newRow("a sub-folder") << "C:\\Program Files\\vesperline\\a/b.mdb"
                                      << "";
        QTest::newRow("the folder itself") << "C:\\Program Files\\vesperline\\"
                                           << "";
    }

    void fixedPathsMapIntoTheDataFolder()
    {
        QFETCH(QString, fixed);
        QFETCH(QString, mapped);
        QCOMPARE(platform::mapFixedPath(fixed, QStringLiteral("/data")), mapped);
    }

    void commonDialogCancel()
    {
        testing::ScriptedDialogs dialogs;
        platform::CommonDialog dialog(dialogs);
        dialog.Filter = QStringLiteral("All|*.*");
        dialog.FileName = QStringLiteral("old");

        dialogs.expectSave(QString());
        dialog.ShowSave();
        QCOMPARE(dialog.FileName, QString());

        dialog.CancelError = true;
        dialogs.expectOpen(QString());
        QVERIFY_THROWS_EXCEPTION(platform::CancelError, dialog.ShowOpen());

        dialogs.expectFont(std::nullopt);
        QVERIFY_THROWS_EXCEPTION(platform::CancelError, dialog.ShowFont());

        dialogs.expectSave(QStringLiteral("/tmp/a.txt"));
        dialog.ShowSave();
        QCOMPARE(dialog.FileName, QStringLiteral("/tmp/a.txt"));
        QCOMPARE(dialogs.lastFilter, QStringLiteral("All|*.*"));
        QVERIFY2(dialogs.verify(), qPrintable(dialogs.failures().join('\n')));
    }

    void scriptedDialogsCatchSurprisesAndLeftovers()
    {
        testing::ScriptedDialogs surprise;
        surprise.messageBox(QStringLiteral("hello"), 0, QString());
        QVERIFY(!surprise.verify());

        testing::ScriptedDialogs leftover;
        leftover.expectOpen(QStringLiteral("x"));
        QVERIFY(!leftover.verify());

        testing::ScriptedDialogs wrongText;
        wrongText.expectMessage(QStringLiteral("a"), 0, QString(), 1);
        wrongText.messageBox(QStringLiteral("b"), 0, QString());
        QVERIFY(!wrongText.verify());
    }
};

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
