// Tools > Study: the World English Bible and Matthew Henry beside the passage in use, read
// from study.mdb through one store opened read-only on first use.

#include "app/ReferencePanel.h"
#include "app/Windows.h"
#include "app/frmMain.h"
#include "app/frmStudy.h"
#include "editor/RichTextBox.h"
#include "platform/DataFolder.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "reference/Sources.h"
#include "study/Passages.h"
#include "study/StudyStore.h"

#include <QAction>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

namespace app {

void frmMain::buildStudy()
{
    connect(mnuToolsStudy, &QAction::triggered, this, &frmMain::mnuToolsStudy_Click);
    // Following is cheap for the views: a move of the selection or the caret only notes
    // where it came from; the passage is read once the events of the moment are done.
    auto *follow = new QTimer(this);
    follow->setSingleShot(true);
    follow->setInterval(0);
    connect(follow, &QTimer::timeout, this, [this] { followInStudy(m_followFrom); });
    const auto note = [this, follow](QObject *source) {
        if (!m_study || !m_study->isVisible())
            return;
        m_followFrom = source;
        follow->start();
    };
    editor::RichTextBox *bibleView = m_bible->view();
    connect(bibleView, &QTextEdit::selectionChanged, this, [note, bibleView] { note(bibleView); });
    connect(bibleView, &QTextEdit::cursorPositionChanged, this,
            [note, bibleView] { note(bibleView); });
    connect(RichTextBox1, &QTextEdit::cursorPositionChanged, this,
            [note, this] { note(RichTextBox1); });
}

study::StudyStore *frmMain::studyStore()
{
    if (!m_studyStore) {
        const QString folder = m_windows.services().dataFolder;
        m_studyStore = std::make_unique<study::StudyStore>(
            platform::mapFixedPath(reference::sources::study().databaseName, folder),
            platform::mapFixedPath(reference::sources::bible().databaseName, folder));
    }
    return m_studyStore->isOpen() ? m_studyStore.get() : nullptr;
}

bool frmMain::openStudy()
{
    study::StudyStore *store = studyStore();
    if (!store) {
        m_windows.services().dialogs.messageBox(
            QStringLiteral("The study texts (the World English Bible and Matthew Henry's "
                           "commentary) cannot be read: %1")
                .arg(m_studyStore->error()),
            platform::vbOKOnly, QString());
        return false;
    }
    if (!m_study) {
        m_study = new frmStudy(this, *store, m_windows.services().settings);
        m_study->offerCommands({ mnuToolsInsertIntoSermon, mnuToolsCopyWithReference });
        connect(m_study, &frmStudy::selectionUsed, this, [this] { m_studyInUse = true; });
        // Over the main window at its right, unless the user has put it somewhere before.
        if (!m_study->property("geometryRestored").toBool())
            m_study->move(mapToGlobal(QPoint(width() - m_study->width() - 24, 48)));
    }
    m_study->show();
    m_study->raise();
    return true;
}

void frmMain::mnuToolsStudy_Click()
{
    if (!openStudy())
        return;
    // The passage in use: the composition area's reference when the caret is in one and
    // the sermon has the focus, else the Bible view's selection or the verse at its caret.
    editor::RichTextBox *bibleView = m_bible->view();
    followInStudy(RichTextBox1->hasFocus() ? RichTextBox1 : bibleView);
    if (!m_study->passage())
        followInStudy(bibleView);
    m_study->activateWindow();
}

void frmMain::followInStudy(QObject *source)
{
    if (!m_study)
        return;
    std::optional<scripture::ScriptureReference> passage;
    if (editor::RichTextBox *bibleView = m_bible->view(); source == bibleView) {
        const QTextCursor cursor = bibleView->textCursor();
        passage = study::biblePassageAt(bibleView->toPlainText(), cursor.selectionStart(),
                                        cursor.selectionEnd());
    } else if (source == RichTextBox1) {
        const QTextCursor cursor = RichTextBox1->textCursor();
        passage = study::referenceAtCaret(cursor.block().text(), cursor.positionInBlock());
    }
    if (passage)
        m_study->showPassage(*passage, true);
}

} // namespace app
