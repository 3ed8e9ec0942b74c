#include "Fakes.h"
#include "WindowControls.h"
#include "app/SourcedPassage.h"
#include "app/Windows.h"
#include "app/frmMain.h"
#include "app/frmSearchAll.h"
#include "editor/RichTextBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>

#include <memory>

using testing::control;
using testing::textView;
using testing::topicList;

// The Tools menu and the Bible search box going to a reference, on the real reference data.
namespace {

struct SourceCase
{
    const char *name;
    app::PassageSource source;
    QString topic;
    QString record;
    QString from; // the selection runs from the start of `from` to the end of `to`
    QString to;
    QString text;
    QString sourceLine;
};

const QString kJohn = QStringLiteral("John 3 to 4, King James Version\r\n\r\nJohn 3\r\n"
                                     "16 For God so loved\r\n17 For God sent\r\n"
                                     "18 He that believeth\r\n\r\nJohn 4\r\n"
                                     "1 When therefore\r\n2 Though Jesus");
const QString kQuotes = QStringLiteral("Quotations on Life\r\n\r\nThe café of life.\r\n"
                                       "-- Zoë Writer\r\n\r\nA second word.\r\n-- Other");
const QString kDictionary = QStringLiteral("BibleDict ELECT: the entries ELECTION to FAMINE\r\n"
                                           "\r\nFAITH\r\n  Trial of 1Pe 1:7\r\n\r\n"
                                           "FAMINE\r\n  Sent by God");
const QString kSermon = QStringLiteral("Application, The\r\n\r\nApplication brings the "
                                       "truth home.\r\n\r\nIt asks for a change.");

} // namespace

class TestTools : public QObject
{
    Q_OBJECT

    std::unique_ptr<testing::TestDesktop> m_desktop;
    std::unique_ptr<app::Windows> m_windows;
    app::frmMain *m_main = nullptr;

    void verifyDialogs()
    {
        QVERIFY2(m_desktop->dialogs.verify(), qPrintable(m_desktop->dialogs.failures().join('\n')));
    }

    QString chosenBibleTopic() const
    {
        const auto chosen = topicList(m_main, "lstBible")->selectedItems();
        return chosen.isEmpty() ? QString() : chosen.constFirst()->text();
    }

    void findInBible(const QString &text)
    {
        control<QLineEdit>(m_main, "txtTextBox1")->setText(text);
        m_main->rnbFind1_Click();
    }

private Q_SLOTS:
    void init()
    {
        m_desktop = std::make_unique<testing::TestDesktop>();
        m_desktop->services.dataFolder = QStringLiteral(VESPERLINE_BUILT_DATA_DIR);
        m_windows = std::make_unique<app::Windows>(m_desktop->services);
        m_main = &m_windows->main();
        m_main->Show();
        QApplication::setActiveWindow(m_main);
    }

    void cleanup()
    {
        m_windows.reset();
        m_desktop.reset();
    }

    void sourceLinesNameWhereTheTextComesFrom()
    {
        using app::PassageSource;
        const SourceCase cases[] = {
            { "single verse", PassageSource::Bible, "John 1-10", kJohn, "God so", "loved",
              "God so loved", "\u2014 John 3:16 (KJV)" },
            { "range", PassageSource::Bible, "John 1-10", kJohn, "16 For", "God sent",
              "For God so loved\r\nFor God sent", "\u2014 John 3:16-17 (KJV)" },
            { "across chapters", PassageSource::Bible, "John 1-10", kJohn, "He that",
              "When therefore", "He that believeth\r\nWhen therefore",
              "\u2014 John 3:18-4:1 (KJV)" },
            { "to a chapter's last verse", PassageSource::Bible, "John 1-10", kJohn, "17 For",
              "believeth\n", "For God sent\r\nHe that believeth", "\u2014 John 3:17-18 (KJV)" },
            { "quotation", PassageSource::Quotation, "Life", kQuotes, "café", "life",
              "café of life", "\u2014 Zoë Writer" },
            { "quotation with its author line", PassageSource::Quotation, "Life", kQuotes,
              "The café", "Zoë Writer", "The café of life.", "\u2014 Zoë Writer" },
            { "dictionary", PassageSource::Dictionary, "BibleDict ELECT", kDictionary, "Trial",
              "1:7", "Trial of 1Pe 1:7", "\u2014 Nave's Topical Bible, FAITH" },
            { "sermon", PassageSource::Sermon, "Application, The", kSermon, "It asks", "change.",
              "It asks for a change.", "\u2014 Application, The" },
        };
        for (const SourceCase &c : cases) {
            const QString plain = QString(c.record).replace("\r\n", "\n");
            const qsizetype start = plain.indexOf(c.from);
            const qsizetype end = plain.indexOf(c.to, start) + c.to.size();
            QVERIFY2(start >= 0 && end > start, c.name);
            const app::SourcedPassage passage = app::sourcedPassage(
                c.source, c.topic, c.record, start, end, plain.mid(start, end - start));
            QVERIFY2(passage.text == c.text, qPrintable(QString(c.name) + ": " + passage.text));
            QVERIFY2(passage.sourceLine == c.sourceLine,
                     qPrintable(QString(c.name) + ": " + passage.sourceLine));
        }
    }

    void toolsMenuStandsBeforeHelp()
    {
        const QList<QAction *> menus = m_main->menuBar()->actions();
        QCOMPARE(menus.at(menus.size() - 2)->menu(), control<QMenu>(m_main, "mnuTools"));
        QStringList items;
        for (QAction *action : control<QMenu>(m_main, "mnuTools")->actions())
            items << action->text() + " " + action->shortcut().toString();
        QCOMPARE(
            items,
            QStringList({ "Go to &Reference... Ctrl+L", "&Search All... Ctrl+Shift+F",
                          "&Insert into Sermon Ctrl+Shift+V", "Copy with Re&ference Ctrl+Shift+C",
                          "Check &Scripture F7", "St&udy F8", " ", "Speaking &Rate... ",
                          "&Pulpit View F5", "Pulpit View on the &Other Screen ", " ",
                          "Check S&pelling... Shift+F7", "Spelling &Language ",
                          "Sermon &Library... Ctrl+Shift+L", "&Outline Ctrl+Shift+O" }));
        control<QLineEdit>(m_main, "txtTextBox1")->setText(QStringLiteral("grace"));
        textView(m_main, "RichTextBox1")->setFocus();
        m_main->mnuToolsGoToReference_Click();
        QVERIFY(control<QLineEdit>(m_main, "txtTextBox1")->hasFocus());
        QCOMPARE(control<QLineEdit>(m_main, "txtTextBox1")->selectedText(),
                 QStringLiteral("grace"));
    }

    void referenceGoesToItsRecordAndVerses_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("selectionStart");
        QTest::addColumn<QString>("selectionEnd");
        QTest::newRow("verse") << "John 3:16"
                               << "John 1-10"
                               << "16 For God so loved"
                               << "have everlasting life.";
        QTest::newRow("abbreviated range") << "Jn 3:16-18"
                                           << "John 1-10"
                                           << "16 For God"
                                           << "only begotten Son of God.";
        QTest::newRow("whole chapter") << "john 3"
                                       << "John 1-10"
                                       << "1 There was a man"
                                       << "wrath of God abideth on him.";
        QTest::newRow("psalm") << "Ps 23"
                               << "Psalms 1-33"
                               << "1 The LORD is my shepherd"
                               << "house of the LORD for ever.";
        QTest::newRow("singular psalm") << "Psalm 119:105"
                                        << "Psalms 101-135"
                                        << "105 Thy word is a lamp"
                                        << "light unto my path.";
        QTest::newRow("numbered book") << "1 Cor 13:4-7"
                                       << "1 Corinthians"
                                       << "4 Charity suffereth long"
                                       << "endureth all things.";
        QTest::newRow("roman numeral") << "I Corinthians 13"
                                       << "1 Corinthians"
                                       << "1 Though I speak"
                                       << "greatest of these is charity.";
        QTest::newRow("song") << "Song 2:4"
                              << "Song"
                              << "4 He brought me"
                              << "his banner over me was love.";
        QTest::newRow("across chapters") << "Gen 1:31-2:3"
                                         << "Genesis 1-16"
                                         << "31 And God saw every thing"
                                         << "God created and made.";
        QTest::newRow("last verse") << "Rev. 22:21"
                                    << "Revelation 12-22"
                                    << "21 The grace of our Lord"
                                    << "be with you all. Amen.";
        QTest::newRow("one-chapter book") << "Jude 3"
                                          << "Jude"
                                          << "3 Beloved"
                                          << "once delivered unto the saints.";
        QTest::newRow("numbered book after a word") << "First John 4:8"
                                                    << "1 John"
                                                    << "8 He that loveth not"
                                                    << "for God is love.";
        QTest::newRow("part verse") << "Luke 24:5b"
                                    << "Luke 18-24"
                                    << "5 And as they were afraid"
                                    << "seek ye the living among the dead?";
        QTest::newRow("verse words") << "Isaiah 54, verses 15-17"
                                     << "Isaiah 50-66"
                                     << "15 Behold, they shall surely"
                                     << "saith the LORD.";
        QTest::newRow("into another book") << "Judges 21:25-Ruth 1:1"
                                           << "Judges 11-21"
                                           << "25 In those days"
                                           << "right in his own eyes.";
        QTest::newRow("Joshua 22-24 record") << "Joshua 24:15"
                                             << "Joshua 11-21"
                                             << "15 And if it seem evil"
                                             << "we will serve the LORD.";
    }

    void referenceGoesToItsRecordAndVerses()
    {
        QFETCH(QString, typed);
        QFETCH(QString, record);
        QFETCH(QString, selectionStart);
        QFETCH(QString, selectionEnd);
        findInBible(typed);
        verifyDialogs();
        QCOMPARE(chosenBibleTopic(), record);
        // The record keeps the KJV's paragraph marks after the verse numbers.
        const QString selected =
            textView(m_main, "RichTextBox2")->selText().remove(QStringLiteral("\u00b6 "));
        QVERIFY2(selected.startsWith(selectionStart), qPrintable(selected.left(80)));
        QVERIFY2(selected.endsWith(selectionEnd), qPrintable(selected.right(80)));
        QVERIFY(textView(m_main, "RichTextBox2")->hasFocus());
        // Scrolled into view: the selection's first line lies inside the view.
        QTextCursor start = textView(m_main, "RichTextBox2")->textCursor();
        start.setPosition(textView(m_main, "RichTextBox2")->selStart());
        const QRect line = textView(m_main, "RichTextBox2")->cursorRect(start);
        QVERIFY2(textView(m_main, "RichTextBox2")->viewport()->rect().contains(line.center()),
                 qPrintable(typed));
    }

    void listGoesToItsFirstReferenceAndCountsThem()
    {
        findInBible(QStringLiteral("Ps 23:1, 4; 24:1"));
        verifyDialogs();
        QCOMPARE(chosenBibleTopic(), QStringLiteral("Psalms 1-33"));
        const QString selected =
            textView(m_main, "RichTextBox2")->selText().remove(QStringLiteral("\u00b6 "));
        QVERIFY2(selected.startsWith(QStringLiteral("1 The LORD is my shepherd"))
                     && selected.endsWith(QStringLiteral("I shall not want.")),
                 qPrintable(selected.left(80)));
        QCOMPARE(m_main->statusBar()->currentMessage(),
                 QStringLiteral("Psalms 23:1, the first of 3 references: Psalms 23:1; Psalms "
                                "23:4; Psalms 24:1."));
    }

    void missingVerseIsExplainedAndTheViewStays()
    {
        const QString before = textView(m_main, "RichTextBox2")->text();
        for (const auto &[typed, message] :
             { std::pair(QStringLiteral("John 22:1"), QStringLiteral("John has 21 chapters.")),
               std::pair(QStringLiteral("Jude 2:1"), QStringLiteral("Jude has 1 chapter.")) }) {
            m_desktop->dialogs.expectMessage(message, 64, QString(), platform::vbOK);
            findInBible(typed);
            verifyDialogs();
        }
        QCOMPARE(textView(m_main, "RichTextBox2")->text(), before);
    }

    void otherTextIsSearchedInTheRecord()
    {
        const QString shown = chosenBibleTopic(); // the topic on screen since the start
        findInBible(QStringLiteral("firmament"));
        verifyDialogs();
        QCOMPARE(textView(m_main, "RichTextBox2")->selText(), QStringLiteral("firmament"));
        QCOMPARE(chosenBibleTopic(), shown);
    }

    void searchAllFindsOpensAndInserts()
    {
        m_main->mnuToolsSearchAll_Click();
        app::frmSearchAll *window = m_main->searchAllWindow();
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("Search All"));
        QCOMPARE(window->txtSearchFor->accessibleName(), QStringLiteral("Search for"));
        QCOMPARE(window->lstResults->accessibleName(), QStringLiteral("Results"));

        window->txtSearchFor->setText(QStringLiteral("\"bread of life\""));
        QListWidgetItem *john = nullptr;
        QStringList groups;
        for (int row = 0; row < window->lstResults->count(); ++row) {
            QListWidgetItem *item = window->lstResults->item(row);
            const searchall::Hit *hit = window->hitOf(item);
            if (!hit)
                groups << item->text();
            else if (hit->title == QStringLiteral("John 6:35")
                     && hit->source == searchall::Source::Bible)
                john = item;
        }
        QVERIFY2(john, qPrintable(groups.join(", ")));
        QVERIFY2(groups.first().startsWith(QStringLiteral("Bible verses (")),
                 qPrintable(groups.join(", ")));

        window->lstResults_Activated(john);
        QCOMPARE(chosenBibleTopic(), QStringLiteral("John 1-10"));
        QVERIFY(textView(m_main, "RichTextBox2")
                    ->selText()
                    .startsWith(QStringLiteral("35 And Jesus said")));

        // Insert into Sermon takes the passage the result showed, at the sermon's caret.
        textView(m_main, "RichTextBox1")->setText(QStringLiteral("Text: "));
        textView(m_main, "RichTextBox1")->moveCursor(QTextCursor::End);
        textView(m_main, "RichTextBox2")->setFocus();
        m_main->mnuToolsInsertIntoSermon_Click();
        const QString sermon = textView(m_main, "RichTextBox1")->text();
        QVERIFY2(sermon.startsWith(QStringLiteral("Text: And Jesus said unto them, I am the "
                                                  "bread of life")),
                 qPrintable(sermon));
        QVERIFY2(sermon.endsWith(QStringLiteral("\r\n\u2014 John 6:35 (KJV)\r\n")),
                 qPrintable(sermon));
        QVERIFY(m_main->document().isChanged());

        m_main->mnuToolsCopyWithReference_Click();
        QVERIFY(m_desktop->clipboard.content.endsWith(QStringLiteral("\u2014 John 6:35 (KJV)")));
        QVERIFY(!m_desktop->clipboard.content.contains(QStringLiteral("35 And")));

        window->txtSearchFor->setText(QStringLiteral("xyzzy \"unbalanced"));
        QCOMPARE(window->lstResults->count(), 1);
        QVERIFY(window->lstResults->item(0)->text().startsWith(QStringLiteral("No results")));
        verifyDialogs();
    }

    // Tabbing into a list with no current item makes the list set row 0 current; that is no
    // choice of a topic, and the Bible view must not jump from Genesis to 1 Timothy.
    void tabbingIntoATopicListLooksNothingUp()
    {
        const QString genesis = textView(m_main, "RichTextBox2")->text();
        QVERIFY(genesis.startsWith(QStringLiteral("Genesis 1")));
        // The list stands on the topic on screen, so the way in changes neither.
        QCOMPARE(chosenBibleTopic(), QStringLiteral("Genesis 1-16"));
        QWidget::setTabOrder(textView(m_main, "RichTextBox1"), topicList(m_main, "lstBible"));
        textView(m_main, "RichTextBox1")->setFocus();
        topicList(m_main, "lstBible")->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(topicList(m_main, "lstBible")->hasFocus());
        QCOMPARE(topicList(m_main, "lstBible")->currentItem()->text(),
                 QStringLiteral("Genesis 1-16"));
        QCOMPARE(textView(m_main, "RichTextBox2")->text(), genesis);
        // A key that moves the choice still looks it up.
        QTest::keyClick(topicList(m_main, "lstBible"), Qt::Key_Down);
        QVERIFY(!chosenBibleTopic().isEmpty());
        QVERIFY(textView(m_main, "RichTextBox2")->text() != genesis);
    }
};

QTEST_MAIN(TestTools)
#include "tst_tools.moc"
