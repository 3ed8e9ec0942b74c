#include "Fakes.h"
#include "MainWindowTest.h"
#include "WindowControls.h"
#include "app/Windows.h"
#include "app/frmMain.h"
#include "editor/RichTextBox.h"
#include "reference/Catalogues.h"
#include "widgets/RainButton.h"

#include <QAction>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

using testing::control;
using testing::textView;
using testing::topicList;

class TestMainLayout : public testing::MainWindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void init() { openMainWindow(800, 600); }

    void cleanup() { closeMainWindow(); }

    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<int>("tabIndex");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QString>("text");

        auto row = [](const char *name, QRect twips, int tab, bool visible, const QString &text) {
            QTest::newRow(name) << QString::fromLatin1(name) << twips << tab << visible << text;
        };
        row("cmdUpperCase", { 240, 120, 315, 315 }, 10, true, "UPPERCASE");
        row("cmdLowerCase", { 600, 120, 315, 315 }, 11, true, "lowercase");
        row("optAlign_0", { 1200, 120, 315, 315 }, 16, true, "Left Align");
        row("optAlign_2", { 1560, 120, 315, 315 }, 17, true, "Center");
        row("optAlign_1", { 1920, 120, 315, 315 }, 18, true, "Right Align");
        row("txtTextBox3", { 2520, 120, 1215, 360 }, 25, false, " ");
        row("rnbFind3", { 3840, 120, 1095, 255 }, 26, false, "Find");
        row("rnbFindNext3", { 3840, 360, 1095, 255 }, 27, false, "Fnd/Nxt");
        row("Label6", { 840, 480, 3255, 255 }, 9, true, "CTL \"C\" to Copy,  CTL \"V\" to Paste");
        row("RichTextBox1", { 120, 720, 5175, 7455 }, 1, true, "");
        row("frmBibleKJ", { 5400, 120, 6375, 2895 }, 3, true,
            "King James Bible   Select Main Book, Highlight it, Cursor Down, or Do Search For "
            "Verse");
        row("lstBible", { 5520, 360, 2895, 270 }, 14, true, "1 Timothy");
        row("txtTextBox1", { 8520, 360, 1215, 330 }, 19, true, " ");
        row("rnbFind1", { 9840, 360, 855, 255 }, 20, true, "Find");
        row("rnbFindNext1", { 10800, 360, 855, 255 }, 21, true, "Fnd/Nxt");
        row("RichTextBox2", { 5520, 720, 6135, 2175 }, 7, true, "*");
        row("frameSermonType", { 5400, 3120, 2655, 2655 }, 2, true, "Sermon Type And Samples");
        row("lstSermonType", { 120, 240, 2415, 255 }, 6, true, "Application, The");
        row("RichTextBox4", { 5520, 3720, 2415, 1935 }, 15, true, "*");
        row("frameQuotation", { 8160, 3120, 3615, 2655 }, 4, true,
            "Quotes, Poetry, History, Last Words, Epitaths, + ");
        row("LstQuote", { 8280, 3360, 3255, 270 }, 12, true, "Animals");
        row("RichTextBox3", { 8280, 3720, 3375, 1935 }, 8, true, "*");
        row("frmHumor", { 5400, 5760, 6375, 2415 }, 5, true,
            "Dictionary, Word Usage, Bible Names, Topical Index");
        row("lstJoke", { 5520, 6000, 3015, 270 }, 13, true, "BibleNames A-J");
        row("txtTextBox2", { 8640, 6000, 1335, 330 }, 22, true, " ");
        row("rnbFind2", { 10080, 6000, 735, 255 }, 23, true, "Find");
        row("rnbFindNext2", { 10920, 6000, 735, 255 }, 24, true, "Fnd/Nxt");
        row("RichTextBox5", { 5520, 6360, 6135, 1695 }, 0, true, "*");
    }

    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        QFETCH(int, tabIndex);
        QFETCH(bool, visible);
        QFETCH(QString, text);

        auto *widget = m_main->findChild<QWidget *>(name);
        QVERIFY(widget);
        const QRect px = widget->geometry();
        const QRect asTwips(px.x() * 15, px.y() * 15, px.width() * 15, px.height() * 15);
        auto near = [](int a, int b) {
            return std::abs(a - b) <= 8;
        };
        QVERIFY2(near(asTwips.x(), twips.x()) && near(asTwips.y(), twips.y())
                     && near(asTwips.width(), twips.width())
                     && near(asTwips.height(), twips.height()),
                 qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 twips")
                                .arg(name)
                                .arg(asTwips.x())
                                .arg(asTwips.y())
                                .arg(asTwips.width())
                                .arg(asTwips.height())));
        QCOMPARE(widget->property("tabIndex").toInt(), tabIndex);
        QCOMPARE(widget->isVisibleTo(m_main), visible);

        QString shown;
        if (auto *list = qobject_cast<QListWidget *>(widget))
            shown = list->item(0)->text();
        else if (auto *rain = qobject_cast<widgets::RainButton *>(widget))
            shown = rain->caption();
        else if (auto *edit = qobject_cast<QLineEdit *>(widget))
            shown = edit->text();
        else if (auto *label = qobject_cast<QLabel *>(widget))
            shown = label->text();
        else if (auto *frame = qobject_cast<QGroupBox *>(widget))
            shown = frame->title();
        else if (auto *view = qobject_cast<editor::RichTextBox *>(widget))
            shown = view->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            shown = button->toolTip();
            QCOMPARE(button->accessibleName(), button->toolTip());
            QVERIFY(!button->icon().isNull());
        }
        if (text != QLatin1String("*")) // a view's text is its source's record
            QCOMPARE(shown, text);
    }

    void listsHoldTheirCataloguesInOrder()
    {
        auto texts = [](QListWidget *list) {
            QStringList items;
            for (int i = 0; i < list->count(); ++i)
                items << list->item(i)->text();
            return items;
        };
        QCOMPARE(texts(topicList(m_main, "lstBible")), reference::catalogues::bibleTopics());
        QCOMPARE(texts(topicList(m_main, "lstJoke")), reference::catalogues::dictionaryTopics());
        QCOMPARE(texts(topicList(m_main, "LstQuote")), reference::catalogues::quotationTopics());
        QCOMPARE(texts(topicList(m_main, "lstSermonType")), reference::catalogues::sermonTopics());
        QVERIFY(topicList(m_main, "lstSermonType")->isSortingEnabled());
        // A new item finds its place without regard to letter case.
        topicList(m_main, "lstSermonType")->addItem(QStringLiteral("basic"));
        QCOMPARE(topicList(m_main, "lstSermonType")->item(1)->text(), QStringLiteral("basic"));
    }

    void sermonListIsTheFramesOnlyChild()
    {
        QCOMPARE(topicList(m_main, "lstSermonType")->parentWidget(),
                 control<QGroupBox>(m_main, "frameSermonType"));
        QCOMPARE(topicList(m_main, "lstBible")->parentWidget(),
                 control<QGroupBox>(m_main, "frmBibleKJ")->parentWidget());
    }

    void tabOrderFollowsTabIndexes()
    {
        QWidget *w = textView(m_main, "RichTextBox5");
        QStringList order;
        for (int i = 0; i < 8; ++i) {
            order << w->objectName();
            w = w->nextInFocusChain();
            while (w->focusPolicy() == Qt::NoFocus || !w->property("tabIndex").isValid())
                w = w->nextInFocusChain();
        }
        QCOMPARE(order,
                 QStringList({ "RichTextBox5", "RichTextBox1", "lstSermonType", "RichTextBox2",
                               "RichTextBox3", "cmdUpperCase", "cmdLowerCase", "LstQuote" }));
    }

    void alignmentGroupStartsOnLeft()
    {
        QVERIFY(control<QToolButton>(m_main, "optAlign_0")->isChecked());
        QVERIFY(!control<QToolButton>(m_main, "optAlign_1")->isChecked());
        QVERIFY(!control<QToolButton>(m_main, "optAlign_2")->isChecked());
    }

    void viewsHaveTheirNamesAndFonts()
    {
        QCOMPARE(textView(m_main, "RichTextBox1")->accessibleName(),
                 QStringLiteral("Sermon construction window"));
        QCOMPARE(textView(m_main, "RichTextBox2")->accessibleName(), QStringLiteral("Bible text"));
        QCOMPARE(control<QLineEdit>(m_main, "txtTextBox1")->accessibleName(),
                 QStringLiteral("Search the Bible"));
        QCOMPARE(textView(m_main, "RichTextBox2")->document()->defaultFont().pointSizeF(), 8.5);
        QCOMPARE(textView(m_main, "RichTextBox1")->document()->defaultFont().family(),
                 QStringLiteral("MS Sans Serif"));
    }

    // The views tell Qt they paint their whole rectangle; a frame that left a pixel to the
    // panel beneath would show whatever was painted there before.
    void viewsPaintTheirWholeRectangle_data()
    {
        QTest::addColumn<QString>("view");
        for (const char *name :
             { "RichTextBox1", "RichTextBox2", "RichTextBox3", "RichTextBox4", "RichTextBox5" })
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void viewsPaintTheirWholeRectangle()
    {
        QFETCH(QString, view);
        editor::RichTextBox *box = textView(m_main, view.toLatin1().constData());
        QVERIFY(box->testAttribute(Qt::WA_OpaquePaintEvent));
        const QColor unpainted(255, 0, 255);
        QImage image(box->size(), QImage::Format_RGB32);
        image.fill(unpainted);
        box->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == unpainted)
                    QFAIL(
                        qPrintable(QStringLiteral("pixel %1,%2 is left unpainted").arg(x).arg(y)));
    }

    void menus_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("shortcuts");

        QTest::newRow("File") << "&File"
                              << QStringList { "mnuFileNew",       "mnuFileOpen",
                                               "mnuSaveFile",      "mnuFileSaveAs",
                                               "mnuFileVersions",  "mnuFileSermonDetails",
                                               "mnuFileExportPdf", "mnuFileExportOpenDocument",
                                               "mnuFilePageSetup", "mnuFilePrintPreview",
                                               "mnuFilePrint",     "mnuFileExit" }
                              << QStringList { "&New",
                                               "&Open...",
                                               "&Save",
                                               "Save &As...",
                                               "&Versions...",
                                               "Sermon &Details...",
                                               "Export as &PDF...",
                                               "Export as &OpenDocument...",
                                               "Page &Setup...",
                                               "Print Pre&view...",
                                               "&Print...",
                                               "E&xit" }
                              << QStringList { "Ctrl+N", "Ctrl+O", "Ctrl+S", "Ctrl+Shift+S",
                                               "",       "",       "",       "",
                                               "",       "",       "Ctrl+P", "Ctrl+Q" };
        QTest::newRow("Format")
            << "Format"
            << QStringList { "mnuAllCaps",   "mnuFont",       "mnuBold",           "mnuUnderline",
                             "mnuFindText3", "mnuItalic",     "mnuHeading1",       "mnuHeading2",
                             "mnuHeading3",  "mnuNormalText", "mnuFormatStudyNote" }
            << QStringList { "&All Caps",  "&Font",        "&Bold",      "&underline",
                             "Fin&d",      "&Italic",      "&Heading 1", "Heading &2",
                             "Heading &3", "&Normal Text", "Study &Note" }
            << QStringList { "",       "",           "Ctrl+B",     "Ctrl+U",     "Ctrl+F",
                             "Ctrl+I", "Ctrl+Alt+1", "Ctrl+Alt+2", "Ctrl+Alt+3", "Ctrl+Alt+0",
                             "" };
        QTest::newRow("Edit") << "&Edit"
                              << QStringList { "mnuClearAll", "mnuEditCut", "mnuEditCopy",
                                               "mnuEditPaste" }
                              << QStringList { "C&lear All", "Cu&t", "&Copy", "&Paste" }
                              << QStringList { "", "Ctrl+X", "Ctrl+C", "Ctrl+V" };
        QTest::newRow("Help") << "&Help" << QStringList { "mnuHelpContents", "mnuHelpAbout" }
                              << QStringList { "&Contents", "&About " } << QStringList { "F1", "" };
    }

    void menus()
    {
        QFETCH(QString, menu);
        QFETCH(QStringList, items);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, shortcuts);

        QMenu *found = nullptr;
        for (QAction *title : m_main->menuBar()->actions())
            if (title->text() == menu)
                found = title->menu();
        QVERIFY(found);
        // The designed items come first, in their order; the commands added after them (Edit >
        // Undo and Redo, ...) are checked by their own suites.
        const QList<QAction *> actions = found->actions();
        QVERIFY(actions.size() >= items.size());
        for (int i = 0; i < items.size(); ++i) {
            QCOMPARE(actions[i]->objectName(), items[i]);
            QCOMPARE(actions[i]->text(), captions[i]);
            QCOMPARE(actions[i]->shortcut().toString(), shortcuts[i]);
            QVERIFY(actions[i]->isEnabled() && actions[i]->isVisible());
            QVERIFY(!actions[i]->isSeparator() && !actions[i]->isCheckable());
        }
    }

    void menuBarOrder()
    {
        QStringList titles;
        for (QAction *title : m_main->menuBar()->actions())
            titles << title->text();
        QCOMPARE(titles, QStringList({ "&File", "Format", "&Edit", "&Tools", "&Help" }));
    }

    void opensMaximisedWithEmptyCaption()
    {
        QVERIFY(m_main->isVisible());
        QVERIFY(m_main->windowState() & Qt::WindowMaximized);
        QCOMPARE(m_main->windowTitle(), QString());
    }

    void listsAreOneItemHighAndArrowsMoveTheTopic()
    {
        QListWidget *list = topicList(m_main, "lstBible");
        list->setCurrentRow(0);
        QCOMPARE(list->visualItemRect(list->item(0)).height(), list->viewport()->height());
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentItem()->text(), QStringLiteral("2 Timothy"));
        QCOMPARE(list->indexAt(QPoint(2, 2)).row(), 1);
    }
};

QTEST_MAIN(TestMainLayout)
#include "tst_mainlayout.moc"
