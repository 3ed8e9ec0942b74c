// The main window's controls and menus, placed as designed (twips, fixed positions).

#include "app/DesignColors.h"
#include "app/DesignControls.h"
#include "app/ReferencePanel.h"
#include "app/frmMain.h"
#include "editor/RichTextBox.h"
#include "reference/Catalogues.h"
#include "reference/Sources.h"
#include "widgets/RainButton.h"

#include <QAction>
#include <QButtonGroup>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <vector>

namespace app {

namespace {

using design::makeView;
using design::paint;
using design::pictureButton;
using design::place;

// The four reference panels as designed, in the order their frames are drawn.
std::array<ReferencePanel::Design, 4> panelDesigns()
{
    using Panel = GrowingLayout::Panel;
    return { {
        {
            .source = PassageSource::Bible,
            .definition = reference::sources::bible(),
            .layoutPanel = Panel::Bible,
            .frame = { "frmBibleKJ", { 5400, 120, 6375, 2895 }, 3 },
            .caption = QStringLiteral("King James Bible   Select Main Book, Highlight it, "
                                      "Cursor Down, or Do Search For Verse"),
            .list = { "lstBible", { 5520, 360, 2895, 270 }, 14 },
            .topics = reference::catalogues::bibleTopics(),
            .listBackground = colors::lightBlue(),
            .listAccessibleName = QStringLiteral("Bible books"),
            .view = { "RichTextBox2", { 5520, 720, 6135, 2175 }, 7 },
            .viewAccessibleName = QStringLiteral("Bible text"),
            .search =
                design::SearchRowDesign {
                    .boxName = "txtTextBox1",
                    .boxTwips = { 8520, 360, 1215, 330 },
                    .boxTabIndex = 19,
                    .boxAccessibleName = QStringLiteral("Search the Bible"),
                    .findName = "rnbFind1",
                    .findTwips = { 9840, 360, 855, 255 },
                    .findTabIndex = 20,
                    .findToolTip = QStringLiteral("Find the first match in the Bible text"),
                    .findNextName = "rnbFindNext1",
                    .findNextTwips = { 10800, 360, 855, 255 },
                    .findNextTabIndex = 21,
                    .findNextToolTip = QStringLiteral("Find the next match in the Bible text"),
                    .buttonPoints = 8.25,
                },
        },
        {
            // Its list is the frame's only child.
            .source = PassageSource::Sermon,
            .definition = reference::sources::sermon(),
            .layoutPanel = Panel::Sermon,
            .frame = { "frameSermonType", { 5400, 3120, 2655, 2655 }, 2 },
            .caption = QStringLiteral("Sermon Type And Samples"),
            .list = { "lstSermonType", { 120, 240, 2415, 255 }, 6 },
            .topics = reference::catalogues::sermonTopics(),
            .listBackground = colors::lightCyan(),
            .listAccessibleName = QStringLiteral("Sermon types and samples"),
            .sorted = true,
            .listInFrame = true,
            .listFontFamily = QStringLiteral("MS Sans Serif"),
            .listText = colors::darkPurple(),
            .view = { "RichTextBox4", { 5520, 3720, 2415, 1935 }, 15 },
            .viewAccessibleName = QStringLiteral("Sermon type text"),
        },
        {
            .source = PassageSource::Quotation,
            .definition = reference::sources::quote(),
            .layoutPanel = Panel::Quotation,
            .frame = { "frameQuotation", { 8160, 3120, 3615, 2655 }, 4 },
            .caption = QStringLiteral("Quotes, Poetry, History, Last Words, Epitaths, + "),
            .list = { "LstQuote", { 8280, 3360, 3255, 270 }, 12 },
            .topics = reference::catalogues::quotationTopics(),
            .listBackground = colors::lightYellow(),
            .listAccessibleName = QStringLiteral("Quotation topics"),
            .view = { "RichTextBox3", { 8280, 3720, 3375, 1935 }, 8 },
            .viewAccessibleName = QStringLiteral("Quotations text"),
        },
        {
            // Its view is for reading and copying only.
            .source = PassageSource::Dictionary,
            .definition = reference::sources::joke(),
            .layoutPanel = Panel::Dictionary,
            .frame = { "frmHumor", { 5400, 5760, 6375, 2415 }, 5 },
            .caption = QStringLiteral("Dictionary, Word Usage, Bible Names, Topical Index"),
            .list = { "lstJoke", { 5520, 6000, 3015, 270 }, 13 },
            .topics = reference::catalogues::dictionaryTopics(),
            .listBackground = colors::pink(),
            .listAccessibleName = QStringLiteral("Dictionary topics"),
            .view = { "RichTextBox5", { 5520, 6360, 6135, 1695 }, 0 },
            .viewAccessibleName = QStringLiteral("Dictionary text"),
            .readOnly = true,
            .search =
                design::SearchRowDesign {
                    .boxName = "txtTextBox2",
                    .boxTwips = { 8640, 6000, 1335, 330 },
                    .boxTabIndex = 22,
                    .boxAccessibleName = QStringLiteral("Search the dictionary"),
                    .findName = "rnbFind2",
                    .findTwips = { 10080, 6000, 735, 255 },
                    .findTabIndex = 23,
                    .findToolTip = QStringLiteral("Find the first match in the dictionary text"),
                    .findNextName = "rnbFindNext2",
                    .findNextTwips = { 10920, 6000, 735, 255 },
                    .findNextTabIndex = 24,
                    .findNextToolTip = QStringLiteral("Find the next match in the dictionary text"),
                    .buttonPoints = 8.25,
                },
        },
    } };
}

} // namespace

void frmMain::buildControls()
{
    const std::array<ReferencePanel::Design, 4> designs = panelDesigns();
    for (std::size_t i = 0; i < designs.size(); ++i)
        m_panels[i] = new ReferencePanel(designs[i], this);
    m_bible = m_panels[0];
    m_sermon = m_panels[1];
    m_quotation = m_panels[2];
    m_dictionary = m_panels[3];

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setAutoFillBackground(true);
    paint(client, QPalette::Window, colors::activeBorder());
    setCentralWidget(client);

    // Frames first, so that the lists, search rows and views drawn over them lie in front.
    for (ReferencePanel *panel : m_panels)
        panel->buildFrame(*client);

    // The formatting row and the composition area.
    cmdUpperCase = new QPushButton(client);
    place(cmdUpperCase, "cmdUpperCase", 240, 120, 315, 315, 10);
    pictureButton(cmdUpperCase, QStringLiteral(":/art/upper-case.svg"),
                  QStringLiteral("UPPERCASE"));
    cmdLowerCase = new QPushButton(client);
    place(cmdLowerCase, "cmdLowerCase", 600, 120, 315, 315, 11);
    pictureButton(cmdLowerCase, QStringLiteral(":/art/lower-case.svg"),
                  QStringLiteral("lowercase"));
    for (QPushButton *button : { cmdUpperCase, cmdLowerCase }) {
        paint(button, QPalette::Button, colors::yellow());
        button->setAutoFillBackground(true);
        button->setFocusPolicy(Qt::TabFocus);
    }

    optAlignGroup = new QButtonGroup(this);
    optAlignGroup->setObjectName(QStringLiteral("optAlignGroup"));
    optAlignGroup->setExclusive(true);
    struct AlignButton
    {
        int index;
        const char *name;
        int left;
        int tabIndex;
        const char *picture;
        const char *toolTip;
    };
    const AlignButton alignButtons[] = {
        { 0, "optAlign_0", 1200, 16, ":/art/align-left.svg", "Left Align" },
        { 2, "optAlign_2", 1560, 17, ":/art/align-center.svg", "Center" },
        { 1, "optAlign_1", 1920, 18, ":/art/align-right.svg", "Right Align" },
    };
    for (const AlignButton &align : alignButtons) {
        auto *button = new QToolButton(client);
        place(button, align.name, align.left, 120, 315, 315, align.tabIndex);
        pictureButton(button, QLatin1String(align.picture), QLatin1String(align.toolTip));
        button->setCheckable(true);
        button->setAutoRaise(false);
        button->setFocusPolicy(Qt::TabFocus);
        optAlignGroup->addButton(button, align.index);
        optAlign[align.index] = button;
    }
    optAlign[0]->setChecked(true);

    const design::SearchRow sermonSearch = design::makeSearchRow(
        client,
        {
            .boxName = "txtTextBox3",
            .boxTwips = { 2520, 120, 1215, 360 },
            .boxTabIndex = 25,
            .boxAccessibleName = QStringLiteral("Search the sermon"),
            .findName = "rnbFind3",
            .findTwips = { 3840, 120, 1095, 255 },
            .findTabIndex = 26,
            .findToolTip = QStringLiteral("Find the first match in the sermon"),
            .findNextName = "rnbFindNext3",
            .findNextTwips = { 3840, 360, 1095, 255 },
            .findNextTabIndex = 27,
            .findNextToolTip = QStringLiteral("Find the next match in the sermon"),
            .buttonPoints = 9.75,
        });
    txtTextBox3 = sermonSearch.box;
    rnbFind3 = sermonSearch.find;
    rnbFindNext3 = sermonSearch.findNext;
    for (QWidget *hidden : std::initializer_list<QWidget *> { txtTextBox3, rnbFind3, rnbFindNext3 })
        hidden->setVisible(false);

    Label6 = new QLabel(QStringLiteral("CTL \"C\" to Copy,  CTL \"V\" to Paste"), client);
    place(Label6, "Label6", 840, 480, 3255, 255, 9);
    Label6->setAlignment(Qt::AlignCenter);
    Label6->setFont(design::font(QStringLiteral("Arial"), 8.25));
    Label6->setAutoFillBackground(true);
    paint(Label6, QPalette::Window, colors::activeBorder());
    paint(Label6, QPalette::WindowText, colors::yellow());

    RichTextBox1 = makeView(client, "RichTextBox1", { 120, 720, 5175, 7455 }, 1,
                            QStringLiteral("Sermon construction window"), false);
    paint(RichTextBox1, QPalette::Base, palette().color(QPalette::Base));
    RichTextBox1->setDefaultTextFont(QStringLiteral("MS Sans Serif"), 8.5);

    for (ReferencePanel *panel : m_panels)
        panel->buildControls(*client);

    // Tab order follows the design's tab indexes.
    std::vector<QWidget *> focusable;
    for (QWidget *widget : client->findChildren<QWidget *>()) {
        if (widget->property("tabIndex").isValid() && widget->focusPolicy() != Qt::NoFocus)
            focusable.push_back(widget);
    }
    std::sort(focusable.begin(), focusable.end(), [](QWidget *a, QWidget *b) {
        return a->property("tabIndex").toInt() < b->property("tabIndex").toInt();
    });
    for (std::size_t i = 1; i < focusable.size(); ++i)
        QWidget::setTabOrder(focusable[i - 1], focusable[i]);
}

void frmMain::buildMenus()
{
    auto item = [](QMenu *menu, const char *name, const QString &caption,
                   const QKeySequence &shortcut = {}) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(shortcut);
        return action;
    };
    auto menu = [this](const char *name, const QString &caption) {
        QMenu *m = menuBar()->addMenu(caption);
        m->setObjectName(QLatin1String(name));
        return m;
    };

    mnuFile = menu("mnuFile", QStringLiteral("&File"));
    mnuFileNew = item(mnuFile, "mnuFileNew", QStringLiteral("&New"));
    mnuFileOpen = item(mnuFile, "mnuFileOpen", QStringLiteral("&Open..."));
    mnuSaveFile = item(mnuFile, "mnuSaveFile", QStringLiteral("&Save"));
    mnuFileSaveAs = item(mnuFile, "mnuFileSaveAs", QStringLiteral("Save &As..."));
    mnuFileVersions = item(mnuFile, "mnuFileVersions", QStringLiteral("&Versions..."));
    mnuFileExportPdf = item(mnuFile, "mnuFileExportPdf", QStringLiteral("Export as &PDF..."));
    mnuFileExportOpenDocument =
        item(mnuFile, "mnuFileExportOpenDocument", QStringLiteral("Export as &OpenDocument..."));
    mnuFilePageSetup = item(mnuFile, "mnuFilePageSetup", QStringLiteral("Page &Setup..."));
    mnuFilePrintPreview = item(mnuFile, "mnuFilePrintPreview", QStringLiteral("Print Pre&view..."));
    mnuFilePrint = item(mnuFile, "mnuFilePrint", QStringLiteral("&Print..."));
    mnuFileExit = item(mnuFile, "mnuFileExit", QStringLiteral("E&xit"));

    mnuFormat = menu("mnuFormat", QStringLiteral("Format"));
    mnuAllCaps = item(mnuFormat, "mnuAllCaps", QStringLiteral("&All Caps"));
    mnuFont = item(mnuFormat, "mnuFont", QStringLiteral("&Font"));
    mnuBold = item(mnuFormat, "mnuBold", QStringLiteral("&Bold"));
    mnuUnderline = item(mnuFormat, "mnuUnderline", QStringLiteral("&underline"));
    mnuFindText3 = item(mnuFormat, "mnuFindText3", QStringLiteral("Fin&d"));
    mnuItalic = item(mnuFormat, "mnuItalic", QStringLiteral("&Italic"));
    mnuHeading1 = item(mnuFormat, "mnuHeading1", QStringLiteral("&Heading 1"),
                       QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_1));
    mnuHeading2 = item(mnuFormat, "mnuHeading2", QStringLiteral("Heading &2"),
                       QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_2));
    mnuHeading3 = item(mnuFormat, "mnuHeading3", QStringLiteral("Heading &3"),
                       QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_3));
    mnuNormalText = item(mnuFormat, "mnuNormalText", QStringLiteral("&Normal Text"),
                         QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_0));
    mnuFormatStudyNote = item(mnuFormat, "mnuFormatStudyNote", QStringLiteral("Study &Note"));

    mnuEdit = menu("mnuEdit", QStringLiteral("&Edit"));
    mnuClearAll = item(mnuEdit, "mnuClearAll", QStringLiteral("C&lear All"));
    // The design carries one more Boolean on Clear All, set and never read; it is kept
    // as a property rather than shown as a puzzling check mark.
    mnuClearAll->setProperty("Checked", true);
    mnuEditCut =
        item(mnuEdit, "mnuEditCut", QStringLiteral("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X));
    mnuEditCopy =
        item(mnuEdit, "mnuEditCopy", QStringLiteral("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C));
    mnuEditPaste =
        item(mnuEdit, "mnuEditPaste", QStringLiteral("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V));

    buildToolsMenu();
    mnuToolsCheckScripture = item(mnuTools, "mnuToolsCheckScripture",
                                  QStringLiteral("Check &Scripture"), QKeySequence(Qt::Key_F7));
    mnuToolsStudy =
        item(mnuTools, "mnuToolsStudy", QStringLiteral("St&udy"), QKeySequence(Qt::Key_F8));
    mnuTools->addSeparator();
    mnuToolsSpeakingRate =
        item(mnuTools, "mnuToolsSpeakingRate", QStringLiteral("Speaking &Rate..."));
    mnuToolsPulpitView = item(mnuTools, "mnuToolsPulpitView", QStringLiteral("&Pulpit View"),
                              QKeySequence(Qt::Key_F5));
    mnuToolsPulpitOtherScreen = item(mnuTools, "mnuToolsPulpitOtherScreen",
                                     QStringLiteral("Pulpit View on the &Other Screen"));
    mnuToolsPulpitOtherScreen->setCheckable(true);

    mnuHelp = menu("mnuHelp", QStringLiteral("&Help"));
    mnuHelpContents = item(mnuHelp, "mnuHelpContents", QStringLiteral("&Contents"));
    mnuHelpAbout = item(mnuHelp, "mnuHelpAbout", QStringLiteral("&About "));
}

} // namespace app
