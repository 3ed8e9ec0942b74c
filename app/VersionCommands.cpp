// File > Versions: the versions kept of the sermon's file, compared and put back; and the step
// every save takes first, keeping the file's former content as a version.

#include "app/FileFailure.h"
#include "app/Windows.h"
#include "app/frmMain.h"
#include "app/frmVersions.h"
#include "editor/DocumentFile.h"
#include "editor/RichTextBox.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "platform/WindowPlacement.h"
#include "recovery/SermonVersions.h"

#include <QListWidget>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace app {

namespace {

// Long enough to be read; the counts of the status line come back afterwards.
constexpr int kNoteShownMilliseconds = 20000;

} // namespace

void frmMain::keepPreviousVersion(const QString &target)
{
    const QString failure = m_versions->keep(target);
    if (!failure.isEmpty())
        statusBar()->showMessage(QStringLiteral("Could not keep the previous version: ") + failure,
                                 kNoteShownMilliseconds);
}

void frmMain::mnuFileVersions_Click()
{
    if (!m_versionsWindow) {
        m_versionsWindow = new frmVersions(this, *RichTextBox1->document());
        connect(m_versionsWindow, &frmVersions::restoreVersion, this, &frmMain::restoreVersion);
        platform::placeOver(*m_versionsWindow, *this);
    }
    m_versionsWindow->showVersions(m_document.isUntitled()
                                       ? QList<recovery::SermonVersion>()
                                       : m_versions->versions(m_document.fileName()));
    m_versionsWindow->show();
    m_versionsWindow->raise();
    m_versionsWindow->activateWindow();
    m_versionsWindow->lstVersions->setFocus();
}

void frmMain::restoreVersion(const QString &path)
{
    QTextDocument version;
    const editor::DocumentLoad read = editor::readDocument(version, path);
    if (!read.ok()) {
        m_windows.services().dialogs.messageBox(openFailureText(path, read.failure),
                                                platform::vbOKOnly, QString());
        return;
    }
    // One edit: the whole text replaced by the version with its formatting (the first
    // paragraph's own format too, which inserting a fragment leaves to the paragraph it lands
    // in), so that a single Undo brings the text before it back.
    QTextCursor cursor(RichTextBox1->document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.insertFragment(QTextDocumentFragment(&version));
    QTextCursor first(RichTextBox1->document());
    first.setBlockFormat(version.begin().blockFormat());
    cursor.endEditBlock();
    RichTextBox1->setTextCursor(first);
    // Save writes it in the format of the version's file.
    m_document.setFormat(read.format);
    if (m_versionsWindow)
        m_versionsWindow->showVersions(m_versions->versions(m_document.fileName()));
}

} // namespace app
