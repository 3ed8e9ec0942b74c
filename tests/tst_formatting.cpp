#include "Fakes.h"
#include "MainWindowTest.h"
#include "WindowControls.h"
#include "app/Windows.h"
#include "app/frmMain.h"
#include "editor/RichTextBox.h"

#include <QAction>
#include <QButtonGroup>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>

#include <functional>

using testing::control;
using testing::textView;

using editor::RichTextBox;

namespace {

void select(RichTextBox &box, int start, int length)
{
    QTextCursor cursor(box.document());
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    box.setTextCursor(cursor);
}

// The format of the character at `position`.
QTextCharFormat formatAt(const RichTextBox &box, int position)
{
    QTextCursor cursor(box.document());
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

using Effect = std::optional<bool> (RichTextBox::*)() const;
using Setter = void (RichTextBox::*)(bool);

struct EffectCommand
{
    const char *action;
    Effect read;
    Setter write;
};

EffectCommand effectCommand(const QString &name)
{
    if (name == QLatin1String("Bold"))
        return { "mnuBold", &RichTextBox::selBold, &RichTextBox::setSelBold };
    if (name == QLatin1String("Italic"))
        return { "mnuItalic", &RichTextBox::selItalic, &RichTextBox::setSelItalic };
    return { "mnuUnderline", &RichTextBox::selUnderline, &RichTextBox::setSelUnderline };
}

int horizontalAlignment(const QTextBlock &block)
{
    return int(block.blockFormat().alignment()
               & (Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter));
}

const QString kGrace = QStringLiteral("Grace and peace");

} // namespace

class TestFormatting : public testing::MainWindowTest
{
    Q_OBJECT

    RichTextBox *m_box = nullptr;

    void trigger(const char *action)
    {
        m_main->findChild<QAction *>(QLatin1String(action))->trigger();
    }

private Q_SLOTS:
    void init()
    {
        openMainWindow();
        m_box = textView(m_main, "RichTextBox1");
        m_box->setText(kGrace);
    }

    void cleanup()
    {
        QVERIFY2(m_desktop->dialogs.verify(), qPrintable(m_desktop->dialogs.failures().join('\n')));
        closeMainWindow();
    }

    void toggles_data()
    {
        QTest::addColumn<QString>("effect");
        QTest::addColumn<QString>("before"); // plain, whole (all of it formatted), mixed
        QTest::addColumn<bool>("afterFirst");
        QTest::addColumn<bool>("afterSecond");

        for (const char *effect : { "Bold", "Italic", "Underline" }) {
            const QString e = QLatin1String(effect);
            QTest::addRow("%s on plain", effect) << e << "plain" << true << false;
            QTest::addRow("%s on formatted", effect) << e << "whole" << false << true;
            QTest::addRow("%s on mixed", effect) << e << "mixed" << true << false;
        }
    }

    void toggles()
    {
        QFETCH(QString, effect);
        QFETCH(QString, before);
        QFETCH(bool, afterFirst);
        QFETCH(bool, afterSecond);
        const EffectCommand command = effectCommand(effect);

        if (before != QLatin1String("plain")) {
            select(*m_box, 0, before == QLatin1String("mixed") ? 5 : kGrace.size());
            (m_box->*command.write)(true);
        }
        select(*m_box, 0, kGrace.size());

        trigger(command.action);
        QCOMPARE((m_box->*command.read)(), std::optional<bool>(afterFirst));
        trigger(command.action);
        QCOMPARE((m_box->*command.read)(), std::optional<bool>(afterSecond));

        // The one effect only, and the selection stays for the next command.
        for (const char *other : { "Bold", "Italic", "Underline" }) {
            if (effect != QLatin1String(other))
                QCOMPARE((m_box->*effectCommand(QLatin1String(other)).read)(),
                         std::optional<bool>(false));
        }
        QCOMPARE(m_box->selText(), kGrace);
        QCOMPARE(m_box->text(), kGrace);
    }

    void togglesAtTheCaretFormatWhatIsTypedNext_data()
    {
        QTest::addColumn<QString>("effect");
        QTest::newRow("Bold") << "Bold";
        QTest::newRow("Italic") << "Italic";
        QTest::newRow("Underline") << "Underline";
    }

    void togglesAtTheCaretFormatWhatIsTypedNext()
    {
        QFETCH(QString, effect);
        const EffectCommand command = effectCommand(effect);
        select(*m_box, 5, 0);

        trigger(command.action);
        QCOMPARE(m_box->text(), kGrace);
        QTest::keyClicks(m_box, QStringLiteral("!!"));

        QCOMPARE(m_box->text(), QStringLiteral("Grace!! and peace"));
        select(*m_box, 5, 2);
        QCOMPARE((m_box->*command.read)(), std::optional<bool>(true));
        select(*m_box, 0, 5);
        QCOMPARE((m_box->*command.read)(), std::optional<bool>(false));
        select(*m_box, 7, 10);
        QCOMPARE((m_box->*command.read)(), std::optional<bool>(false));
    }

    void fontOkAppliesAllSevenValues()
    {
        select(*m_box, 0, 5);
        trigger("mnuBold");
        trigger("mnuItalic");
        platform::FontChoice choice;
        choice.name = QStringLiteral("Times New Roman");
        choice.size = 14.5f;
        choice.color = qRgb(0x80, 0x10, 0x20);
        choice.bold = false;
        choice.italic = false;
        choice.underline = true;
        choice.strikethru = true;
        m_desktop->dialogs.expectFont(choice);

        trigger("mnuFont");

        QCOMPARE(m_desktop->dialogs.lastFontFlags, 259);
        QVERIFY(m_main->commonDialog().CancelError);
        for (int position : { 0, 4 }) {
            const QTextCharFormat format = formatAt(*m_box, position);
            QCOMPARE(format.fontFamilies().toStringList(), QStringList(choice.name));
            QCOMPARE(format.fontPointSize(), 14.5);
            QCOMPARE(format.foreground().color().rgb(), choice.color);
        }
        // The dialog's boxes override what Bold and Italic set before.
        QCOMPARE(m_box->selBold(), std::optional<bool>(false));
        QCOMPARE(m_box->selItalic(), std::optional<bool>(false));
        QCOMPARE(m_box->selUnderline(), std::optional<bool>(true));
        QCOMPARE(m_box->selStrikeThru(), std::optional<bool>(true));
        // Outside the selection nothing changed.
        QVERIFY(formatAt(*m_box, 6).fontFamilies().toStringList() != QStringList(choice.name));
        QVERIFY(!formatAt(*m_box, 6).fontUnderline());
    }

    void fontCancelChangesNothingAndSaysNothing()
    {
        select(*m_box, 0, 5);
        trigger("mnuBold");
        const QString before = m_box->document()->toHtml();
        m_desktop->dialogs.expectFont(std::nullopt);

        trigger("mnuFont");

        QCOMPARE(m_box->document()->toHtml(), before);
        QCOMPARE(m_box->selBold(), std::optional<bool>(true));
        QCOMPARE(m_box->selText(), QStringLiteral("Grace"));
        // cleanup() checks that the font dialog was the only prompt.
    }

    void caseCommands_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QString>("expected");

        const QString digits =
            QStringLiteral("Psalm 23:1-6, \"The Lord's\" \u00e9glise \u05e9\u05dc\u05d5\u05dd");
        QTest::newRow("All Caps") << "mnuAllCaps" << kGrace << 0 << 15 << "GRACE AND PEACE";
        QTest::newRow("UPPERCASE") << "cmdUpperCase" << kGrace << 0 << 15 << "GRACE AND PEACE";
        QTest::newRow("lowercase") << "cmdLowerCase"
                                   << "GRACE AND PEACE" << 0 << 15 << "grace and peace";
        QTest::newRow("UPPERCASE of a part")
            << "cmdUpperCase" << kGrace << 6 << 3 << "Grace AND peace";
        QTest::newRow("lowercase of a part") << "cmdLowerCase"
                                             << "GRACE AND PEACE" << 0 << 5 << "grace AND PEACE";
        QTest::newRow("UPPERCASE leaves what has no case")
            << "cmdUpperCase" << digits << 0 << int(digits.size())
            << QStringLiteral("PSALM 23:1-6, \"THE LORD'S\" \u00c9GLISE \u05e9\u05dc\u05d5\u05dd");
        QTest::newRow("lowercase leaves what has no case")
            << "cmdLowerCase" << digits << 0 << int(digits.size())
            << QStringLiteral("psalm 23:1-6, \"the lord's\" \u00e9glise \u05e9\u05dc\u05d5\u05dd");
        QTest::newRow("UPPERCASE over two paragraphs")
            << "mnuAllCaps"
            << "grace\r\npeace" << 0 << 11 << "GRACE\r\nPEACE";
        // No-break spaces, tabs, line separators and characters outside the BMP stay as they are.
        const QString special = QStringLiteral("one\u00a0two\tthree\u2028four \U0001D11E");
        QTest::newRow("UPPERCASE keeps special characters")
            << "cmdUpperCase" << special << 0 << int(special.size())
            << QStringLiteral("ONE\u00a0TWO\tTHREE\u2028FOUR \U0001D11E");
        QTest::newRow("lowercase keeps special characters")
            << "cmdLowerCase" << special.toUpper() << 0 << int(special.size()) << special;
        for (const char *command : { "mnuAllCaps", "cmdUpperCase", "cmdLowerCase" })
            QTest::addRow("%s with nothing selected", command)
                << command << kGrace << 3 << 0 << kGrace;
    }

    void caseCommands()
    {
        QFETCH(QString, command);
        QFETCH(QString, text);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(QString, expected);
        m_box->setText(text);
        select(*m_box, selStart, selLength);
        QSignalSpy changes(m_box, &RichTextBox::change);

        if (command == QLatin1String("cmdUpperCase"))
            control<QPushButton>(m_main, "cmdUpperCase")->click();
        else if (command == QLatin1String("cmdLowerCase"))
            control<QPushButton>(m_main, "cmdLowerCase")->click();
        else
            trigger("mnuAllCaps");

        QCOMPARE(m_box->text(), expected);
        // The caret stands after the converted text, nothing selected.
        QCOMPARE(m_box->selLength(), 0);
        QCOMPARE(m_box->selStart(), selStart + selLength);
        if (selLength == 0)
            QCOMPARE(changes.count(), 0);
    }

    void caseRoundTripLosesMixedFormatting()
    {
        select(*m_box, 0, 5);
        trigger("mnuBold");
        select(*m_box, 0, 15);
        control<QPushButton>(m_main, "cmdUpperCase")->click();
        QCOMPARE(m_box->text(), QStringLiteral("GRACE AND PEACE"));
        select(*m_box, 0, 15);
        QVERIFY(m_box->selBold().has_value()); // one format over the whole text now
        control<QPushButton>(m_main, "cmdLowerCase")->click();
        QCOMPARE(m_box->text(), QStringLiteral("grace and peace"));
        QCOMPARE(m_box->selStart(), 15);
    }

    void alignment_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("startingFrom"); // alignment value the paragraphs had
        QTest::addColumn<int>("expected");
        QTest::newRow("Left Align") << 0 << 2 << int(Qt::AlignLeft);
        QTest::newRow("Right Align") << 1 << 0 << int(Qt::AlignRight);
        QTest::newRow("Center") << 2 << 0 << int(Qt::AlignHCenter);
    }

    void alignment()
    {
        QFETCH(int, index);
        QFETCH(int, startingFrom);
        QFETCH(int, expected);
        m_box->setText(QStringLiteral("one\r\ntwo\r\nthree\r\nfour"));
        select(*m_box, 0, 18);
        m_box->setSelAlignment(startingFrom);
        const int untouched = horizontalAlignment(m_box->document()->findBlockByNumber(3));
        select(*m_box, 1, 8); // from inside "one" into "three"

        QTest::mouseClick(
            control<QToolButton>(m_main, qPrintable(QStringLiteral("optAlign_%1").arg(index))),
            Qt::LeftButton);

        for (int block = 0; block < 3; ++block)
            QCOMPARE(horizontalAlignment(m_box->document()->findBlockByNumber(block)), expected);
        QCOMPARE(horizontalAlignment(m_box->document()->findBlockByNumber(3)), untouched);

        // The group shows the last choice, wherever the caret goes afterwards.
        select(*m_box, 18, 0);
        QCOMPARE(control<QButtonGroup>(m_main, "optAlignGroup")->checkedId(), index);
        QVERIFY(control<QToolButton>(m_main, qPrintable(QStringLiteral("optAlign_%1").arg(index)))
                    ->isChecked());
    }

    void commandsActOnTheCompositionAreaOnly()
    {
        RichTextBox *view = textView(m_main, "RichTextBox2");
        view->setText(QStringLiteral("In the beginning"));
        select(*view, 0, 16);
        select(*m_box, 0, 5);
        const QString viewBefore = view->document()->toHtml();

        trigger("mnuBold");
        control<QPushButton>(m_main, "cmdUpperCase")->click();
        QTest::mouseClick(control<QToolButton>(m_main, "optAlign_2"), Qt::LeftButton);

        QCOMPARE(view->document()->toHtml(), viewBefore);
        QCOMPARE(m_box->text(), QStringLiteral("GRACE and peace"));
    }
};

QTEST_MAIN(TestFormatting)
#include "tst_formatting.moc"
