#include "Fakes.h"
#include "MainWindowTest.h"
#include "WindowControls.h"
#include "app/Windows.h"
#include "app/frmMain.h"
#include "editor/RichTextBox.h"
#include "editor/TextSearch.h"
#include "widgets/RainButton.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>

using testing::control;
using testing::textView;
using testing::topicList;

namespace {
const QString kNotFound = QStringLiteral("End of Document\rText Not Found");
}

// Each case runs in all three search sets: 1 the Bible view, 2 the dictionary view,
// 3 the composition area (after Format > Find has shown its row).
class TestSearch : public testing::MainWindowTest
{
    Q_OBJECT

    app::frmMain::SearchSet row(int set) const { return m_main->searchSet(set); }

    void prepare(int set, const QString &text, const QString &search)
    {
        openMainWindow(800, 600);
        QApplication::setActiveWindow(m_main);
        if (set == 3)
            m_main->mnuFindText3_Click();
        row(set).view->setText(text);
        row(set).box->setText(search);
        control<QPushButton>(m_main, "cmdUpperCase")->setFocus();
    }

    void find(int set)
    {
        switch (set) {
        case 1:
            m_main->rnbFind1_Click();
            break;
        case 2:
            m_main->rnbFind2_Click();
            break;
        default:
            m_main->rnbFind3_Click();
            break;
        }
    }

    void findNext(int set)
    {
        switch (set) {
        case 1:
            m_main->rnbFindNext1_Click();
            break;
        case 2:
            m_main->rnbFindNext2_Click();
            break;
        default:
            m_main->rnbFindNext3_Click();
            break;
        }
    }

    void select(int set, int start, int length)
    {
        QTextCursor cursor(row(set).view->document());
        cursor.setPosition(start);
        cursor.setPosition(start + length, QTextCursor::KeepAnchor);
        row(set).view->setTextCursor(cursor);
    }

    QPair<int, int> selection(int set) const
    {
        return { row(set).view->selStart(), row(set).view->selLength() };
    }

    void verifyDialogs()
    {
        QVERIFY2(m_desktop->dialogs.verify(), qPrintable(m_desktop->dialogs.failures().join('\n')));
    }

private Q_SLOTS:
    void cleanup() { closeMainWindow(); }

    void sets_data()
    {
        QTest::addColumn<int>("set");
        QTest::newRow("Bible view") << 1;
        QTest::newRow("dictionary view") << 2;
        QTest::newRow("composition area") << 3;
    }

    void findThenFindNextWalkTheMatches_data() { sets_data(); }
    void findThenFindNextWalkTheMatches()
    {
        QFETCH(int, set);
        prepare(set, QStringLiteral("The LORD is my shepherd.\r\nThe Lords of the earth; lord."),
                QStringLiteral("lord"));
        find(set);
        QCOMPARE(selection(set), qMakePair(4, 4));
        QVERIFY(row(set).view->hasFocus());
        findNext(set);
        QCOMPARE(selection(set), qMakePair(29, 4)); // "Lords", a part of a word
        // Find again stays on the selected occurrence.
        find(set);
        QCOMPARE(selection(set), qMakePair(29, 4));
        findNext(set);
        QCOMPARE(selection(set), qMakePair(49, 4));
        // Nothing after the last match: silence, and the last match stays selected.
        findNext(set);
        QCOMPARE(selection(set), qMakePair(49, 4));
        verifyDialogs();
    }

    void selectionWithoutTheTextSaysNotFound_data() { sets_data(); }
    void selectionWithoutTheTextSaysNotFound()
    {
        QFETCH(int, set);
        prepare(set, QStringLiteral("grace upon grace"), QStringLiteral("grace"));
        select(set, 6, 4); // "upon"
        m_desktop->dialogs.expectMessage(kNotFound, 64, QString(), platform::vbOK);
        find(set);
        verifyDialogs();
        QCOMPARE(selection(set), qMakePair(6, 4));
    }

    // The boxes start with one blank: a user who clicks in and types gets " grace". The match
    // that Find selects is never reported as not found.
    void leadingSpacesFindWithoutSayingNotFound_data() { sets_data(); }
    void leadingSpacesFindWithoutSayingNotFound()
    {
        QFETCH(int, set);
        prepare(set, QStringLiteral("by grace are ye saved"), QStringLiteral("  grace"));
        find(set);
        verifyDialogs();
        QCOMPARE(selection(set), qMakePair(3, 5));
    }

    void overlappingMatchesAreAllFound_data() { sets_data(); }
    void overlappingMatchesAreAllFound()
    {
        QFETCH(int, set);
        prepare(set, QStringLiteral("aaaa"), QStringLiteral("aa"));
        find(set);
        QCOMPARE(selection(set), qMakePair(0, 2));
        findNext(set);
        QCOMPARE(selection(set), qMakePair(1, 2));
        findNext(set);
        QCOMPARE(selection(set), qMakePair(2, 2));
        findNext(set);
        QCOMPARE(selection(set), qMakePair(2, 2));
        verifyDialogs();
    }

    // The KJV prints "Judæa" in some verses and "Judaea" in others: either spelling finds
    // both, and the selection covers the word as printed.
    void ligaturesAndTheirLettersFindEachOther_data() { sets_data(); }
    void ligaturesAndTheirLettersFindEachOther()
    {
        QFETCH(int, set);
        const QString text = QStringLiteral("in Jud\u00E6a; the Judaea coast\r\nunto C\u00E6sar, "
                                            "CAESAR's, \u00C6neas");
        const struct
        {
            const char *typed;
            QList<QPair<int, int>> matches; // Find, then Find Next until it stops
        } cases[] = {
            { "Judaea", { { 3, 5 }, { 14, 6 } } },
            { "jud\u00E6a", { { 3, 5 }, { 14, 6 } } },
            { "caesar", { { 32, 5 }, { 39, 6 } } },
            { "c\u00E6sar's", { { 39, 8 } } },
            { "aeneas", { { 49, 5 } } },
            { "\u00E6a; the J", { { 6, 9 } } },
            { "ae", { { 6, 1 }, { 17, 2 }, { 33, 1 }, { 40, 2 }, { 49, 1 } } },
            // A match neither begins nor ends halfway through a ligature.
            { "ea", { { 18, 2 }, { 51, 2 } } },
            { "Juda", { { 14, 4 } } },
        };
        prepare(set, text, QString());
        for (const auto &c : cases) {
            row(set).box->setText(QString::fromUtf8(c.typed));
            select(set, 0, 0);
            find(set);
            QList<QPair<int, int>> found { selection(set) };
            for (qsizetype n = 1; n <= c.matches.size(); ++n) {
                findNext(set);
                if (selection(set) != found.constLast())
                    found.append(selection(set));
            }
            QVERIFY2(found == c.matches, c.typed);
            QCOMPARE(row(set).view->selText(),
                     QString(text)
                         .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                         .mid(c.matches.constLast().first, c.matches.constLast().second));
        }
        verifyDialogs();
    }

    void findNextSkipsAnOccurrenceAtTheCaret_data() { sets_data(); }
    void findNextSkipsAnOccurrenceAtTheCaret()
    {
        QFETCH(int, set);
        prepare(set, QStringLiteral("amen and amen"), QStringLiteral("amen"));
        select(set, 0, 0);
        findNext(set);
        QCOMPARE(selection(set), qMakePair(9, 4));
        QVERIFY(row(set).view->hasFocus());
    }

    void emptyViewAndEmptySearch_data() { sets_data(); }
    void emptyViewAndEmptySearch()
    {
        QFETCH(int, set);
        prepare(set, QString(), QStringLiteral("grace"));
        m_desktop->dialogs.expectMessage(kNotFound, 64, QString(), platform::vbOK);
        find(set);
        findNext(set);
        QCOMPARE(selection(set), qMakePair(0, 0));
        // An empty search box finds nothing, and Find says so.
        row(set).view->setText(QStringLiteral("grace"));
        row(set).box->setText(QString());
        m_desktop->dialogs.expectMessage(kNotFound, 64, QString(), platform::vbOK);
        find(set);
        verifyDialogs();
    }

    void searchingTheSermonIsNoEdit()
    {
        prepare(3, QString(), QStringLiteral("peace"));
        QTest::keyClicks(textView(m_main, "RichTextBox1"), QStringLiteral("peace be still"));
        m_main->document().setChanged(false);
        select(3, 0, 0);
        find(3);
        findNext(3);
        QCOMPARE(textView(m_main, "RichTextBox1")->text(), QStringLiteral("peace be still"));
        QVERIFY(!m_main->document().isChanged());
    }

    void formatFindOnAFreshWindow()
    {
        testing::TestDesktop desktop(800, 600);
        app::Windows windows(desktop.services);
        app::frmMain &main = windows.main();
        QApplication::setActiveWindow(&main);
        topicList(main, "lstJoke")->setFocus();
        QVERIFY(!control<QLineEdit>(main, "txtTextBox3")->isVisibleTo(&main));
        textView(main, "RichTextBox1")->setText(QStringLiteral("alpha beta"));
        main.mnuFindText3_Click();
        QVERIFY(control<widgets::RainButton>(main, "rnbFind3")->isVisibleTo(&main));
        QVERIFY(control<QLineEdit>(main, "txtTextBox3")->isVisibleTo(&main));
        QVERIFY(control<widgets::RainButton>(main, "rnbFindNext3")->isVisibleTo(&main));
        // The box holds its design text, one blank, which is searched for from SelStart + 1.
        QCOMPARE(control<QLineEdit>(main, "txtTextBox3")->text(), QStringLiteral(" "));
        QCOMPARE(textView(main, "RichTextBox1")->selStart(), 5);
        QCOMPARE(textView(main, "RichTextBox1")->selLength(), 1);
        QVERIFY(topicList(main, "lstJoke")->hasFocus());
        // Shown again without harm; the next step moves on from the blank (none left).
        control<QLineEdit>(main, "txtTextBox3")->setText(QStringLiteral("beta"));
        main.mnuFindText3_Click();
        QCOMPARE(textView(main, "RichTextBox1")->selStart(), 6);
        QVERIFY(desktop.dialogs.verify());
    }

    void leadingBlanksAreSpacesOnly()
    {
        QCOMPARE(editor::withoutLeadingBlanks(QStringLiteral("  grace ")),
                 QStringLiteral("grace "));
        QCOMPARE(editor::withoutLeadingBlanks(QStringLiteral("\t grace")),
                 QStringLiteral("\t grace"));
        QCOMPARE(editor::withoutLeadingBlanks(QStringLiteral("   ")), QString());
    }
};

QTEST_MAIN(TestSearch)
#include "tst_search.moc"
