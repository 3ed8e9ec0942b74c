#pragma once

#include "app/PulpitClock.h"
#include "editor/Document.h"
#include "editor/DocumentFile.h"
#include "editor/SectionMove.h"
#include "platform/CommonDialog.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <memory>

class QAction;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;

class QTimer;

namespace editor {
class DiskVersion;
class RichTextBox;
class SermonSections;
} // namespace editor
namespace platform {
class SessionEnd;
}
namespace recovery {
class SermonVersions;
}
namespace scripture {
class VerseStore;
struct ScriptureReference;
} // namespace scripture
namespace searchall {
struct Group;
struct Hit;
struct SearchQuery;
} // namespace searchall
namespace study {
class StudyStore;
}
namespace widgets {
class RainButton;
}

namespace app {

class GrowingLayout;
class OutlinePane;
class ReferencePanel;
class PulpitView;
class StatusLine;
class SermonRecovery;
class Windows;
class frmSearchAll;
struct SourcedPassage;
class frmScriptureCheck;
class SermonSpelling;
class frmSpelling;
class frmVersions;
class frmSermonLibrary;
class frmStudy;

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

    // The file dialog's settings (filter, flags, whether Cancel is an error), as the
    // handlers of File and Format leave them.
    platform::CommonDialog &commonDialog() { return CommonDialog1; }

    // --- Handlers ------------------------------------------------------------------------
    void Form_Load();
    void Form_Unload(bool &Cancel);

    void mnuFileNew_Click();
    void mnuFileOpen_Click();
    void mnuSaveFile_Click();
    void mnuFileSaveAs_Click();
    void mnuFileVersions_Click();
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
    void mnuEditUndo_Click();
    void mnuEditRedo_Click();

    void mnuAllCaps_Click();
    void mnuFont_Click();
    void mnuBold_Click();
    void mnuUnderline_Click();
    void mnuItalic_Click();
    void mnuHeading1_Click();
    void mnuHeading2_Click();
    void mnuHeading3_Click();
    void mnuNormalText_Click();
    // Marks the selected paragraphs as study notes, or unmarks them when the caret's
    // paragraph is one already.
    void mnuFormatStudyNote_Click();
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
    void mnuToolsCheckSpelling_Click();
    void mnuToolsSpellingLanguage_Click(const QString &language);
    // The spelling check of the composition area, and its window once it has been opened.
    SermonSpelling &spelling() { return *m_spelling; }
    frmSpelling *spellingWindow() const { return m_spellingWindow; }
    void mnuToolsOutline_Click();
    // The outline pane beside the composition area (hidden while the outline is closed).
    OutlinePane *outline() const { return m_outline; }
    // Moves section `index` of the sermon with its subsections, as one edit.
    void moveSection(int index, editor::SectionMove direction);
    // The sermon full screen for preaching (PulpitCommands.cpp); F5 again, or Esc, closes it.
    void mnuToolsPulpitView_Click();
    void mnuToolsPulpitOtherScreen_Click();
    // The pulpit view while it is open; null otherwise.
    PulpitView *pulpitView() const;
    // The clock the pulpit view reads; the system's unless a test hands in its own.
    void setPulpitClock(const Clock &clock) { m_pulpitClock = &clock; }
    // The length the sermon should take, in minutes; 0 for none (Tools > Speaking Rate).
    int targetMinutes() const { return m_targetMinutes; }

    void mnuHelpContents_Click();
    void mnuHelpAbout_Click();

    void mnuToolsGoToReference_Click();
    void mnuToolsSearchAll_Click();
    void mnuToolsInsertIntoSermon_Click();
    void mnuToolsCopyWithReference_Click();
    void mnuToolsCheckScripture_Click();
    void mnuToolsStudy_Click();
    // The Study window once it has been opened; null before.
    frmStudy *studyWindow() const { return m_study; }
    // The Scripture Check window once it has been opened; null before.
    frmScriptureCheck *scriptureCheck() const { return m_scriptureCheck; }

    // Shows a passage in the Bible panel: the record that holds its first chapter chosen in
    // the list, the verses selected and scrolled into view.
    void showBiblePassage(const scripture::ScriptureReference &passage);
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

    // The versions of saved sermons, and the Versions window once it has been opened.
    recovery::SermonVersions &versions() { return *m_versions; }
    frmVersions *versionsWindow() const { return m_versionsWindow; }
    // Puts a kept version of the sermon into the composition area as one edit that Undo
    // takes back; the document counts as changed, and nothing is written until Save.
    void restoreVersion(const QString &path);

    [[nodiscard]] bool SaveChanges();
    void coolCloseForm(QWidget &closeForm, qint16 speed);

    // --- The sermon library (LibraryCommands.cpp) ----------------------------------------
    void mnuFileSermonDetails_Click();
    void mnuToolsSermonLibrary_Click();
    // Opens a sermon file as Open does, asking first to save the sermon being written.
    void openLibrarySermon(const QString &path);
    // The library's sermons that hold `query`, as a group of Search All.
    searchall::Group librarySearch(const searchall::SearchQuery &query, int limit);
    frmSermonLibrary *sermonLibraryWindow() const { return m_sermonLibrary; }
    // The document's file was written by another program (DocumentCommands.cpp).
    void Document_ChangedOnDisk();
    editor::DiskVersion &diskVersion() { return *m_diskVersion; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // --- Controls, by their design names -------------------------------------------------
    // The composition area with its formatting and search row, and the menus; the reference
    // panels' controls belong to the panels. Tests reach a control by its object name.
    QPushButton *cmdUpperCase = nullptr;
    QPushButton *cmdLowerCase = nullptr;
    std::array<QToolButton *, 3> optAlign {};
    QButtonGroup *optAlignGroup = nullptr;
    QLineEdit *txtTextBox3 = nullptr;
    widgets::RainButton *rnbFind3 = nullptr;
    widgets::RainButton *rnbFindNext3 = nullptr;
    QLabel *Label6 = nullptr;
    editor::RichTextBox *RichTextBox1 = nullptr;

    platform::CommonDialog CommonDialog1;

    QMenu *mnuFile = nullptr;
    QAction *mnuFileNew = nullptr;
    QAction *mnuFileOpen = nullptr;
    QAction *mnuSaveFile = nullptr;
    QAction *mnuFileSaveAs = nullptr;
    QAction *mnuFileVersions = nullptr;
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
    QAction *mnuHeading1 = nullptr;
    QAction *mnuHeading2 = nullptr;
    QAction *mnuHeading3 = nullptr;
    QAction *mnuNormalText = nullptr;
    QAction *mnuFormatStudyNote = nullptr;
    QMenu *mnuEdit = nullptr;
    QAction *mnuClearAll = nullptr;
    QAction *mnuEditCut = nullptr;
    QAction *mnuEditCopy = nullptr;
    QAction *mnuEditPaste = nullptr;
    QAction *mnuEditUndo = nullptr;
    QAction *mnuEditRedo = nullptr;
    QMenu *mnuTools = nullptr;
    QAction *mnuToolsGoToReference = nullptr;
    QAction *mnuToolsSearchAll = nullptr;
    QAction *mnuToolsInsertIntoSermon = nullptr;
    QAction *mnuToolsCopyWithReference = nullptr;
    QAction *mnuToolsCheckScripture = nullptr;
    QAction *mnuToolsStudy = nullptr;
    QAction *mnuToolsSpeakingRate = nullptr;
    QAction *mnuToolsCheckSpelling = nullptr;
    QMenu *mnuToolsSpellingLanguage = nullptr;
    QAction *mnuToolsOutline = nullptr;
    QAction *mnuToolsPulpitView = nullptr;
    QAction *mnuToolsPulpitOtherScreen = nullptr;
    QMenu *mnuHelp = nullptr;
    QAction *mnuHelpContents = nullptr;
    QAction *mnuHelpAbout = nullptr;

    QAction *mnuFileSermonDetails = nullptr;
    QAction *mnuToolsSermonLibrary = nullptr;

    void buildControls();
    // The layout that grows the design with the window (frmMainGrowth.cpp).
    void growWithWindow(QWidget &client, QSize designSize);
    void saveLayoutShares();
    // Zoom of the text views (ZoomCommands.cpp): +1 in, -1 out, 0 back to normal.
    void buildZoomCommands();
    void zoomFocusedView(int direction);
    // The status line with the sermon's length (SpeakingRate.cpp).
    void buildStatusLine();
    // Tools > Outline and the section moves (OutlineCommands.cpp).
    void buildOutline();
    void showOutline(bool open);
    void refreshOutline();
    void goToSection(int index);
    void moveSectionAtCaret(editor::SectionMove direction);
    void dropSection(int index, int onto);
    void buildMenus();
    void connectHandlers();
    // Opens the four reference sources and binds their views; returns the problems found,
    // one line per source that cannot be used.
    [[nodiscard]] QStringList openReferenceSources();
    // The reference files' checks for damage, each problem as openReferenceSources gives it.
    [[nodiscard]] QStringList checkReferenceSources();
    void reportReferenceProblems(const QStringList &problems);
    void showCurrentTopics();
    void findInSet(int set);
    // Goes to the passage when `text` is a Scripture reference, or says why there is none;
    // false when the text is no reference and is to be searched.
    [[nodiscard]] bool goToReference(const QString &text);
    void buildToolsMenu();
    void connectTools();
    // The reference panel the user worked in last, whose selection Insert and Copy take.
    ReferencePanel &panelInUse() const;
    // The selection of that view with its source; an empty text when nothing is selected.
    SourcedPassage passageInUse() const;
    void offerPassageCommands(ReferencePanel &panel, const QPoint &where);
    void insertIntoSermon(const SourcedPassage &passage);
    void findNextInSet(int set);
    // Looks up the topic chosen in a panel's list; a source that cannot be read is reported.
    void lookUpTopic(ReferencePanel &panel);
    // Writes the composition area to `fileName`, or to a name asked for when it is empty;
    // then the document is named after that file and unchanged. Returns whether it was
    // written: a cancelled dialog or a failed write (reported to the user) leaves the
    // document as it was.
    [[nodiscard]] bool SaveDocument(const QString &fileName);
    // A document with formatting about to be written as plain text: asks once whether to
    // save it as rich text instead. Yes names a rich text file (`target`, `format`), No keeps
    // plain text without asking again for this document; false: write nothing.
    [[nodiscard]] bool askToKeepFormatting(QString &target, editor::FileFormat &format);
    // The Check Scripture item and the live references of the composition area, over the
    // verses of the Bible database.
    void buildScriptureCheck();
    // The standard keys of the menus, Undo and Redo, and where the keys act
    // (EditingKeys.cpp).
    void buildEditingKeys();
    // Spelling as you type, the spelling window and the choice of dictionary
    // (SpellingCommands.cpp).
    void buildSpelling();
    // The dictionary and the word lists are in: the chosen language checked, and problems
    // told once the window has loaded.
    void spellingRead();
    void reportSpellingProblems();
    // The language in use is the one checked in Tools > Spelling Language.
    void showSpellingLanguage();

    void buildSermonLibrary();
    // Reads `path` into the composition area as the document; false (and the user told) when
    // it cannot be read, the document then as it was.
    [[nodiscard]] bool openDocumentFile(const QString &path);
    // Offers to save the sermon into the library folder; true once it is saved there.
    [[nodiscard]] bool saveIntoLibrary(const QString &folder);
    frmSermonLibrary *m_sermonLibrary = nullptr; // a child window, made on first use
    editor::DiskVersion *m_diskVersion = nullptr; // a child of the window

    std::unique_ptr<scripture::VerseStore> m_verses;
    frmScriptureCheck *m_scriptureCheck = nullptr; // a child of the window, made on first use

    // The Study window (StudyCommands.cpp): the study texts opened on first use, the window
    // following the Bible view's selection and the reference at the composition caret.
    void buildStudy();
    study::StudyStore *studyStore();
    [[nodiscard]] bool openStudy();
    void followInStudy(QObject *source);
    std::unique_ptr<study::StudyStore> m_studyStore;
    frmStudy *m_study = nullptr; // a child window, made on first use
    QObject *m_followFrom = nullptr; // the view whose passage the Study window follows next
    bool m_studyInUse = false; // Insert and Copy take the Study window's selection

    // Puts a recovery file's sermon into the composition area as an unsaved document.
    [[nodiscard]] bool restoreSermon(const QString &recoveryFile);
    // Says in the status line when the safety copy of unsaved edits cannot be written.
    void reportSafetyCopies();
    // Keeps the file at `target` as a version before a save replaces it (every save's first
    // step); a version that cannot be kept is said in the status line and the save goes on.
    void keepPreviousVersion(const QString &target);
    std::unique_ptr<recovery::SermonVersions> m_versions;
    frmVersions *m_versionsWindow = nullptr; // a child window, made on first use

    Windows &m_windows;
    editor::Document m_document;
    GrowingLayout *m_layout = nullptr;
    StatusLine *m_statusLine = nullptr;
    OutlinePane *m_outline = nullptr;
    editor::SermonSections *m_sections = nullptr; // kept while the outline is open
    QTimer *m_outlineTimer = nullptr;
    SermonRecovery *m_recovery = nullptr;
    bool m_unloading = false;
    bool m_referencesChecked = false; // once, after the window is first on screen (Show)
    bool m_loaded = false; // Load() has run: problems are told as they are found
    // The four reference panels in the order they are drawn, and each by its name.
    std::array<ReferencePanel *, 4> m_panels {};
    ReferencePanel *m_bible = nullptr;
    ReferencePanel *m_sermon = nullptr;
    ReferencePanel *m_quotation = nullptr;
    ReferencePanel *m_dictionary = nullptr;
    ReferencePanel *m_lastPanel = nullptr;
    // Ended before the window's children go: the focus moves while they are destroyed.
    QMetaObject::Connection m_focusWatch;
    frmSearchAll *m_searchAll = nullptr; // a child window, deleted with this one
    SermonSpelling *m_spelling = nullptr; // a child of the window
    frmSpelling *m_spellingWindow = nullptr; // a child window, made on first use
    // The pulpit view: a child window that deletes itself when it closes.
    QPointer<PulpitView> m_pulpitView;
    SystemClock m_systemClock;
    const Clock *m_pulpitClock = &m_systemClock;
    int m_targetMinutes = 0;
    // Puts the caret at `position` of the sermon when the pulpit view closes.
    void returnFromPulpit(int position);
    void loadPulpitPreferences();
};

} // namespace app
