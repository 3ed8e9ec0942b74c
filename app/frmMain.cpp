#include "app/frmMain.h"

#include "app/FirstPaint.h"
#include "app/ReferencePanel.h"
#include "app/SermonRecovery.h"
#include "app/SermonSpelling.h"
#include "app/Windows.h"
#include "editor/RichTextBox.h"
#include "platform/FormGeometry.h"
#include "platform/Services.h"
#include "platform/Twips.h"
#include "recovery/SermonVersions.h"
#include "scripture/VerseStore.h"
#include "study/StudyStore.h"
#include "widgets/RainButton.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QIcon>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>

namespace app {

namespace {

// The client area of the restored window, in twips.
constexpr int kClientWidthTwips = 11880;
constexpr int kClientHeightTwips = 8310;

} // namespace

frmMain::frmMain(Windows &windows)
    : QMainWindow(nullptr,
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                      | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , CommonDialog1(windows.services().dialogs)
    , m_windows(windows)
{
    setObjectName(QStringLiteral("frmMain"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(QIcon(QStringLiteral(":/art/vesperline.svg")));
    setWindowTitle(QString());
    buildControls();
    buildMenus();
    m_recovery = new SermonRecovery(windows.services().recoveryFolder, this);
    m_recovery->watch(RichTextBox1->document(), &m_document);
    m_versions = std::make_unique<recovery::SermonVersions>(windows.services().versionsFolder);
    connectHandlers();
    buildScriptureCheck();
    buildEditingKeys();
    buildSpelling();
    buildSermonLibrary();
    buildStudy();
    const QSize designClient(platform::twipsToPixels(kClientWidthTwips),
                             platform::twipsToPixels(kClientHeightTwips));
    growWithWindow(*centralWidget(), designClient);
    buildZoomCommands();
    buildStatusLine();
    reportSafetyCopies();
    buildOutline();
    loadPulpitPreferences();
    // The animated close shrinks the window to less than the menu bar and the status line
    // need; the layout must not hold it larger.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    // The design's client area lies between the menu bar and the status line.
    resize(designClient.width(),
           designClient.height() + menuWidget()->sizeHint().height()
               + statusBar()->sizeHint().height());
}

frmMain::~frmMain()
{
    disconnect(m_focusWatch);
}

void frmMain::Load()
{
    const QStringList referenceProblems = openReferenceSources();
    showCurrentTopics();
    m_windows.forms().loaded(this);
    Form_Load();
    reportReferenceProblems(referenceProblems);
    m_loaded = true;
    reportSpellingProblems();
}

void frmMain::Show()
{
    showMaximized();
    raise();
    activateWindow();
    // The spelling check's dictionary and the reference files' quick checks (some tens of
    // milliseconds each) wait until the window is on screen; the dictionary is read on
    // another thread, and a damaged file is reported then, its panel emptied.
    if (!m_referencesChecked) {
        m_referencesChecked = true;
        afterFirstPaint(*centralWidget(), this, [this] {
            m_spelling->readInBackground();
            reportReferenceProblems(checkReferenceSources());
        });
    }
}

void frmMain::connectHandlers()
{
    connect(mnuFileNew, &QAction::triggered, this, &frmMain::mnuFileNew_Click);
    connect(mnuFileOpen, &QAction::triggered, this, &frmMain::mnuFileOpen_Click);
    connect(mnuSaveFile, &QAction::triggered, this, &frmMain::mnuSaveFile_Click);
    connect(mnuFileSaveAs, &QAction::triggered, this, &frmMain::mnuFileSaveAs_Click);
    connect(mnuFileVersions, &QAction::triggered, this, &frmMain::mnuFileVersions_Click);
    connect(mnuFileExportPdf, &QAction::triggered, this, &frmMain::mnuFileExportPdf_Click);
    connect(mnuFileExportOpenDocument, &QAction::triggered, this,
            &frmMain::mnuFileExportOpenDocument_Click);
    connect(mnuFilePageSetup, &QAction::triggered, this, &frmMain::mnuFilePageSetup_Click);
    connect(mnuFilePrintPreview, &QAction::triggered, this, &frmMain::mnuFilePrintPreview_Click);
    connect(mnuFilePrint, &QAction::triggered, this, &frmMain::mnuFilePrint_Click);
    connect(mnuFileExit, &QAction::triggered, this, &frmMain::mnuFileExit_Click);

    connect(mnuEdit, &QMenu::aboutToShow, this, &frmMain::mnuEdit_Click);
    connect(mnuClearAll, &QAction::triggered, this, &frmMain::mnuClearAll_Click);
    connect(mnuEditCut, &QAction::triggered, this, &frmMain::mnuEditCut_Click);
    connect(mnuEditCopy, &QAction::triggered, this, &frmMain::mnuEditCopy_Click);
    connect(mnuEditPaste, &QAction::triggered, this, &frmMain::mnuEditPaste_Click);

    connect(mnuAllCaps, &QAction::triggered, this, &frmMain::mnuAllCaps_Click);
    connect(mnuFont, &QAction::triggered, this, &frmMain::mnuFont_Click);
    connect(mnuBold, &QAction::triggered, this, &frmMain::mnuBold_Click);
    connect(mnuUnderline, &QAction::triggered, this, &frmMain::mnuUnderline_Click);
    connect(mnuItalic, &QAction::triggered, this, &frmMain::mnuItalic_Click);
    connect(mnuHeading1, &QAction::triggered, this, &frmMain::mnuHeading1_Click);
    connect(mnuHeading2, &QAction::triggered, this, &frmMain::mnuHeading2_Click);
    connect(mnuHeading3, &QAction::triggered, this, &frmMain::mnuHeading3_Click);
    connect(mnuNormalText, &QAction::triggered, this, &frmMain::mnuNormalText_Click);
    connect(mnuFormatStudyNote, &QAction::triggered, this, &frmMain::mnuFormatStudyNote_Click);
    connect(cmdUpperCase, &QPushButton::clicked, this, [this] { cmdUpperCase_Click(0); });
    connect(cmdLowerCase, &QPushButton::clicked, this, [this] { cmdLowerCase_Click(1); });
    connect(optAlignGroup, &QButtonGroup::idClicked, this, &frmMain::optAlign_Click);

    connect(mnuFindText3, &QAction::triggered, this, &frmMain::mnuFindText3_Click);
    connect(m_bible->findButton(), &widgets::RainButton::clicked, this, &frmMain::rnbFind1_Click);
    connect(m_bible->findNextButton(), &widgets::RainButton::clicked, this,
            &frmMain::rnbFindNext1_Click);
    connect(m_dictionary->findButton(), &widgets::RainButton::clicked, this,
            &frmMain::rnbFind2_Click);
    connect(m_dictionary->findNextButton(), &widgets::RainButton::clicked, this,
            &frmMain::rnbFindNext2_Click);
    connect(rnbFind3, &widgets::RainButton::clicked, this, &frmMain::rnbFind3_Click);
    connect(rnbFindNext3, &widgets::RainButton::clicked, this, &frmMain::rnbFindNext3_Click);

    connect(m_bible, &ReferencePanel::topicChosen, this, &frmMain::lstBible_Click);
    connect(m_sermon, &ReferencePanel::topicChosen, this, &frmMain::lstSermonType_Click);
    connect(m_quotation, &ReferencePanel::topicChosen, this, &frmMain::LstQuote_Click);
    connect(m_dictionary, &ReferencePanel::topicChosen, this, &frmMain::lstJoke_Click);

    connect(RichTextBox1, &editor::RichTextBox::change, this, &frmMain::RichTextBox1_Change);

    connect(mnuToolsSpeakingRate, &QAction::triggered, this, &frmMain::mnuToolsSpeakingRate_Click);
    connect(mnuToolsPulpitView, &QAction::triggered, this, &frmMain::mnuToolsPulpitView_Click);
    connect(mnuToolsPulpitOtherScreen, &QAction::triggered, this,
            &frmMain::mnuToolsPulpitOtherScreen_Click);

    connect(mnuHelpContents, &QAction::triggered, this, &frmMain::mnuHelpContents_Click);
    connect(mnuHelpAbout, &QAction::triggered, this, &frmMain::mnuHelpAbout_Click);
    connectTools();
}

void frmMain::RichTextBox1_Change()
{
    m_document.contentChanged();
    if (m_document.isChanged())
        m_recovery->scheduleWrite();
}

} // namespace app
