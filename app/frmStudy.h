#pragma once

#include "app/SourcedPassage.h"
#include "scripture/ScriptureReference.h"
#include "study/StudyStore.h"

#include <QWidget>

#include <optional>

class QAction;
class QTabWidget;
class QTextBrowser;
class QTimer;

namespace platform {
class SettingsStore;
}

namespace app {

// The Study window: the passage in use beside the KJV in two tabs, "World English Bible"
// (KJV and WEB verse by verse, the differing words marked) and "Matthew Henry" (the
// commentary sections that cover it, their ranges as headings). It follows the passage it is
// given without holding up the window that gives it: a new passage is shown once the events
// of the moment are done, only the tab in view is drawn, and a passage already shown is not
// drawn again. A child window of the main window, which owns it; where the user puts it is
// kept in the settings store.
class frmStudy : public QWidget
{
    Q_OBJECT

public:
    frmStudy(QWidget *owner, const study::StudyStore &store, platform::SettingsStore &settings);
    ~frmStudy() override;

    QTabWidget *tabStudy = nullptr;
    QTextBrowser *txtWeb = nullptr;
    QTextBrowser *txtHenry = nullptr;

    // Follows a passage: shown at once when `now`, else once the events of the moment are
    // done (many moves of a selection in a row draw once).
    void showPassage(const scripture::ScriptureReference &passage, bool now = false);
    // Shows the commentary section of a record (a result of Search All) on its tab.
    void showSection(qint64 record);
    std::optional<scripture::ScriptureReference> passage() const { return m_passage; }

    // The selection of the tab in view with its source line; empty text when nothing is
    // selected: "— John 3:16 (WEB)" or "— Matthew Henry, Concise Commentary on John 3".
    SourcedPassage selectedPassage() const;
    // Commands offered on the text's context menu and by their shortcuts in this window
    // (Insert into Sermon, Copy with Reference).
    void offerCommands(const QList<QAction *> &commands);

Q_SIGNALS:
    // The user worked in the window's text: Insert and Copy take its selection next.
    void selectionUsed();

protected:
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void tabStudy_Change();
    void drawCurrentTab();
    void drawVerses();
    void drawCommentary();
    void saveGeometry();
    void offerContextMenu(QTextBrowser *view, const QPoint &where);

    const study::StudyStore &m_store;
    platform::SettingsStore &m_settings;
    QTimer *m_follow = nullptr;
    std::optional<scripture::ScriptureReference> m_passage;
    // What each tab shows now, so that a passage is drawn once.
    std::optional<scripture::ScriptureReference> m_versesDrawn, m_commentaryDrawn;
    qint64 m_sectionToShow = 0;
    QList<QAction *> m_commands;
    bool m_restoring = false;
};

} // namespace app
