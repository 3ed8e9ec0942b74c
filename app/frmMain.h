#pragma once

#include "editor/Document.h"
#include "editor/DocumentFile.h"
#include "platform/CommonDialog.h"

#include <QMainWindow>

#include <array>
#include <memory>

class QAction;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QToolButton;

namespace editor {
class RichTextBox;
}
namespace platform {
class SessionEnd;
}
namespace reference {
class DataControl;
struct SourceDefinition;
} // namespace reference
namespace scripture {
class VerseStore;
struct ScriptureReference;
} // namespace scripture
namespace searchall {
struct Hit;
}
namespace widgets {
class RainButton;
}

namespace app {

class GrowingLayout;
class StatusLine;
class SermonRecovery;
class Windows;
class frmSearchAll;
struct SourcedPassage;
class frmScriptureCheck;

// The one working window: the composition area with its formatting row on the left, the
// four reference panels on the right, and the File, Format, Edit and Help menus. Handlers
// keep their design names and stay short; the work lives in editor/, reference/, search/
// and info/. Owned by Windows; deletes itself when unloaded.
class frmMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit frmMain(Windows &windows);
    ~frmMain() override;

    // Loads the window: runs Form_Load, which shows it, and reports reference sources that
    // cannot be used. Windows calls it once it holds the window.
    void Load();
    // Shows the window, modeless.
    void Show();

    // The sermon the composition area holds.
    editor::Document &document() { return m_document; }
    const editor::Document &document() const { return m_document; }

    // --- Controls, by their design names -------------------------------------------------
    QPushButton *cmdUpperCase = nullptr;
    QPushButton *cmdLowerCase = nullptr;
    std::array<QToolButton *, 3> optAlign {};
    QButtonGroup *optAlignGroup = nullptr;
    QLineEdit *txtTextBox3 = nullptr;
    widgets::RainButton *rnbFind3 = nullptr;
    widgets::RainButton *rnbFindNext3 = nullptr;
    QLabel *Label6 = nullptr;
    editor::RichTextBox *RichTextBox1 = nullptr;

    QGroupBox *frmBibleKJ = nullptr;
    QListWidget *lstBible = nullptr;
    QLineEdit *txtTextBox1 = nullptr;
    widgets::RainButton *rnbFind1 = nullptr;
    widgets::RainButton *rnbFindNext1 = nullptr;
    editor::RichTextBox *RichTextBox2 = nullptr;

    QGroupBox *frameSermonType = nullptr;
    QListWidget *lstSermonType = nullptr;
    editor::RichTextBox *RichTextBox4 = nullptr;

    QGroupBox *frameQuotation = nullptr;
    QListWidget *LstQuote = nullptr;
    editor::RichTextBox *RichTextBox3 = nullptr;

    QGroupBox *frmHumor = nullptr;
    QListWidget *lstJoke = nullptr;
    QLineEdit *txtTextBox2 = nullptr;
    widgets::RainButton *rnbFind2 = nullptr;
    widgets::RainButton *rnbFindNext2 = nullptr;
    editor::RichTextBox *RichTextBox5 = nullptr;

    platform::CommonDialog CommonDialog1;

    reference::DataControl *databible = nullptr;
    reference::DataControl *datasermon = nullptr;
    reference::DataControl *dataquote = nullptr;
    reference::DataControl *datajoke = nullptr;

    QMenu *mnuFile = nullptr;
    QAction *mnuFileNew = nullptr;
    QAction *mnuFileOpen = nullptr;
    QAction *mnuSaveFile = nullptr;
    QAction *mnuFileSaveAs = nullptr;
    QAction *mnuFileExportPdf = nullptr;
    QAction *mnuFileExportOpenDocument = nullptr;
    QAction *mnuFilePageSetup = nullptr;
    QAction *mnuFilePrintPreview = nullptr;
    QAction *mnuFilePrint = nullptr;
    QAction *mnuFileExit = nullptr;
    QMenu *mnuFormat = nullptr;
    QAction *mnuAllCaps = nullptr;
    QAction *mnuFont = nullptr;
    QAction *mnuBold = nullptr;
    QAction *mnuUnderline = nullptr;
    QAction *mnuFindText3 = nullptr;
    QAction *mnuItalic = nullptr;
    QMenu *mnuEdit = nullptr;
    QAction *mnuClearAll = nullptr;
    QAction *mnuEditCut = nullptr;
    QAction *mnuEditCopy = nullptr;
    QAction *mnuEditPaste = nullptr;
    QMenu *mnuTools = nullptr;
    QAction *mnuToolsGoToReference = nullptr;
    QAction *mnuToolsSearchAll = nullptr;
    QAction *mnuToolsInsertIntoSermon = nullptr;
    QAction *mnuToolsCopyWithReference = nullptr;
    QAction *mnuToolsCheckScripture = nullptr;
    QAction *mnuToolsSpeakingRate = nullptr;
    QMenu *mnuHelp = nullptr;
    QAction *mnuHelpContents = nullptr;
    QAction *mnuHelpAbout = nullptr;

    // --- Handlers ------------------------------------------------------------------------
    void Form_Load();
    void Form_Unload(bool &Cancel);

    void mnuFileNew_Click();
    void mnuFileOpen_Click();
    void mnuSaveFile_Click();
    void mnuFileSaveAs_Click();
    void mnuFileExportPdf_Click();
    void mnuFileExportOpenDocument_Click();
    void mnuFilePageSetup_Click();
    void mnuFilePrintPreview_Click();
    void mnuFilePrint_Click();
    void mnuFileExit_Click();
    // The desktop session ends (logout): unsaved edits are offered for saving when the
    // session manager lets the program ask, and kept in the recovery file otherwise.
    void Session_End(platform::SessionEnd &session);

    void mnuEdit_Click();
    void mnuClearAll_Click();
    void mnuEditCut_Click();
    void mnuEditCopy_Click();
    void mnuEditPaste_Click();

    void mnuAllCaps_Click();
    void mnuFont_Click();
    void mnuBold_Click();
    void mnuUnderline_Click();
    void mnuItalic_Click();
    void cmdUpperCase_Click(int Index);
    void cmdLowerCase_Click(int Index);
    void optAlign_Click(int Index);

    void mnuFindText3_Click();
    void rnbFind1_Click();
    void rnbFindNext1_Click();
    void rnbFind2_Click();
    void rnbFindNext2_Click();
    void rnbFind3_Click();
    void rnbFindNext3_Click();

    void lstBible_Click();
    void lstSermonType_Click();
    void LstQuote_Click();
    void lstJoke_Click();

    void RichTextBox1_Change();

    void mnuToolsSpeakingRate_Click();

    void mnuHelpContents_Click();
    void mnuHelpAbout_Click();

    void mnuToolsGoToReference_Click();
    void mnuToolsSearchAll_Click();
    void mnuToolsInsertIntoSermon_Click();
    void mnuToolsCopyWithReference_Click();
    void mnuToolsCheckScripture_Click();
    // The Scripture Check window once it has been opened; null before.
    frmScriptureCheck *scriptureCheck() const { return m_scriptureCheck; }

    // Shows a passage in the Bible panel: the record that holds its first chapter chosen in
    // the list, the verses selected and scrolled into view.
    void showBiblePassage(const scripture::ScriptureReference &passage);
    // Chooses `topic` in a panel's list as a user would, then selects `length` characters
    // from `start` of the record it shows and scrolls them into view. Nothing when the list
    // has no such topic.
    void showInPanel(QListWidget *list, const QString &topic, qsizetype start, qsizetype length);
    // A result of Search All shown in its panel, or put into the sermon with its source.
    void showSearchHit(const searchall::Hit &hit);
    void insertSearchHit(const searchall::Hit &hit);
    frmSearchAll *searchAllWindow() const { return m_searchAll; }

    // A search set: its search box and the view it searches (1 Bible, 2 dictionary,
    // 3 composition area).
    struct SearchSet
    {
        QLineEdit *box;
        editor::RichTextBox *view;
    };
    SearchSet searchSet(int set) const;

    // Offers the sermons that programs which did not close properly left behind, newest
    // first. Runs once the window is up and the resolution advice has been given.
    void RecoverSermons();
    SermonRecovery &recovery() { return *m_recovery; }

    [[nodiscard]] bool SaveChanges();
    void coolCloseForm(QWidget &closeForm, qint16 speed);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    // The layout that grows the design with the window (frmMainGrowth.cpp).
    void growWithWindow(QWidget &client, QSize designSize);
    void saveLayoutShares();
    // Zoom of the text views (ZoomCommands.cpp): +1 in, -1 out, 0 back to normal.
    void buildZoomCommands();
    void zoomFocusedView(int direction);
    // The status line with the sermon's length (SpeakingRate.cpp).
    void buildStatusLine();
    void buildMenus();
    void connectHandlers();
    // Opens the four reference sources and binds their views; returns the problems found,
    // one line per source that cannot be used.
    [[nodiscard]] QStringList openReferenceSources();
    void reportReferenceProblems(const QStringList &problems);
    void showCurrentTopics();
    void findInSet(int set);
    // Goes to the passage when `text` is a Scripture reference, or says why there is none;
    // false when the text is no reference and is to be searched.
    [[nodiscard]] bool goToReference(const QString &text);
    void buildToolsMenu();
    void connectTools();
    // The reference view the user worked in last, whose selection Insert and Copy take.
    editor::RichTextBox *referenceViewInUse() const;
    // The selection of that view with its source; an empty text when nothing is selected.
    SourcedPassage passageInUse() const;
    void offerPassageCommands(editor::RichTextBox *view, const QPoint &where);
    void insertIntoSermon(const SourcedPassage &passage);
    // Selects `length` characters from `start` in a view, scrolls them to the top and gives
    // the view the focus.
    void revealSelection(editor::RichTextBox *view, qsizetype start, qsizetype length);
    // Chooses `topic` in a list as a user would; false when the list has no such topic.
    [[nodiscard]] bool chooseTopic(QListWidget *list, const QString &topic);
    void findNextInSet(int set);
    void lookUpTopic(QListWidget *list, reference::DataControl *control,
                     const reference::SourceDefinition &source);
    // Writes the composition area to `fileName`, or to a name asked for when it is empty;
    // then the document is named after that file and unchanged. Returns whether it was
    // written: a cancelled dialog or a failed write (reported to the user) leaves the
    // document as it was.
    [[nodiscard]] bool SaveDocument(const QString &fileName);
    // The Check Scripture item and the live references of the composition area, over the
    // verses of the Bible database.
    void buildScriptureCheck();

    std::unique_ptr<scripture::VerseStore> m_verses;
    frmScriptureCheck *m_scriptureCheck = nullptr; // a child of the window, made on first use

    // Puts a recovery file's sermon into the composition area as an unsaved document.
    [[nodiscard]] bool restoreSermon(const QString &recoveryFile);

    Windows &m_windows;
    editor::Document m_document;
    GrowingLayout *m_layout = nullptr;
    StatusLine *m_statusLine = nullptr;
    SermonRecovery *m_recovery = nullptr;
    bool m_unloading = false;
    editor::RichTextBox *m_lastReferenceView = nullptr;
    // Ended before the window's children go: the focus moves while they are destroyed.
    QMetaObject::Connection m_focusWatch;
    frmSearchAll *m_searchAll = nullptr; // a child window, deleted with this one
};

} // namespace app
