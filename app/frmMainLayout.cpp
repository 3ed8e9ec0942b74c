// The main window's controls and menus, placed as designed (twips, fixed positions).

#include "app/DesignColors.h"
#include "app/frmMain.h"
#include "editor/RichTextBox.h"
#include "platform/Twips.h"
#include "reference/Catalogues.h"
#include "widgets/RainButton.h"

#include <QAction>
#include <QButtonGroup>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <vector>

namespace app {

namespace {

QFont designFont(const QString &family, double points)
{
    QFont font(family);
    font.setPointSizeF(points);
    return font;
}

void place(QWidget *widget, const char *name, int left, int top, int width, int height,
           int tabIndex)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(platform::rectFromTwips(left, top, width, height));
    widget->setProperty("tabIndex", tabIndex);
}

void paint(QWidget *widget, QPalette::ColorRole role, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
}

QGroupBox *makeFrame(QWidget *parent, const char *name, const QString &caption, QRect twips,
                     int tabIndex)
{
    auto *frame = new QGroupBox(caption, parent);
    place(frame, name, twips.x(), twips.y(), twips.width(), twips.height(), tabIndex);
    QFont captionFont = designFont(QStringLiteral("MS Sans Serif"), 8.25);
    // The substitute face runs a little wider than the design's; keep long captions inside.
    captionFont.setLetterSpacing(QFont::PercentageSpacing, 97);
    frame->setFont(captionFont);
    // Styles differ in the role they draw a caption with; all of them get the yellow.
    for (QPalette::ColorRole role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        paint(frame, role, colors::yellow());
    frame->setFocusPolicy(Qt::NoFocus);
    return frame;
}

// An item of a sorted topic list: ordered alphabetically without regard to letter case.
class CaseBlindItem : public QListWidgetItem
{
public:
    using QListWidgetItem::QListWidgetItem;
    bool operator<(const QListWidgetItem &other) const override
    {
        return text().compare(other.text(), Qt::CaseInsensitive) < 0;
    }
};

QListWidget *makeTopicList(QWidget *parent, const char *name, QRect twips, int tabIndex,
                           const QStringList &items, const QColor &background,
                           const QString &accessibleName, bool sorted = false)
{
    auto *list = new QListWidget(parent);
    place(list, name, twips.x(), twips.y(), twips.width(), twips.height(), tabIndex);
    list->setFont(designFont(QStringLiteral("Arial"), 8.25));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    list->setUniformItemSizes(true);
    list->setFrameShape(QFrame::Box);
    list->setFrameShadow(QFrame::Plain);
    list->setLineWidth(1);
    list->setContentsMargins(0, 0, 0, 0);
    paint(list, QPalette::Base, background);
    for (const QString &item : items)
        list->addItem(new CaseBlindItem(item));
    if (sorted) {
        list->setSortingEnabled(true);
        list->sortItems(Qt::AscendingOrder);
    }
    // One item fills the whole box, so the list shows exactly one topic at a time.
    const int itemHeight = list->height() - 2 * list->frameWidth();
    for (int row = 0; row < list->count(); ++row)
        list->item(row)->setSizeHint(QSize(0, itemHeight));
    list->setAccessibleName(accessibleName);
    return list;
}

QLineEdit *makeSearchBox(QWidget *parent, const char *name, QRect twips, int tabIndex,
                         const QString &accessibleName)
{
    auto *box = new QLineEdit(QStringLiteral(" "), parent);
    place(box, name, twips.x(), twips.y(), twips.width(), twips.height(), tabIndex);
    paint(box, QPalette::Base, colors::lightGreen());
    box->setAccessibleName(accessibleName);
    return box;
}

widgets::RainButton *makeRainButton(QWidget *parent, const char *name, QRect twips, int tabIndex,
                                    const QString &caption, const QColor &back, double points,
                                    const QString &toolTip)
{
    auto *button = new widgets::RainButton(parent);
    place(button, name, twips.x(), twips.y(), twips.width(), twips.height(), tabIndex);
    button->setCaption(caption);
    button->setBackColor(back);
    button->setFont(designFont(QStringLiteral("Arial"), points));
    button->setMouseTrack(true);
    button->setToolTip(toolTip);
    button->setAccessibleDescription(toolTip);
    return button;
}

editor::RichTextBox *makeView(QWidget *parent, const char *name, QRect twips, int tabIndex,
                              const QString &accessibleName, bool readOnly)
{
    auto *view = new editor::RichTextBox(parent);
    place(view, name, twips.x(), twips.y(), twips.width(), twips.height(), tabIndex);
    paint(view, QPalette::Base, Qt::white);
    view->setDefaultTextFont(QStringLiteral("Arial"), 8.5);
    view->setAccessibleName(accessibleName);
    view->setReadOnly(readOnly);
    if (readOnly)
        view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return view;
}

QAbstractButton *pictureButton(QAbstractButton *button, const QString &picture,
                               const QString &toolTip)
{
    button->setIcon(QIcon(picture));
    button->setIconSize(QSize(16, 16));
    button->setToolTip(toolTip);
    button->setAccessibleName(toolTip);
    return button;
}

} // namespace

void frmMain::buildControls()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setAutoFillBackground(true);
    paint(client, QPalette::Window, colors::activeBorder());
    setCentralWidget(client);

    // Frames first, so that the lists, search rows and views drawn over them lie in front.
    frmBibleKJ = makeFrame(client, "frmBibleKJ",
                           QStringLiteral("King James Bible   Select Main Book, Highlight it, "
                                          "Cursor Down, or Do Search For Verse"),
                           { 5400, 120, 6375, 2895 }, 3);
    frameSermonType =
        makeFrame(client, "frameSermonType", QStringLiteral("Sermon Type And Samples"),
                  { 5400, 3120, 2655, 2655 }, 2);
    frameQuotation = makeFrame(client, "frameQuotation",
                               QStringLiteral("Quotes, Poetry, History, Last Words, Epitaths, + "),
                               { 8160, 3120, 3615, 2655 }, 4);
    frmHumor = makeFrame(client, "frmHumor",
                         QStringLiteral("Dictionary, Word Usage, Bible Names, Topical Index"),
                         { 5400, 5760, 6375, 2415 }, 5);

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

    txtTextBox3 = makeSearchBox(client, "txtTextBox3", { 2520, 120, 1215, 360 }, 25,
                                QStringLiteral("Search the sermon"));
    rnbFind3 = makeRainButton(client, "rnbFind3", { 3840, 120, 1095, 255 }, 26,
                              QStringLiteral("Find"), colors::lightBlue(), 9.75,
                              QStringLiteral("Find the first match in the sermon"));
    rnbFindNext3 = makeRainButton(client, "rnbFindNext3", { 3840, 360, 1095, 255 }, 27,
                                  QStringLiteral("Fnd/Nxt"), colors::midBlue(), 9.75,
                                  QStringLiteral("Find the next match in the sermon"));
    for (QWidget *hidden : std::initializer_list<QWidget *> { txtTextBox3, rnbFind3, rnbFindNext3 })
        hidden->setVisible(false);

    Label6 = new QLabel(QStringLiteral("CTL \"C\" to Copy,  CTL \"V\" to Paste"), client);
    place(Label6, "Label6", 840, 480, 3255, 255, 9);
    Label6->setAlignment(Qt::AlignCenter);
    Label6->setFont(designFont(QStringLiteral("Arial"), 8.25));
    Label6->setAutoFillBackground(true);
    paint(Label6, QPalette::Window, colors::activeBorder());
    paint(Label6, QPalette::WindowText, colors::yellow());

    RichTextBox1 = makeView(client, "RichTextBox1", { 120, 720, 5175, 7455 }, 1,
                            QStringLiteral("Sermon construction window"), false);
    paint(RichTextBox1, QPalette::Base, palette().color(QPalette::Base));
    RichTextBox1->setDefaultTextFont(QStringLiteral("MS Sans Serif"), 8.5);

    // The Bible panel.
    lstBible = makeTopicList(client, "lstBible", { 5520, 360, 2895, 270 }, 14,
                             reference::catalogues::bibleTopics(), colors::lightBlue(),
                             QStringLiteral("Bible books"));
    txtTextBox1 = makeSearchBox(client, "txtTextBox1", { 8520, 360, 1215, 330 }, 19,
                                QStringLiteral("Search the Bible"));
    rnbFind1 = makeRainButton(client, "rnbFind1", { 9840, 360, 855, 255 }, 20,
                              QStringLiteral("Find"), colors::lightBlue(), 8.25,
                              QStringLiteral("Find the first match in the Bible text"));
    rnbFindNext1 = makeRainButton(client, "rnbFindNext1", { 10800, 360, 855, 255 }, 21,
                                  QStringLiteral("Fnd/Nxt"), colors::midBlue(), 8.25,
                                  QStringLiteral("Find the next match in the Bible text"));
    RichTextBox2 = makeView(client, "RichTextBox2", { 5520, 720, 6135, 2175 }, 7,
                            QStringLiteral("Bible text"), false);

    // The sermon types panel: its list is the frame's only child.
    lstSermonType = makeTopicList(frameSermonType, "lstSermonType", { 120, 240, 2415, 255 }, 6,
                                  reference::catalogues::sermonTopics(), colors::lightCyan(),
                                  QStringLiteral("Sermon types and samples"), true);
    lstSermonType->setFont(designFont(QStringLiteral("MS Sans Serif"), 8.25));
    paint(lstSermonType, QPalette::Text, colors::darkPurple());
    RichTextBox4 = makeView(client, "RichTextBox4", { 5520, 3720, 2415, 1935 }, 15,
                            QStringLiteral("Sermon type text"), false);

    // The quotations panel.
    LstQuote = makeTopicList(client, "LstQuote", { 8280, 3360, 3255, 270 }, 12,
                             reference::catalogues::quotationTopics(), colors::lightYellow(),
                             QStringLiteral("Quotation topics"));
    RichTextBox3 = makeView(client, "RichTextBox3", { 8280, 3720, 3375, 1935 }, 8,
                            QStringLiteral("Quotations text"), false);

    // The dictionary panel. Its view is for reading and copying only.
    lstJoke = makeTopicList(client, "lstJoke", { 5520, 6000, 3015, 270 }, 13,
                            reference::catalogues::dictionaryTopics(), colors::pink(),
                            QStringLiteral("Dictionary topics"));
    txtTextBox2 = makeSearchBox(client, "txtTextBox2", { 8640, 6000, 1335, 330 }, 22,
                                QStringLiteral("Search the dictionary"));
    rnbFind2 = makeRainButton(client, "rnbFind2", { 10080, 6000, 735, 255 }, 23,
                              QStringLiteral("Find"), colors::lightBlue(), 8.25,
                              QStringLiteral("Find the first match in the dictionary text"));
    rnbFindNext2 = makeRainButton(client, "rnbFindNext2", { 10920, 6000, 735, 255 }, 24,
                                  QStringLiteral("Fnd/Nxt"), colors::midBlue(), 8.25,
                                  QStringLiteral("Find the next match in the dictionary text"));
    RichTextBox5 = makeView(client, "RichTextBox5", { 5520, 6360, 6135, 1695 }, 0,
                            QStringLiteral("Dictionary text"), true);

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
