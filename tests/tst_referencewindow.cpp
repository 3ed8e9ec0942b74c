#include "Fakes.h"
#include "ReferenceFixtures.h"
#include "WindowControls.h"
#include "app/Windows.h"
#include "app/frmMain.h"
#include "editor/RichTextBox.h"

#include <QFile>
#include <QListWidget>
#include <QTest>

using testing::textView;
using testing::topicList;

class TestReferenceWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void viewsShowTheFirstRecordThenTheChosenTopic()
    {
        testing::TestDesktop desktop;
        app::Windows windows(desktop.services);
        app::frmMain &main = windows.main();
        QVERIFY(textView(main, "RichTextBox2")->text().startsWith(QStringLiteral("Genesis 1")));
        QVERIFY(textView(main, "RichTextBox5")->text().startsWith(QStringLiteral("Aaron")));

        textView(main, "RichTextBox1")->setText(QStringLiteral("my sermon"));
        const QString quoteBefore = textView(main, "RichTextBox3")->text();
        const QString sermonBefore = textView(main, "RichTextBox4")->text();
        const QString dictionaryBefore = textView(main, "RichTextBox5")->text();

        topicList(main, "lstBible")->setFocus();
        topicList(main, "lstBible")->setCurrentRow(0); // "1 Timothy"
        QVERIFY(textView(main, "RichTextBox2")->text().startsWith(QStringLiteral("1 Timothy 1")));
        QTest::keyClick(topicList(main, "lstBible"),
                        Qt::Key_Down); // "2 Timothy": no record, lowest subject
        QCOMPARE(topicList(main, "lstBible")->currentItem()->text(), QStringLiteral("2 Timothy"));
        QVERIFY(textView(main, "RichTextBox2")->text().startsWith(QStringLiteral("1 Timothy 1")));
        const int john = topicList(main, "lstBible")
                             ->row(topicList(main, "lstBible")
                                       ->findItems(QStringLiteral("John 1-10"), Qt::MatchExactly)
                                       .constFirst());
        topicList(main, "lstBible")->setCurrentRow(john - 1);
        QTest::keyClick(topicList(main, "lstBible"), Qt::Key_Down); // down onto "John 1-10"
        QCOMPARE(topicList(main, "lstBible")->currentRow(), john);
        QVERIFY(textView(main, "RichTextBox2")->text().startsWith(QStringLiteral("John 1")));
        // Up onto the item before it, which has no record: the view moves from John to the
        // lowest subject, "1 Timothy".
        QTest::keyClick(topicList(main, "lstBible"), Qt::Key_Up);
        QCOMPARE(topicList(main, "lstBible")->currentRow(), john - 1);
        QVERIFY(textView(main, "RichTextBox2")->text().startsWith(QStringLiteral("1 Timothy 1")));

        QCOMPARE(textView(main, "RichTextBox1")->text(), QStringLiteral("my sermon"));
        QCOMPARE(textView(main, "RichTextBox3")->text(), quoteBefore);
        QCOMPARE(textView(main, "RichTextBox4")->text(), sermonBefore);
        QCOMPARE(textView(main, "RichTextBox5")->text(), dictionaryBefore);
    }

    void sermonKeyWithTrailingSpaceReachesItsRecord()
    {
        testing::TestDesktop desktop;
        app::Windows windows(desktop.services);
        app::frmMain &main = windows.main();
        const auto items =
            topicList(main, "lstSermonType")
                ->findItems(QStringLiteral("Expository Sermon Sample "), Qt::MatchExactly);
        QCOMPARE(items.size(), 1);
        topicList(main, "lstSermonType")->setCurrentItem(items.constFirst());
        QCOMPARE(textView(main, "RichTextBox4")->text(),
                 QStringLiteral("Expository Sermon Sample"));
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

        QCOMPARE(textView(main, "RichTextBox5")->text(), QString());
        QCOMPARE(textView(main, "RichTextBox3")->text(), QString());
        topicList(main, "lstJoke")->setCurrentRow(3);
        topicList(main, "LstQuote")->setCurrentRow(3);
        QCOMPARE(textView(main, "RichTextBox5")->text(), QString());
        QCOMPARE(textView(main, "RichTextBox3")->text(), QString());
        topicList(main, "lstBible")->setCurrentRow(0);
        QVERIFY(textView(main, "RichTextBox2")->text().startsWith(QStringLiteral("1 Timothy")));
    }

    // The quick check of the files waits until the window is on screen; damage it finds
    // then is reported, and only that panel empties.
    void damageFoundOnceTheWindowShowsIsReported()
    {
        testing::TestDesktop desktop;
        // The record the view opens on is sound; the damage lies in the file's last page.
        QVERIFY(testing::writeFixtureDamagedAtTheEnd(
            desktop.dataDir.path(),
            { QStringLiteral("joke.mdb"),
              reference::sources::joke(),
              { { QStringLiteral("Aaron"), QStringLiteral("the brother of Moses") } } }));

        app::Windows windows(desktop.services);
        app::frmMain &main = windows.main();
        QCOMPARE(desktop.dialogs.shown().size(), 0);
        QCOMPARE(textView(main, "RichTextBox5")->text(), QStringLiteral("the brother of Moses"));

        QString report;
        desktop.dialogs.whileShown = [&] {
            report = desktop.dialogs.shown().constLast();
        };
        desktop.dialogs.expectMessage(QString(), 0, QString(), platform::vbOK);
        main.Show();
        QTRY_COMPARE(desktop.dialogs.shown().size(), 1);
        QVERIFY2(report.contains(QStringLiteral("the dictionary collection: the file"))
                     && report.contains(QStringLiteral("is damaged")),
                 qPrintable(report));
        QCOMPARE(textView(main, "RichTextBox5")->text(), QString());
        QVERIFY(textView(main, "RichTextBox2")->text().startsWith(QStringLiteral("Genesis 1")));
    }
};

QTEST_MAIN(TestReferenceWindow)
#include "tst_referencewindow.moc"
