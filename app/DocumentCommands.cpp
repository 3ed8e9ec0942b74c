// The File menu's document commands: New, Open, Save, Save As, Print.

#include "app/FileFailure.h"
#include "app/Windows.h"
#include "app/frmMain.h"
#include "editor/RichTextBox.h"
#include "editor/TextFileFormat.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"

namespace app {

namespace {

const QString kCaptionPrefix = QStringLiteral("Text Editor - ");

// The document commands show the shared dialog without option flags and always get a
// cancel as an empty name, whatever Exit or the Font command set on it before.
QString chooseFile(platform::CommonDialog &dialog, void (platform::CommonDialog::*show)())
{
    dialog.CancelError = false;
    dialog.Flags = 0;
    (dialog.*show)();
    return dialog.FileName;
}

} // namespace

void frmMain::mnuFileNew_Click()
{
    if (!SaveChanges())
        return;
    RichTextBox1->setText(QString());
    DocumentFile.clear();
    setWindowTitle(kCaptionPrefix + QStringLiteral("Untitled"));
    TextChanged = false;
}

void frmMain::mnuFileOpen_Click()
{
    if (!SaveChanges())
        return;
    CommonDialog1.FilterIndex = 1;
    const QString chosen = chooseFile(CommonDialog1, &platform::CommonDialog::ShowOpen);
    if (chosen.isEmpty())
        return;
    // Read first: a file that cannot be read leaves the document, its name and its state
    // as they were.
    const editor::TextFileRead file = editor::readTextFile(chosen);
    if (!file.ok()) {
        m_windows.services().dialogs.messageBox(openFailureText(chosen, file.failure),
                                                platform::vbOKOnly, QString());
        return;
    }
    DocumentFile = chosen;
    IgnoreNextChange = true;
    RichTextBox1->setText(file.text);
    setWindowTitle(kCaptionPrefix + DocumentFile);
    TextChanged = false;
    IgnoreNextChange = false;
}

void frmMain::mnuSaveFile_Click()
{
    PreviousFile = DocumentFile;
    SaveDocument();
}

void frmMain::mnuFileSaveAs_Click()
{
    PreviousFile = DocumentFile;
    DocumentFile.clear();
    SaveDocument();
}

void frmMain::mnuFilePrint_Click()
{
    const QString failure = RichTextBox1->selPrint(m_windows.services().printer);
    if (!failure.isEmpty())
        m_windows.services().dialogs.messageBox(failure, platform::vbOKOnly, QString());
}

bool frmMain::SaveChanges()
{
    if (!TextChanged)
        return true;
    switch (m_windows.services().dialogs.messageBox(QStringLiteral("Save changes to text?"),
                                                    platform::vbYesNoCancel + platform::vbQuestion,
                                                    QStringLiteral("Text has changed"))) {
    case platform::vbYes:
        PreviousFile = DocumentFile;
        SaveDocument();
        // SaveDocument clears TextChanged only once the file is written: a cancelled Save
        // dialog or a failed write keeps the document from being replaced.
        return !TextChanged;
    case platform::vbNo:
        return true;
    default:
        return false;
    }
}

void frmMain::SaveDocument()
{
    const QString text = RichTextBox1->text();
    const bool askedForName = DocumentFile.isEmpty();
    if (askedForName) {
        DocumentFile = chooseFile(CommonDialog1, &platform::CommonDialog::ShowSave);
        if (DocumentFile.isEmpty()) {
            DocumentFile = PreviousFile;
            return;
        }
    }
    const QString failure = editor::writeTextFile(DocumentFile, text);
    if (!failure.isEmpty()) {
        m_windows.services().dialogs.messageBox(saveFailureText(DocumentFile, failure),
                                                platform::vbOKOnly, QString());
        DocumentFile = PreviousFile;
        return;
    }
    if (askedForName)
        setWindowTitle(kCaptionPrefix + DocumentFile);
    TextChanged = false;
}

} // namespace app
