// The File menu's document commands: New, Open, Save, Save As, Print.

#include "app/FileFailure.h"
#include "app/SermonRecovery.h"
#include "app/Windows.h"
#include "app/frmMain.h"
#include "editor/DiskVersion.h"
#include "editor/DocumentFile.h"
#include "editor/FormattingCheck.h"
#include "editor/RichTextBox.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"

#include <QFileInfo>

#include <utility>

namespace app {

namespace {

const QString kCaptionPrefix = QStringLiteral("Text Editor - ");
// "Rich Text Format (*.rtf)", after the four text file types.
constexpr int kRichTextFilter = 5;

// The document commands show the shared dialog without option flags and always get a
// cancel as an empty name, whatever Exit or the Font command set on it before.
QString chooseFile(platform::CommonDialog &dialog, void (platform::CommonDialog::*show)())
{
    dialog.CancelError = false;
    dialog.Flags = 0;
    (dialog.*show)();
    return dialog.FileName;
}

QString changedOnDiskText(const QString &path)
{
    return QStringLiteral("%1 was changed by another program since you opened it. Replace it "
                          "with your version?")
        .arg(QFileInfo(path).fileName());
}

} // namespace

void frmMain::mnuFileNew_Click()
{
    if (!SaveChanges())
        return;
    RichTextBox1->setText(QString());
    m_document.setPlainTextChosen(false);
    m_document.setFileName(QString());
    m_document.setFormat(editor::FileFormat::PlainText);
    setWindowTitle(kCaptionPrefix + QStringLiteral("Untitled"));
    m_document.setChanged(false);
    m_recovery->discard();
    m_diskVersion->forget();
}

void frmMain::mnuFileOpen_Click()
{
    if (!SaveChanges())
        return;
    CommonDialog1.FilterIndex = 1;
    const QString chosen = chooseFile(CommonDialog1, &platform::CommonDialog::ShowOpen);
    if (chosen.isEmpty())
        return;
    static_cast<void>(openDocumentFile(chosen));
}

bool frmMain::openDocumentFile(const QString &chosen)
{
    // A file that cannot be read leaves the document, its name and its state as they were.
    const bool ignoring = m_document.ignoresNextChange();
    m_document.setIgnoreNextChange(true);
    const editor::DocumentLoad file = editor::loadDocument(*RichTextBox1, chosen);
    if (!file.ok()) {
        m_document.setIgnoreNextChange(ignoring);
        m_windows.services().dialogs.messageBox(openFailureText(chosen, file.failure),
                                                platform::vbOKOnly, QString());
        return false;
    }
    m_document.setPlainTextChosen(false);
    m_document.setFileName(file.warning.isEmpty() ? chosen : QString());
    m_document.setFormat(file.format);
    setWindowTitle(kCaptionPrefix
                   + (m_document.isUntitled() ? QStringLiteral("Untitled") : chosen));
    m_document.setChanged(false);
    m_document.setIgnoreNextChange(false);
    if (!file.warning.isEmpty())
        m_windows.services().dialogs.messageBox(partialOpenText(chosen, file.warning),
                                                platform::vbOKOnly, QString());
    m_recovery->discard();
    if (m_document.isUntitled())
        m_diskVersion->forget();
    else
        m_diskVersion->remember(chosen);
    return true;
}

void frmMain::mnuSaveFile_Click()
{
    // A save that fails or is cancelled has told the user and left the document as it was.
    static_cast<void>(SaveDocument(m_document.fileName()));
}

void frmMain::mnuFileSaveAs_Click()
{
    // Always asks for a name; a cancelled dialog keeps the former one.
    static_cast<void>(SaveDocument(QString()));
}

void frmMain::mnuFilePrint_Click()
{
    const QString failure = RichTextBox1->selPrint(m_windows.services().printer);
    if (!failure.isEmpty())
        m_windows.services().dialogs.messageBox(failure, platform::vbOKOnly, QString());
}

bool frmMain::SaveChanges()
{
    if (!m_document.isChanged())
        return true;
    switch (m_windows.services().dialogs.messageBox(QStringLiteral("Save changes to text?"),
                                                    platform::vbYesNoCancel + platform::vbQuestion,
                                                    QStringLiteral("Text has changed"))) {
    case platform::vbYes:
        // A cancelled Save dialog or a failed write keeps the document from being replaced.
        return SaveDocument(m_document.fileName());
    case platform::vbNo:
        return true;
    default:
        return false;
    }
}

bool frmMain::SaveDocument(const QString &fileName)
{
    QString target = fileName;
    editor::FileFormat format = m_document.format();
    bool askedForName = target.isEmpty();
    if (askedForName) {
        // The dialog offers the document's own type first; the type chosen decides the format.
        const bool rich = format == editor::FileFormat::RichText;
        if (rich || CommonDialog1.FilterIndex == kRichTextFilter)
            CommonDialog1.FilterIndex = rich ? kRichTextFilter : 1;
        target = chooseFile(CommonDialog1, &platform::CommonDialog::ShowSave);
        if (target.isEmpty())
            return false;
        format = CommonDialog1.FilterIndex == kRichTextFilter ? editor::FileFormat::RichText
                                                              : editor::FileFormat::PlainText;
    } else if (target == m_diskVersion->path() && m_diskVersion->changedSince()) {
        // Another program wrote the file since it was opened: its version is not replaced
        // unasked; No keeps both by saving this one under another name.
        const int answer = m_windows.services().dialogs.messageBox(
            changedOnDiskText(target), platform::vbYesNo + platform::vbQuestion, QString());
        if (answer == platform::vbNo)
            return SaveDocument(QString());
        if (answer != platform::vbYes)
            return false;
    }
    if (format == editor::FileFormat::PlainText && !m_document.plainTextChosen()
        && editor::hasFormatting(*RichTextBox1->document())) {
        if (!askToKeepFormatting(target, format))
            return false;
        askedForName = askedForName || target != fileName;
    }
    keepPreviousVersion(target);
    const QString failure = editor::saveDocument(*RichTextBox1, target, format);
    if (!failure.isEmpty()) {
        m_windows.services().dialogs.messageBox(saveFailureText(target, failure),
                                                platform::vbOKOnly, QString());
        return false;
    }
    if (askedForName) {
        m_document.setFileName(target);
        setWindowTitle(kCaptionPrefix + target);
    }
    m_document.setFormat(format);
    m_document.setChanged(false);
    m_recovery->discard();
    if (target == m_document.fileName())
        m_diskVersion->remember(target);
    return true;
}

bool frmMain::askToKeepFormatting(QString &target, editor::FileFormat &format)
{
    switch (m_windows.services().dialogs.messageBox(
        QStringLiteral("Plain text keeps no formatting. Bold, italics and headings in this "
                       "sermon will be lost. Save it as Rich Text Format instead?"),
        platform::vbYesNoCancel + platform::vbQuestion, QString())) {
    case platform::vbYes: {
        // The rich text Save As: the dialog offers Rich Text Format first.
        CommonDialog1.FilterIndex = kRichTextFilter;
        const QString chosen = chooseFile(CommonDialog1, &platform::CommonDialog::ShowSave);
        if (chosen.isEmpty())
            return false;
        target = chosen;
        format = CommonDialog1.FilterIndex == kRichTextFilter ? editor::FileFormat::RichText
                                                              : editor::FileFormat::PlainText;
        return true;
    }
    case platform::vbNo:
        m_document.setPlainTextChosen(true);
        return true;
    default:
        return false;
    }
}

void frmMain::Document_ChangedOnDisk()
{
    // With unsaved edits nothing is asked now: Save asks before it replaces the file.
    if (m_document.isUntitled() || m_document.isChanged() || !m_diskVersion->isNewVersion())
        return;
    const QString path = m_document.fileName();
    if (m_windows.services().dialogs.messageBox(
            QStringLiteral("%1 was changed by another program. Open the new version?")
                .arg(QFileInfo(path).fileName()),
            platform::vbYesNo + platform::vbQuestion, QString())
        == platform::vbYes)
        static_cast<void>(openDocumentFile(path));
}

} // namespace app
