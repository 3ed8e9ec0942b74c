#include "Fakes.h"
#include "ReferenceFixtures.h"
#include "app/Windows.h"
#include "app/frmMain.h"
#include "editor/RichTextBox.h"

#include <QFile>
#include <QListWidget>
#include <QTest>

class TestReferenceWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void viewsShowTheFirstRecordThenTheChosenTopic()
    {
        testing::TestDesktop desktop;
        app::Windows windows(desktop.services);
        app::frmMain &main = windows.main();
        QVERIFY(main.RichTextBox2->text().startsWith(QStringLiteral("Genesis 1")));
        QVERIFY(main.RichTextBox5->text().startsWith(QStringLiteral("Aaron")));

        main.RichTextBox1->setText(QStringLiteral("my sermon"));
        const QString quoteBefore = main.RichTextBox3->text();
        const QString sermonBefore = main.RichTextBox4->text();
        const QString dictionaryBefore = main.RichTextBox5->text();

        main.lstBible->setFocus();
        main.lstBible->setCurrentRow(0); // "1 Timothy"
        QVERIFY(main.RichTextBox2->text().startsWith(QStringLiteral("1 Timothy 1")));
        QTest::keyClick(main.lstBible, Qt::Key_Down); // "2 Timothy": no record, lowest subject
        QCOMPARE(main.lstBible->currentItem()->text(), QStringLiteral("2 Timothy"));
        QVERIFY(main.RichTextBox2->text().startsWith(QStringLiteral("1 Timothy 1")));
        const int john = main.lstBible->row(
            main.lstBible->findItems(QStringLiteral("John 1-10"), Qt::MatchExactly).constFirst());
        main.lstBible->setCurrentRow(john - 1);
        QTest::keyClick(main.lstBible, Qt::Key_Down); // down onto "John 1-10"
        QCOMPARE(main.lstBible->currentRow(), john);
        QVERIFY(main.RichTextBox2->text().startsWith(QStringLiteral("John 1")));
        // Up onto the item before it, which has no record: the view moves from John to the
        // lowest subject, "1 Timothy".
        QTest::keyClick(main.lstBible, Qt::Key_Up);
        QCOMPARE(main.lstBible->currentRow(), john - 1);
        QVERIFY(main.RichTextBox2->text().startsWith(QStringLiteral("1 Timothy 1")));

        QCOMPARE(main.RichTextBox1->text(), QStringLiteral("my sermon"));
        QCOMPARE(main.RichTextBox3->text(), quoteBefore);
        QCOMPARE(main.RichTextBox4->text(), sermonBefore);
        QCOMPARE(main.RichTextBox5->text(), dictionaryBefore);
    }

    void sermonKeyWithTrailingSpaceReachesItsRecord()
    {
        testing::TestDesktop desktop;
        app::Windows windows(desktop.services);
        app::frmMain &main = windows.main();
        const auto items = main.lstSermonType->findItems(
            QStringLiteral("Expository Sermon Sample "), Qt::MatchExactly);
        QCOMPARE(items.size(), 1);
        main.lstSermonType->setCurrentItem(items.constFirst());
        QCOMPARE(main.RichTextBox4->text(), QStringLiteral("Expository Sermon Sample"));
    }

    void unusableSourcesAreReportedOnceAndTheOthersWork()
    {
        testing::TestDesktop desktop;
        QFile::remove(QDir(desktop.dataDir.path()).filePath(QStringLiteral("joke.mdb")));
        reference::SourceDefinition withoutIndex = reference::sources::quote();
        withoutIndex.indexName.clear();
        QVERIFY(testing::writeFixture(desktop.dataDir.path(),
                                      { QStringLiteral("quote.mdb"),
                                        withoutIndex,
                                        { { QStringLiteral("Death"), QStringLiteral("x") } } }));
        QString report;
        desktop.dialogs.whileShown = [&] {
            report = desktop.dialogs.shown().constLast();
        };
        desktop.dialogs.expectMessage(QString(), 0, QString(), platform::vbOK);
        app::Windows windows(desktop.services);
        app::frmMain &main = windows.main();
        QCOMPARE(desktop.dialogs.shown().size(), 1);
        QVERIFY2(report.contains(QStringLiteral("the dictionary collection: the file"))
                     && report.contains(QStringLiteral("joke.mdb is missing")),
                 qPrintable(report));
        QVERIFY(report.contains(QStringLiteral("the quotations, poetry and history: the file")));
        QVERIFY(report.contains(QStringLiteral("has no index \"QuoteSubject\"")));
        QVERIFY(!report.contains(QStringLiteral("King James")));

        QCOMPARE(main.RichTextBox5->text(), QString());
        QCOMPARE(main.RichTextBox3->text(), QString());
        main.lstJoke->setCurrentRow(3);
        main.LstQuote->setCurrentRow(3);
        QCOMPARE(main.RichTextBox5->text(), QString());
        QCOMPARE(main.RichTextBox3->text(), QString());
        main.lstBible->setCurrentRow(0);
        QVERIFY(main.RichTextBox2->text().startsWith(QStringLiteral("1 Timothy")));
    }
};

QTEST_MAIN(TestReferenceWindow)
#include "tst_referencewindow.moc"
