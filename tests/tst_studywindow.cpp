// The Study window on the real study data: it follows the Bible view's selection and the
// reference at the composition caret, opens on a Search All result, marks the words the WEB
// words differently, and gives Insert into Sermon and Copy with Reference their sources.

#include "Fakes.h"
#include "WindowControls.h"
#include "app/Windows.h"
#include "app/frmMain.h"
#include "app/frmScriptureCheck.h"
#include "app/frmSearchAll.h"
#include "app/frmStudy.h"
#include "editor/RichTextBox.h"
#include "study/Passages.h"
#include "study/VerseDifferences.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeWidget>

#include <memory>

using testing::textView;

namespace {

// Selects the first occurrence of `words` in a text view.
void selectIn(QTextEdit *view, const QString &words)
{
    const qsizetype at = view->toPlainText().indexOf(words);
    QVERIFY2(at >= 0, qPrintable(words));
    QTextCursor cursor(view->document());
    cursor.setPosition(int(at));
    cursor.setPosition(int(at + words.size()), QTextCursor::KeepAnchor);
    view->setTextCursor(cursor);
}

QString passageText(const app::frmStudy &window)
{
    return window.passage() ? scripture::formatReference(*window.passage()) : QString();
}

} // namespace

class TestStudyWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<testing::TestDesktop> m_desktop;
    std::unique_ptr<app::Windows> m_windows;
    app::frmMain *m_main = nullptr;

    app::frmStudy *openStudy()
    {
        m_main->mnuToolsStudy_Click();
        return m_main->studyWindow();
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
        QVERIFY2(m_desktop->dialogs.verify(), qPrintable(m_desktop->dialogs.failures().join('\n')));
        m_desktop.reset();
    }

    void passagesFromTheViews_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("expected");
        const QString bible = QStringLiteral("John 3\n16 For God so loved\n17 For God sent\n");
        QTest::newRow("caret in a verse") << bible << 12 << 12 << "John 3:16";
        QTest::newRow("selection over two verses") << bible << 12 << 30 << "John 3:16-17";
        QTest::newRow("caret on the chapter line") << bible << 2 << 2 << "";
    }
    void passagesFromTheViews()
    {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, expected);
        const auto passage = study::biblePassageAt(text, start, end);
        QCOMPARE(passage ? scripture::formatReference(*passage) : QString(), expected);
        // In the sermon: the reference the caret touches, at either end or inside.
        const QString line = QStringLiteral("As John 3:16 says, and Rom 5:8.");
        for (int at : { 3, 8, 12 })
            QCOMPARE(scripture::formatReference(*study::referenceAtCaret(line, at)),
                     QStringLiteral("John 3:16"));
        QVERIFY(!study::referenceAtCaret(line, 15));
    }

    void differingWordsAreMarked()
    {
        const QString kjv = QStringLiteral("For God so loved the world, that he gave his only "
                                           "begotten Son");
        const QString web = QStringLiteral("For God so loved the world, that he gave his only "
                                           "born Son");
        const study::VerseDifferences marks = study::verseDifferences(kjv, web);
        QCOMPARE(marks.kjv.size(), 1);
        QCOMPARE(kjv.mid(marks.kjv.first().start, marks.kjv.first().length),
                 QStringLiteral("begotten"));
        QCOMPARE(marks.web.size(), 1);
        QCOMPARE(web.mid(marks.web.first().start, marks.web.first().length),
                 QStringLiteral("born"));
        // KJV words beyond the part lined up differ too.
        const study::VerseDifferences tail = study::verseDifferences(
            QStringLiteral("Jesus wept sore"), QStringLiteral("Jesus wept"));
        QCOMPARE(tail.kjv.size(), 1);
        QVERIFY(tail.web.isEmpty());
    }

    void followsTheBibleSelectionAndTheSermonCaret()
    {
        m_main->showBiblePassage(*scripture::parseReference(u"John 3:16").reference);
        app::frmStudy *study = openStudy();
        QVERIFY(study && study->isVisible());
        QCOMPARE(study->windowTitle(), QStringLiteral("Study"));
        QVERIFY(study->parentWidget() == m_main && study->isWindow());
        QCOMPARE(passageText(*study), QStringLiteral("John 3:16"));
        QCOMPARE(study->tabStudy->tabText(0), QStringLiteral("World English Bible"));
        QCOMPARE(study->tabStudy->tabText(1), QStringLiteral("Matthew Henry"));
        const QString shown = study->txtWeb->toPlainText();
        QVERIFY2(shown.contains(QStringLiteral("KJV  For God so loved the world")),
                 qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral("WEB  For God so loved the world, that he gave his "
                                               "only born Son")),
                 qPrintable(shown));
        // Every view has a name a person would understand.
        for (QWidget *view :
             { static_cast<QWidget *>(study->txtWeb), static_cast<QWidget *>(study->txtHenry) })
            QVERIFY(
                !QAccessible::queryAccessibleInterface(view)->text(QAccessible::Name).isEmpty());

        // The selection moves in the Bible view: the window follows once events are done.
        selectIn(textView(m_main, "RichTextBox2"),
                 QStringLiteral("He that believeth on him is not condemned"));
        QTRY_COMPARE(passageText(*study), QStringLiteral("John 3:18"));
        QTRY_VERIFY(
            study->txtWeb->toPlainText().contains(QStringLiteral("18  KJV  He that believeth")));

        // The caret in a reference of the sermon.
        textView(m_main, "RichTextBox1")->setText(QStringLiteral("Our text is Romans 5:8 today."));
        QTextCursor caret(textView(m_main, "RichTextBox1")->document());
        caret.setPosition(15);
        textView(m_main, "RichTextBox1")->setTextCursor(caret);
        QTRY_COMPARE(passageText(*study), QStringLiteral("Romans 5:8"));

        // The commentary tab: the sections over the passage, their ranges as headings.
        study->showPassage({ { 43, 3, 16 }, { 43, 3, 16 }, false }, true);
        study->tabStudy->setCurrentWidget(study->txtHenry);
        const QString henry = study->txtHenry->toPlainText();
        QVERIFY2(henry.startsWith(QStringLiteral("John 3\n")), qPrintable(henry.left(200)));
        QVERIFY(henry.contains(QStringLiteral("\nJohn 3:1-21\n")));
        QVERIFY(henry.contains(QStringLiteral("God so loved the world")));

        // Following passage after passage keeps one text per view: nothing piles up in memory.
        for (int verse = 1; verse <= 6; ++verse) {
            study->showPassage({ { 43, 3, verse }, { 43, 3, verse }, false }, true);
            study->tabStudy->setCurrentWidget(verse % 2 ? study->txtWeb : study->txtHenry);
        }
        QCOMPARE(study->findChildren<QTextDocument *>().size(), 2);
    }

    void insertsAndCopiesWithTheirSources()
    {
        m_main->showBiblePassage(*scripture::parseReference(u"John 3:16").reference);
        app::frmStudy *study = openStudy();
        QVERIFY(study);
        selectIn(study->txtWeb, QStringLiteral("whoever believes in him"));
        study->txtWeb->setFocus();
        QTRY_VERIFY(study->txtWeb->hasFocus());
        textView(m_main, "RichTextBox1")->setText(QStringLiteral("Text: "));
        textView(m_main, "RichTextBox1")->moveCursor(QTextCursor::End);
        m_main->mnuToolsInsertIntoSermon_Click();
        QCOMPARE(textView(m_main, "RichTextBox1")->text(),
                 QStringLiteral("Text: whoever believes in him\r\n\u2014 John 3:16 (WEB)\r\n"));

        study->tabStudy->setCurrentWidget(study->txtHenry);
        selectIn(study->txtHenry, QStringLiteral("God so loved the world"));
        study->txtHenry->setFocus();
        QTRY_VERIFY(study->txtHenry->hasFocus());
        m_main->mnuToolsCopyWithReference_Click();
        QCOMPARE(m_desktop->clipboard.content,
                 QStringLiteral("God so loved the world\r\n\u2014 Matthew Henry, Concise "
                                "Commentary on John 3"));

        // Back in a reference panel, Insert takes that panel's selection again.
        QApplication::setActiveWindow(m_main);
        textView(m_main, "RichTextBox2")->setFocus();
        QTRY_VERIFY(textView(m_main, "RichTextBox2")->hasFocus());
        selectIn(textView(m_main, "RichTextBox2"), QStringLiteral("God so loved"));
        m_main->mnuToolsCopyWithReference_Click();
        QVERIFY(m_desktop->clipboard.content.endsWith(QStringLiteral("(KJV)")));
    }

    void checkScriptureKnowsTheWeb()
    {
        textView(m_main, "RichTextBox1")
            ->setText(
                QStringLiteral("\"For God so loved the world, that he gave his only born Son\" "
                               "(John 3:16)."));
        m_main->mnuToolsCheckScripture_Click();
        app::frmScriptureCheck *check = m_main->scriptureCheck();
        QVERIFY(check);
        QCOMPARE(check->lstReferences->topLevelItemCount(), 1);
        QCOMPARE(check->lstReferences->topLevelItem(0)->text(1), QStringLiteral("matches the WEB"));
        check->lstReferences->setCurrentItem(check->lstReferences->topLevelItem(0));
        check->lstReferences_Click();
        QVERIFY(check->cmdUseKjvWording->isEnabled());
        check->cmdUseKjvWording_Click();
        QVERIFY2(textView(m_main, "RichTextBox1")
                     ->text()
                     .contains(QStringLiteral("his only begotten Son")),
                 qPrintable(textView(m_main, "RichTextBox1")->text()));
    }

    void opensOnASearchAllResultAndRemembersWhereItWas()
    {
        m_main->mnuToolsSearchAll_Click();
        app::frmSearchAll *search = m_main->searchAllWindow();
        search->txtSearchFor->setText(QStringLiteral("Nicodemites"));
        QStringList groups;
        QListWidgetItem *commentary = nullptr;
        for (int row = 0; row < search->lstResults->count(); ++row) {
            QListWidgetItem *item = search->lstResults->item(row);
            const searchall::Hit *hit = search->hitOf(item);
            if (!hit)
                groups << item->text();
            else if (!commentary && hit->source == searchall::Source::Commentary)
                commentary = item;
        }
        QVERIFY2(groups.contains(QStringLiteral("Matthew Henry (1)")),
                 qPrintable(groups.join(", ")));
        search->lstResults_Activated(commentary);
        app::frmStudy *study = m_main->studyWindow();
        QVERIFY(study && study->isVisible());
        QCOMPARE(study->tabStudy->currentWidget(), study->txtHenry);
        QCOMPARE(passageText(*study), QStringLiteral("John 3:1-21"));

        search->txtSearchFor->setText(QStringLiteral("\"only born Son\""));
        groups.clear();
        QListWidgetItem *web = nullptr;
        for (int row = 0; row < search->lstResults->count(); ++row) {
            QListWidgetItem *item = search->lstResults->item(row);
            const searchall::Hit *hit = search->hitOf(item);
            if (!hit)
                groups << item->text();
            else if (hit->source == searchall::Source::WebBible && hit->title == "John 3:16")
                web = item;
        }
        QVERIFY2(web, qPrintable(groups.join(", ")));
        search->lstResults_Activated(web);
        QCOMPARE(study->tabStudy->currentWidget(), study->txtWeb);
        QCOMPARE(passageText(*study), QStringLiteral("John 3:16"));

        // Moved by the user: the place is kept in the settings store for the next window.
        study->setGeometry(40, 50, 500, 400);
        bool saved = false;
        for (const auto &entry : m_desktop->settings.entries)
            saved = saved || (entry.section == "Study" && entry.value == "40,50,500,400");
        QVERIFY(saved);
    }
};

QTEST_MAIN(TestStudyWindow)
#include "tst_studywindow.moc"
