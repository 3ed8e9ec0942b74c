#include "Fakes.h"
#include "MainWindowTest.h"
#include "WindowControls.h"
#include "app/SermonSpelling.h"
#include "app/SpellingHighlighter.h"
#include "app/SpellingMenu.h"
#include "app/frmMain.h"
#include "app/frmSpelling.h"
#include "editor/RichTextBox.h"
#include "info/frmHelp.h"
#include "platform/Dialogs.h"
#include "spelling/BibleWords.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>

using testing::control;
using testing::menuItem;
using testing::textView;
using testing::topicList;

using editor::RichTextBox;

namespace {

const QString kComplete = QStringLiteral("The spelling check is complete.");

QByteArray rtfOf(const RichTextBox &box, const QString &path)
{
    if (!box.saveFile(path, 0).isEmpty())
        return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The stretches of the paragraph that carry the spelling underline, as text.
QStringList underlined(const QTextBlock &block)
{
    QStringList result;
    for (const QTextLayout::FormatRange &range : block.layout()->formats())
        if (range.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
            result.append(block.text().mid(range.start, range.length));
    return result;
}

void putCaret(RichTextBox &box, int position)
{
    QTextCursor cursor(box.document());
    cursor.setPosition(position);
    box.setTextCursor(cursor);
}

} // namespace

// Spelling in the main window: the underline that is no format, the spelling window, the
// context menu of an unknown word, and the standard keys with where they act.
class TestSpellingWindow : public testing::MainWindowTest
{
    Q_OBJECT

    QTemporaryDir m_userData;
    RichTextBox *m_box = nullptr;

    app::SermonSpelling &spelling() { return m_main->spelling(); }

    void write(const QString &text)
    {
        m_box->setText(text);
        spelling().highlighter().finishNow();
    }

    bool showWindow()
    {
        m_main->Show();
        return QTest::qWaitForWindowActive(m_main);
    }

    void focus(QWidget *widget)
    {
        widget->setFocus(Qt::OtherFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), widget);
    }

    QString personalListPath() const
    {
        return m_userData.filePath(QCoreApplication::applicationName()
                                   + QStringLiteral("/words.txt"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The personal word list goes to a folder of the test's own.
        qputenv("XDG_DATA_HOME", m_userData.path().toUtf8());
    }

    void init()
    {
        // The window over a data folder that holds a few of the KJV's word forms.
        // Where nuspell looks for dictionaries besides the user's own data folder (empty here):
        // one test sees a system without any.
        const bool withoutDictionaries =
            qstrcmp(QTest::currentTestFunction(), "withoutADictionaryTheItemsSayWhy") == 0;
        if (withoutDictionaries)
            qputenv("XDG_DATA_DIRS", m_userData.filePath(QStringLiteral("none")).toUtf8());
        else
            qunsetenv("XDG_DATA_DIRS");
        m_desktop = std::make_unique<testing::TestDesktop>();
        QFile bibleWords(m_desktop->dataDir.filePath(QLatin1String(spelling::bibleWordsFileName)));
        if (qstrcmp(QTest::currentTestFunction(), "wordListsAreReadBesideTheWindow") == 0) {
            QVERIFY(bibleWords.remove());
        } else {
            QVERIFY(bibleWords.open(QIODevice::WriteOnly));
            bibleWords.write("shepherd\nsheep\nsheweth\nthee\n");
            bibleWords.close();
        }
        m_windows = std::make_unique<app::Windows>(m_desktop->services);
        m_main = &m_windows->main();
        m_box = textView(m_main, "RichTextBox1");
        if (!withoutDictionaries && !spelling().isAvailable())
            QSKIP("No English Hunspell dictionary is installed.");
    }

    void cleanup()
    {
        QVERIFY2(m_desktop->dialogs.verify(), qPrintable(m_desktop->dialogs.failures().join('\n')));
        closeMainWindow();
        QFile::remove(personalListPath());
    }

    void withoutADictionaryTheItemsSayWhy()
    {
        QVERIFY(!spelling().isAvailable());
        // The items stay in the menu, disabled, with the reason as their tool tip.
        for (const char *name : { "mnuToolsCheckSpelling", "mnuToolsSpellingLanguage" }) {
            const auto *item = m_main->findChild<QAction *>(QLatin1String(name));
            const auto *menu = m_main->findChild<QMenu *>(QLatin1String(name));
            const QAction *action = item ? item : menu ? menu->menuAction() : nullptr;
            QVERIFY2(action, name);
            QVERIFY(!action->isEnabled());
            QVERIFY2(action->toolTip().contains(QStringLiteral("hunspell-en-us")),
                     qPrintable(action->toolTip()));
        }
        // Writing goes on with nothing underlined and no prompt.
        write(QStringLiteral("The shepard feeds the flok."));
        QTest::keyClick(m_box, Qt::Key_End);
        QTest::keyClicks(m_box, QStringLiteral(" Amen"));
        QVERIFY(m_box->toPlainText().endsWith(QStringLiteral("Amen")));
        const QTextLayout *layout = m_box->document()->firstBlock().layout();
        QVERIFY(layout->formats().isEmpty());
    }

    // The dictionary and the word lists are read once the window (loaded in init) is on
    // screen. Once they are in, the chosen language is checked in the menu, a problem with a
    // list is told in the status line (here the KJV's list is missing), and the underline is on.
    void wordListsAreReadBesideTheWindow()
    {
        QVERIFY(showWindow());
        QTRY_VERIFY(m_main->statusBar()->currentMessage().contains(
            QLatin1String("The word list of the Bible")));
        QStringList checked;
        for (const QAction *item : control<QMenu>(m_main, "mnuToolsSpellingLanguage")->actions()) {
            if (item->isChecked())
                checked << item->text();
        }
        QCOMPARE(checked, QStringList({ spelling().language() }));
        write(QStringLiteral("The shepard sheweth the way."));
        QCOMPARE(underlined(m_box->document()->firstBlock()),
                 QStringList({ QStringLiteral("shepard"), QStringLiteral("sheweth") }));
    }

    // Drawing the underline again (a word ignored, another language, the underline turned
    // on) changes no text: a saved sermon stays saved.
    void underlineRedrawnIsNoEdit()
    {
        write(QStringLiteral("The shepard and the flok."));
        QCoreApplication::processEvents();
        m_main->document().setChanged(false);
        spelling().ignoreAll(QStringLiteral("shepard"));
        spelling().highlighter().finishNow();
        QCOMPARE(underlined(m_box->document()->firstBlock()),
                 QStringList({ QStringLiteral("flok") }));
        spelling().highlighter().setActive(false);
        spelling().highlighter().setActive(true);
        control<QMenu>(m_main, "mnuToolsSpellingLanguage")->actions().last()->trigger();
        spelling().highlighter().finishNow();
        QVERIFY(!m_main->document().isChanged());
    }

    void theUnderlineIsNoFormat()
    {
        const QString sermon = QStringLiteral("The shepard feeds the flok.\r\nGrace and peace.");
        QTemporaryDir dir;
        write(sermon);
        m_box->document()->setModified(false);
        QCOMPARE(underlined(m_box->document()->firstBlock()),
                 QStringList({ QStringLiteral("shepard"), QStringLiteral("flok") }));
        QVERIFY(!m_box->document()->isModified());
        QVERIFY(!m_box->document()->isUndoAvailable());
        const QByteArray withUnderline = rtfOf(*m_box, dir.filePath(QStringLiteral("on.rtf")));
        const QString textWithUnderline = m_box->text();

        spelling().highlighter().setActive(false);
        QCOMPARE(underlined(m_box->document()->firstBlock()), QStringList());
        QCOMPARE(rtfOf(*m_box, dir.filePath(QStringLiteral("off.rtf"))), withUnderline);
        QCOMPARE(m_box->text(), textWithUnderline);

        // The same sermon in a surface that never had a spelling check.
        RichTextBox plain;
        plain.document()->setDefaultFont(m_box->document()->defaultFont());
        plain.setText(sermon);
        QCOMPARE(rtfOf(plain, dir.filePath(QStringLiteral("plain.rtf"))), withUnderline);
    }

    void typingUnderlinesOnlyTheEditedParagraph()
    {
        write(QStringLiteral("Grace and peace."));
        QTextCursor cursor(m_box->document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(QStringLiteral(" Amen, brethern"));
        // Checked at once unless this turn of the event loop has used its time; then soon.
        spelling().highlighter().finishNow();
        QCOMPARE(underlined(m_box->document()->firstBlock()),
                 QStringList({ QStringLiteral("brethern") }));
        QCOMPARE(m_box->document()->availableUndoSteps(), 1);
    }

    void theSpellingWindowGoesRoundTheSermon()
    {
        const QString sermon =
            QStringLiteral("Teh shepard led the flok sheeep. The shepard sang. Teh end.");
        write(sermon);
        putCaret(*m_box, int(sermon.indexOf(QStringLiteral("The shepard sang"))));
        menuItem(m_main, "mnuToolsCheckSpelling")->trigger();
        app::frmSpelling *window = m_main->spellingWindow();
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("Spelling"));

        // From the caret on: the second "shepard", changed everywhere as one edit.
        QCOMPARE(window->word(), QStringLiteral("shepard"));
        QCOMPARE(m_box->textCursor().selectedText(), QStringLiteral("shepard"));
        QVERIFY(window->txtSentence->toPlainText() == QStringLiteral("The shepard sang."));
        QVERIFY(window->lstSuggestions->count() <= 6);
        QCOMPARE(window->lstSuggestions->currentRow(), 0);
        const QList<QListWidgetItem *> shepherd =
            window->lstSuggestions->findItems(QStringLiteral("shepherd"), Qt::MatchExactly);
        QCOMPARE(shepherd.size(), 1);
        window->lstSuggestions->setCurrentItem(shepherd.first());
        window->cmdChangeAll->click();

        QCOMPARE(window->word(), QStringLiteral("Teh")); // the last sentence's
        QCOMPARE(m_box->textCursor().selectionStart(),
                 int(m_box->toPlainText().lastIndexOf(QStringLiteral("Teh"))));
        window->cmdIgnoreAll->click();

        // Round to the start: the first "Teh" is ignored by now.
        QCOMPARE(window->word(), QStringLiteral("flok"));
        window->cmdAddToDictionary->click();

        QCOMPARE(window->word(), QStringLiteral("sheeep"));
        const QList<QListWidgetItem *> sheep =
            window->lstSuggestions->findItems(QStringLiteral("sheep"), Qt::MatchExactly);
        QCOMPARE(sheep.size(), 1);
        window->lstSuggestions->setCurrentItem(sheep.first());
        m_desktop->dialogs.expectMessage(kComplete, platform::vbInformation,
                                         QStringLiteral("Spelling"), platform::vbOK);
        window->cmdChange->click();
        QVERIFY(!window->isVisible());

        QCOMPARE(m_box->text(),
                 QStringLiteral("Teh shepherd led the flok sheep. The shepherd sang. Teh end."));
        QCOMPARE(underlined(m_box->document()->firstBlock()), QStringList());
        QFile list(personalListPath());
        QVERIFY(list.open(QIODevice::ReadOnly));
        QCOMPARE(list.readAll(), QByteArray("flok\n"));

        // One Ctrl+Z for each change.
        QVERIFY(showWindow());
        focus(m_box);
        QTest::keyClick(m_box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m_box->text(),
                 QStringLiteral("Teh shepherd led the flok sheeep. The shepherd sang. Teh end."));
        QTest::keyClick(m_box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m_box->text(), sermon);
        QVERIFY(!m_box->document()->isUndoAvailable());
    }

    void aSermonWithoutUnknownWordsEndsAtOnce()
    {
        write(QStringLiteral("Grace and peace."));
        m_desktop->dialogs.expectMessage(kComplete, platform::vbInformation,
                                         QStringLiteral("Spelling"), platform::vbOK);
        menuItem(m_main, "mnuToolsCheckSpelling")->trigger();
        QVERIFY(!m_main->spellingWindow()->isVisible());
    }

    void theWindowsControlsAreNamed()
    {
        write(QStringLiteral("A shepard."));
        menuItem(m_main, "mnuToolsCheckSpelling")->trigger();
        app::frmSpelling *window = m_main->spellingWindow();
        const QList<QWidget *> controls { window->txtSentence, window->lstSuggestions };
        for (QWidget *control : controls) {
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
            QVERIFY(accessible);
            QVERIFY(!accessible->text(QAccessible::Name).isEmpty());
        }
        QCOMPARE(window->lblNotInDictionary->text(), QStringLiteral("Not in dictionary"));
        QCOMPARE(window->lblSuggestions->text(), QStringLiteral("Suggestions"));
        QStringList captions;
        for (QPushButton *button :
             { window->cmdChange, window->cmdChangeAll, window->cmdIgnore, window->cmdIgnoreAll,
               window->cmdAddToDictionary, window->cmdClose })
            captions << button->text();
        QCOMPARE(captions,
                 QStringList({ "Change", "Change All", "Ignore", "Ignore All", "Add to Dictionary",
                               "Close" }));
        window->cmdClose->click();
        QVERIFY(!window->isVisible());
    }

    void theContextMenuOfAnUnknownWord()
    {
        write(QStringLiteral("A shepard came."));
        QVERIFY(showWindow());
        auto *menus = m_main->findChild<app::SpellingMenu *>();
        QVERIFY(menus);
        QTextCursor inWord(m_box->document());
        inWord.setPosition(4);
        const QPoint onWord = m_box->cursorRect(inWord).center();
        inWord.setPosition(0);
        QCOMPARE(menus->menuAt(m_box->cursorRect(inWord).center()), nullptr); // "A" is known

        std::unique_ptr<QMenu> menu = menus->menuAt(onWord);
        QVERIFY(menu);
        const QList<QAction *> items = menu->actions();
        const qsizetype add = items.indexOf(menu->findChild<QAction *>(
            QStringLiteral("mnuAddToDictionary"), Qt::FindDirectChildrenOnly));
        // Suggestions, a separator, Add to Dictionary, Ignore All, a separator, the usual items.
        QVERIFY(add >= 2 && add <= 7);
        QVERIFY(items.at(add - 1)->isSeparator());
        QCOMPARE(items.at(add)->text(), QStringLiteral("Add to Dictionary"));
        QCOMPARE(items.at(add + 1)->text(), QStringLiteral("Ignore All"));
        QVERIFY(items.at(add + 2)->isSeparator());
        QVERIFY(items.size() > add + 4); // Undo, Copy, Select All, ...

        const QString first = items.first()->text();
        items.first()->trigger();
        QCOMPARE(m_box->text(), QStringLiteral("A %1 came.").arg(first));
        m_box->undo();
        QCOMPARE(m_box->text(), QStringLiteral("A shepard came."));

        menu = menus->menuAt(onWord);
        menu->findChild<QAction *>(QStringLiteral("mnuIgnoreAll"))->trigger();
        spelling().highlighter().finishNow();
        QCOMPARE(underlined(m_box->document()->firstBlock()), QStringList());
        QCOMPARE(menus->menuAt(onWord), nullptr);
        QVERIFY(!QFile::exists(personalListPath())); // Ignore All is for this session only
    }

    void languagesAreOfferedAndRemembered()
    {
        const QList<QAction *> items =
            control<QMenu>(m_main, "mnuToolsSpellingLanguage")->actions();
        QVERIFY(!items.isEmpty());
        QStringList offered;
        for (QAction *item : items) {
            QVERIFY(item->text().startsWith(QLatin1String("en")));
            offered << item->text();
        }
        QVERIFY(offered.contains(QStringLiteral("en_US")));
        QCOMPARE(menuItem(m_main, "mnuToolsCheckSpelling")->shortcut(),
                 QKeySequence(Qt::SHIFT | Qt::Key_F7));
        QAction *last = items.last();
        last->trigger();
        QVERIFY(last->isChecked());
        QCOMPARE(spelling().language(), last->text());
        QCOMPARE(m_desktop->settings.readSetting(QStringLiteral("Vesperline"),
                                                 QStringLiteral("Preferences"),
                                                 QStringLiteral("SpellingLanguage"), QString()),
                 last->text());
    }

    // Bold, Italic, underline, Undo and Redo with real key events: in the composition area
    // they act on it; from a reference view, a list or a search box they change nothing.
    void editingKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("undoFirst"); // for Redo: one step undone before the key
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("after"); // the sermon's RTF-visible state: text or effect

        const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
        const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
        struct Key
        {
            const char *name;
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            bool undoFirst;
            const char *inSermon;
        };
        const Key keys[] = {
            { "Ctrl+B", Qt::Key_B, ctrl, false, "bold" },
            { "Ctrl+I", Qt::Key_I, ctrl, false, "italic" },
            { "Ctrl+U", Qt::Key_U, ctrl, false, "underline" },
            { "Ctrl+Z", Qt::Key_Z, ctrl, false, "Grace and peace" },
            { "Ctrl+Shift+Z", Qt::Key_Z, ctrlShift, true, "Grace and peace, amen" },
            { "Ctrl+Y", Qt::Key_Y, ctrl, true, "Grace and peace, amen" },
        };
        for (const Key &k : keys) {
            for (const char *where : { "sermon", "Bible view", "quotation list", "search box" }) {
                const bool inSermon = QByteArray(where) == "sermon";
                const QString unchanged = k.undoFirst ? QStringLiteral("Grace and peace")
                                                      : QStringLiteral("Grace and peace, amen");
                QTest::addRow("%s in %s", k.name, where)
                    << int(k.key) << k.modifiers << k.undoFirst << QString::fromLatin1(where)
                    << (inSermon ? QString::fromLatin1(k.inSermon) : unchanged);
            }
        }
    }

    void editingKeys()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, undoFirst);
        QFETCH(QString, where);
        QFETCH(QString, after);
        m_box->setText(QStringLiteral("Grace and peace"));
        QTextCursor edit(m_box->document());
        edit.movePosition(QTextCursor::End);
        edit.insertText(QStringLiteral(", amen"));
        if (undoFirst)
            m_box->undo();
        QTextCursor grace(m_box->document());
        grace.setPosition(5, QTextCursor::KeepAnchor);
        m_box->setTextCursor(grace);
        textView(m_main, "RichTextBox2")->setText(QStringLiteral("In the beginning"));
        QVERIFY(showWindow());

        QWidget *target = control<QLineEdit>(m_main, "txtTextBox1");
        if (where == QLatin1String("sermon"))
            target = m_box;
        else if (where == QLatin1String("Bible view"))
            target = textView(m_main, "RichTextBox2");
        else if (where == QLatin1String("quotation list"))
            target = topicList(m_main, "LstQuote");
        focus(target);
        QTest::keyClick(target, Qt::Key(key), modifiers);

        const QTextCharFormat format = m_box->textCursor().charFormat();
        QString state = m_box->toPlainText();
        if (format.fontWeight() == QFont::Bold)
            state = QStringLiteral("bold");
        else if (format.fontItalic())
            state = QStringLiteral("italic");
        else if (format.fontUnderline())
            state = QStringLiteral("underline");
        QCOMPARE(state, after);
        QCOMPARE(textView(m_main, "RichTextBox2")->toPlainText(),
                 QStringLiteral("In the beginning"));
    }

    void undoAndRedoFollowTheHistory()
    {
        const QList<QAction *> items = control<QMenu>(m_main, "mnuEdit")->actions();
        QCOMPARE(items.at(items.size() - 2), menuItem(m_main, "mnuEditUndo"));
        QCOMPARE(items.last(), menuItem(m_main, "mnuEditRedo"));
        QCOMPARE(menuItem(m_main, "mnuEditUndo")->text(), QStringLiteral("&Undo"));
        QCOMPARE(menuItem(m_main, "mnuEditRedo")->text(), QStringLiteral("&Redo"));
        m_box->setText(QStringLiteral("Grace"));
        QVERIFY(!menuItem(m_main, "mnuEditUndo")->isEnabled());
        QVERIFY(!menuItem(m_main, "mnuEditRedo")->isEnabled());
        QTextCursor edit(m_box->document());
        edit.insertText(QStringLiteral("Amen. "));
        QVERIFY(menuItem(m_main, "mnuEditUndo")->isEnabled());
        menuItem(m_main, "mnuEditUndo")->trigger(); // from the menu, wherever the focus is
        QCOMPARE(m_box->toPlainText(), QStringLiteral("Grace"));
        QVERIFY(!menuItem(m_main, "mnuEditUndo")->isEnabled());
        QVERIFY(menuItem(m_main, "mnuEditRedo")->isEnabled());
        menuItem(m_main, "mnuEditRedo")->trigger();
        QCOMPARE(m_box->toPlainText(), QStringLiteral("Amen. Grace"));
    }

    void ctrlFGoesToThePanelsSearchBox_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("focusAfter");
        QTest::newRow("Bible view") << "RichTextBox2"
                                    << "txtTextBox1";
        QTest::newRow("Bible list") << "lstBible"
                                    << "txtTextBox1";
        QTest::newRow("dictionary view") << "RichTextBox5"
                                         << "txtTextBox2";
        QTest::newRow("quotation view") << "RichTextBox3"
                                        << "RichTextBox3";
    }

    void ctrlFGoesToThePanelsSearchBox()
    {
        QFETCH(QString, from);
        QFETCH(QString, focusAfter);
        m_box->setText(QStringLiteral("Grace and peace"));
        putCaret(*m_box, 3);
        QVERIFY(showWindow());
        QWidget *start = m_main->findChild<QWidget *>(from);
        focus(start);
        QTest::keyClick(start, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), focusAfter);
        QCOMPARE(m_box->textCursor().position(), 3); // nothing searched in the sermon
    }

    void ctrlFInTheSermonIsFormatFind()
    {
        m_box->setText(QStringLiteral("Grace and peace"));
        control<QLineEdit>(m_main, "txtTextBox3")->setText(QStringLiteral("peace"));
        QVERIFY(showWindow());
        focus(m_box);
        putCaret(*m_box, 0);
        QTest::keyClick(m_box, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(m_box->textCursor().selectedText(), QStringLiteral("peace"));
    }

    // Each key of the menus is a line of the Help text's list of keys: "CTRL SHIFT "S"  File,
    // Save As".
    void theHelpTextListsTheKeys()
    {
        const QStringList lines = info::frmHelp::storedHelpText().split(QLatin1Char('\n'));
        QVERIFY(lines.contains(QStringLiteral("Keys")));
        const auto written = [](const QKeySequence &keys) {
            QStringList parts = keys.toString().split(QLatin1Char('+'));
            const QString key = parts.takeLast();
            QString result = parts.join(QLatin1Char(' ')).toUpper();
            if (!result.isEmpty())
                result += QLatin1Char(' ');
            return result + (key.size() == 1 ? QStringLiteral("\"%1\"").arg(key) : key);
        };
        for (QAction *item :
             { menuItem(m_main, "mnuFileNew"), menuItem(m_main, "mnuFileOpen"),
               menuItem(m_main, "mnuSaveFile"), menuItem(m_main, "mnuFileSaveAs"),
               menuItem(m_main, "mnuFilePrint"), menuItem(m_main, "mnuFileExit"),
               menuItem(m_main, "mnuEditUndo"), menuItem(m_main, "mnuBold"),
               menuItem(m_main, "mnuItalic"), menuItem(m_main, "mnuUnderline"),
               menuItem(m_main, "mnuFindText3"), menuItem(m_main, "mnuToolsCheckSpelling"),
               menuItem(m_main, "mnuHelpContents") }) {
            const QString caption =
                item->text().remove(QLatin1Char('&')).remove(QStringLiteral("..."));
            const QString menu = item->associatedObjects().isEmpty()
                ? QString()
                : qobject_cast<QMenu *>(item->associatedObjects().first())
                      ->title()
                      .remove(QLatin1Char('&'));
            const QString line = QStringLiteral("%1  %2, %3")
                                     .arg(written(item->shortcut()), menu, caption.trimmed());
            QVERIFY2(lines.contains(line), qPrintable(line));
        }
        QVERIFY(lines.contains(QStringLiteral("CTRL SHIFT \"Z\" or CTRL \"Y\"  Edit, Redo")));
    }

    // The File and Help keys, pressed in the composition area and in a reference view.
    void fileAndHelpKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("item");
        const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
        QTest::newRow("Ctrl+N") << int(Qt::Key_N) << ctrl << "mnuFileNew";
        QTest::newRow("Ctrl+O") << int(Qt::Key_O) << ctrl << "mnuFileOpen";
        QTest::newRow("Ctrl+S") << int(Qt::Key_S) << ctrl << "mnuSaveFile";
        QTest::newRow("Ctrl+Shift+S")
            << int(Qt::Key_S) << (ctrl | Qt::ShiftModifier) << "mnuFileSaveAs";
        QTest::newRow("Ctrl+P") << int(Qt::Key_P) << ctrl << "mnuFilePrint";
        QTest::newRow("F1") << int(Qt::Key_F1) << Qt::KeyboardModifiers() << "mnuHelpContents";
        QTest::newRow("Ctrl+Q") << int(Qt::Key_Q) << ctrl << "mnuFileExit";
    }

    void fileAndHelpKeys()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, item);
        for (QWidget *where : { static_cast<QWidget *>(m_box),
                                static_cast<QWidget *>(textView(m_main, "RichTextBox2")) }) {
            if (!m_main)
                break;
            QVERIFY(showWindow());
            QAction *action = m_main->findChild<QAction *>(item);
            QSignalSpy triggered(action, &QAction::triggered);
            if (item == QLatin1String("mnuFileOpen"))
                m_desktop->dialogs.expectOpen(QString());
            if (item == QLatin1String("mnuSaveFile") || item == QLatin1String("mnuFileSaveAs"))
                m_desktop->dialogs.expectSave(QString());
            focus(where);
            QTest::keyClick(where, Qt::Key(key), modifiers);
            QCOMPARE(triggered.count(), 1);
            if (item == QLatin1String("mnuFileExit"))
                break;
        }
        if (item == QLatin1String("mnuFilePrint"))
            QCOMPARE(m_desktop->printer.printedTexts.size(), 2);
        if (item == QLatin1String("mnuHelpContents"))
            QVERIFY(m_windows->help().isVisible());
        if (item == QLatin1String("mnuFileExit"))
            QTRY_VERIFY(!m_main); // the window unloaded at the first press
    }
};

QTEST_MAIN(TestSpellingWindow)
#include "tst_spellingwindow.moc"
