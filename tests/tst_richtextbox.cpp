#include "Fakes.h"
#include "editor/RichTextBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

using editor::RichTextBox;

class TestRichTextBox : public QObject
{
    Q_OBJECT

private:
    static void select(RichTextBox &box, int start, int length)
    {
        QTextCursor cursor(box.document());
        cursor.setPosition(start);
        cursor.setPosition(start + length, QTextCursor::KeepAnchor);
        box.setTextCursor(cursor);
    }

private Q_SLOTS:
    void textUsesCrLfBothWays()
    {
        RichTextBox box;
        box.setText(QStringLiteral("one\r\ntwo\rthree\nfour"));
        QCOMPARE(box.text(), QStringLiteral("one\r\ntwo\r\nthree\r\nfour"));
        QCOMPARE(box.document()->blockCount(), 4);
    }

    void settingTextRaisesChangeOnceEvenWhenUnchanged()
    {
        RichTextBox box;
        QSignalSpy changes(&box, &RichTextBox::change);
        box.setText(QString());
        box.setText(QStringLiteral("a"));
        QCOMPARE(changes.count(), 2);
    }

    void typingRaisesChange()
    {
        RichTextBox box;
        QSignalSpy changes(&box, &RichTextBox::change);
        QTest::keyClicks(&box, QStringLiteral("ab"));
        QCOMPARE(changes.count(), 2);
    }

    void selTextReplacesSelectionAndLeavesCaretAfterIt()
    {
        RichTextBox box;
        box.setText(QStringLiteral("Grace and peace"));
        select(box, 6, 3);
        QCOMPARE(box.selText(), QStringLiteral("and"));
        box.setSelText(QStringLiteral("&"));
        QCOMPARE(box.text(), QStringLiteral("Grace & peace"));
        QCOMPARE(box.selStart(), 7);
        QCOMPARE(box.selLength(), 0);
    }

    void selTextOverParagraphsUsesCrLf()
    {
        RichTextBox box;
        box.setText(QStringLiteral("ab\r\ncd"));
        select(box, 1, 3);
        QCOMPARE(box.selText(), QStringLiteral("b\r\nc"));
        QCOMPARE(box.selLength(), 3);
    }

    void find_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("start"); // -1: no start given
        QTest::addColumn<int>("expected");

        QTest::newRow("first match of the whole text")
            << "the Lord is my Lord" << 0 << 0 << "lord" << -1 << 4;
        QTest::newRow("case ignored") << "the LORD" << 0 << 0 << "lord" << -1 << 4;
        QTest::newRow("part of a word") << "the Lords" << 0 << 0 << "lord" << -1 << 4;
        QTest::newRow("confined to the selection")
            << "lord and lord" << 4 << 5 << "lord" << -1 << -1;
        QTest::newRow("found inside the selection")
            << "lord and lord" << 5 << 8 << "lord" << -1 << 9;
        QTest::newRow("start searches to the end") << "lord and lord" << 0 << 0 << "lord" << 1 << 9;
        QTest::newRow("start ignores the selection")
            << "lord and lord" << 0 << 4 << "lord" << 1 << 9;
        QTest::newRow("no wrap") << "lord and" << 0 << 0 << "lord" << 1 << -1;
        QTest::newRow("nothing found") << "grace" << 0 << 0 << "mercy" << -1 << -1;
        QTest::newRow("overlapping aa at 0") << "aaaa" << 0 << 0 << "aa" << -1 << 0;
        QTest::newRow("overlapping aa from 1") << "aaaa" << 0 << 0 << "aa" << 1 << 1;
        QTest::newRow("overlapping aa from 2") << "aaaa" << 0 << 0 << "aa" << 2 << 2;
        QTest::newRow("overlapping aa from 3") << "aaaa" << 0 << 0 << "aa" << 3 << -1;
        QTest::newRow("empty text finds nothing") << "grace" << 0 << 0 << "" << -1 << -1;
        QTest::newRow("empty view") << "" << 0 << 0 << "grace" << -1 << -1;
        QTest::newRow("start past the end") << "grace" << 0 << 0 << "e" << 9 << -1;
        QTest::newRow("across a paragraph break") << "ab\r\ncd" << 0 << 0 << "cd" << -1 << 3;
    }

    void find()
    {
        QFETCH(QString, text);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(QString, what);
        QFETCH(int, start);
        QFETCH(int, expected);

        RichTextBox box;
        box.setText(text);
        select(box, selStart, selLength);
        const int found = start < 0 ? box.find(what) : box.find(what, start);
        QCOMPARE(found, expected);
        if (found >= 0) {
            QCOMPARE(box.selStart(), found);
            QCOMPARE(box.selLength(), what.size());
        } else {
            QCOMPARE(box.selStart(), selStart);
            QCOMPARE(box.selLength(), selLength);
        }
    }

    void effectsReadMixedAsNoValue()
    {
        RichTextBox box;
        box.setText(QStringLiteral("plain bold"));
        select(box, 6, 4);
        box.setSelBold(true);
        QCOMPARE(box.selBold(), std::optional<bool>(true));
        select(box, 0, 5);
        QCOMPARE(box.selBold(), std::optional<bool>(false));
        select(box, 0, 10);
        QCOMPARE(box.selBold(), std::nullopt);
    }

    void effectAtTheCaretAppliesToWhatIsTypedNext()
    {
        RichTextBox box;
        box.setText(QStringLiteral("ab"));
        select(box, 2, 0);
        box.setSelItalic(true);
        QTest::keyClicks(&box, QStringLiteral("cd"));
        select(box, 2, 2);
        QCOMPARE(box.selItalic(), std::optional<bool>(true));
        select(box, 0, 2);
        QCOMPARE(box.selItalic(), std::optional<bool>(false));
    }

    void alignmentCoversEveryParagraphTouched()
    {
        RichTextBox box;
        box.setText(QStringLiteral("one\r\ntwo\r\nthree\r\nfour"));
        select(box, 1, 8); // from "one" into "three"
        box.setSelAlignment(RichTextBox::AlignCenter);
        const QTextDocument *doc = box.document();
        for (int block = 0; block < 3; ++block)
            QCOMPARE(doc->findBlockByNumber(block).blockFormat().alignment()
                         & Qt::AlignHorizontal_Mask,
                     Qt::AlignHCenter);
        QVERIFY(!(doc->findBlockByNumber(3).blockFormat().alignment() & Qt::AlignHCenter));
    }

    void selPrintPrintsTheSelectionOrEverything()
    {
        testing::FakePrinter printer;
        RichTextBox box;
        box.setText(QStringLiteral("In the beginning God"));
        QVERIFY(box.selPrint(printer).isEmpty());
        select(box, 7, 9);
        QVERIFY(box.selPrint(printer).isEmpty());
        QCOMPARE(
            printer.printedTexts,
            QStringList({ QStringLiteral("In the beginning God"), QStringLiteral("beginning") }));
        printer.refusal = QStringLiteral("no printer");
        QCOMPARE(box.selPrint(printer), QStringLiteral("no printer"));
    }

    void ownClipboardKeysCarryPlainText()
    {
        RichTextBox box;
        box.setText(QStringLiteral("holy ground"));
        select(box, 0, 4);
        box.setSelBold(true);
        QTest::keySequence(&box, QKeySequence::Copy);
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data->hasText());
        QVERIFY(!data->hasHtml());
        QCOMPARE(data->text(), QStringLiteral("holy"));

        select(box, 11, 0);
        QGuiApplication::clipboard()->setText(QStringLiteral(" and\r\nwater"));
        QTest::keySequence(&box, QKeySequence::Paste);
        QCOMPARE(box.text(), QStringLiteral("holy ground and\r\nwater"));
        QCOMPARE(box.selBold(), std::optional<bool>(false));
    }
};

QTEST_MAIN(TestRichTextBox)
#include "tst_richtextbox.moc"
