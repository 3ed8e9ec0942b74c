// Tools > Check Scripture, and the live references of the composition area: both read the
// verses of the Bible database through one verse store, opened read-only with the window.

#include "app/LiveReferences.h"
#include "app/Windows.h"
#include "app/frmMain.h"
#include "app/frmScriptureCheck.h"
#include "editor/RichTextBox.h"
#include "platform/DataFolder.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "reference/Sources.h"
#include "scripture/VerseStore.h"
#include "study/StudyStore.h"

#include <QAction>
#include <QMenu>

namespace app {

void frmMain::buildScriptureCheck()
{
    connect(mnuToolsCheckScripture, &QAction::triggered, this,
            &frmMain::mnuToolsCheckScripture_Click);

    const QString bible = platform::mapFixedPath(reference::sources::bible().databaseName,
                                                 m_windows.services().dataFolder);
    m_verses = std::make_unique<scripture::VerseStore>(bible);
    new LiveReferences(
        *RichTextBox1,
        [this](const scripture::ScriptureReference &reference) {
            return m_verses->verses(reference);
        },
        [this](const scripture::ScriptureReference &reference) { showBiblePassage(reference); });
}

void frmMain::mnuToolsCheckScripture_Click()
{
    if (!m_verses->isOpen()) {
        m_windows.services().dialogs.messageBox(
            QStringLiteral("The verses of the Bible cannot be read, so the Scripture cannot be "
                           "checked. %1")
                .arg(m_verses->error()),
            platform::vbOKOnly, QString());
        return;
    }
    if (!m_scriptureCheck) {
        m_scriptureCheck = new frmScriptureCheck(
            *RichTextBox1,
            [this](const scripture::ScriptureReference &reference) {
                return m_verses->verses(reference);
            },
            this);
        if (study::StudyStore *store = studyStore())
            m_scriptureCheck->setWebVerses([store](const scripture::ScriptureReference &reference) {
                return store->webVerses(reference);
            });
        // Beside the composition area, over the reference panels, so the sermon stays in view.
        m_scriptureCheck->move(RichTextBox1->mapToGlobal(QPoint(RichTextBox1->width() + 8, 0)));
    }
    m_scriptureCheck->show();
    m_scriptureCheck->checkAgain();
    m_scriptureCheck->raise();
    m_scriptureCheck->activateWindow();
}

} // namespace app
