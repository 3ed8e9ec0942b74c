// Taking up the sermons that programs which did not close properly left behind.

#include "app/SermonRecovery.h"
#include "app/Windows.h"
#include "app/frmMain.h"
#include "editor/RichTextBox.h"
#include "platform/AppInfo.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "recovery/SermonVersions.h"

#include <QLocale>
#include <QStatusBar>

namespace app {

namespace {

// Set-aside sermons stay this long, so that a wrong answer is never final.
constexpr int kSetAsideDays = 7;

QString recoverQuestion(const QDateTime &written)
{
    return QStringLiteral("Vesperline did not close properly. Recover the unsaved sermon from "
                          "%1?")
        .arg(QLocale().toString(written, QLocale::ShortFormat));
}

QString safetyCopyFailure(const QString &reason)
{
    return QStringLiteral("Could not keep a safety copy: ") + reason;
}

// Long enough to be read; the counts of the status line come back afterwards.
constexpr int kFailureShownMilliseconds = 20000;

QString setAsideNote(const QStringList &paths)
{
    return (paths.size() == 1
                ? QStringLiteral("The unsaved sermon was set aside for a week as:\r")
                : QStringLiteral("The unsaved sermons were set aside for a week as:\r"))
        + paths.join(QLatin1Char('\r'));
}

} // namespace

void frmMain::RecoverSermons()
{
    // Start-up's housekeeping: versions past keeping go, as do set-aside sermons below.
    m_versions->pruneAll();
    recovery::RecoveryFolder *folder = m_recovery->folder();
    if (!folder)
        return;
    folder->removeSetAsideOlderThan(kSetAsideDays);
    platform::Dialogs &dialogs = m_windows.services().dialogs;
    QStringList setAside;
    bool restored = false;
    for (const recovery::LeftBehind &sermon : folder->leftBehind()) {
        // The window holds one sermon: once one is back, the others are kept, not offered.
        const int answer = restored ? platform::vbNo
                                    : dialogs.messageBox(recoverQuestion(sermon.written()),
                                                         platform::vbYesNo + platform::vbQuestion,
                                                         platform::AppInfo::title());
        if (answer == platform::vbYes && restoreSermon(sermon.path())) {
            folder->remove(sermon);
            restored = true;
        } else if (answer == platform::vbYes || answer == platform::vbNo) {
            const QString path = folder->setAside(sermon);
            setAside << (path.isEmpty() ? sermon.path() : path);
        }
        // Dismissed: the file stays as it is and is offered again at the next start.
    }
    if (!setAside.isEmpty())
        dialogs.messageBox(setAsideNote(setAside), platform::vbInformation,
                           platform::AppInfo::title());
}

bool frmMain::restoreSermon(const QString &recoveryFile)
{
    const std::optional<recovery::RecoveredSermon> sermon =
        recovery::RecoveryFolder::read(recoveryFile);
    if (!sermon)
        return false;
    m_document.setIgnoreNextChange(true);
    RichTextBox1->setHtml(sermon->html);
    m_document.setPlainTextChosen(false);
    m_document.setFileName(sermon->documentFile);
    // Save writes the sermon as its file was: a rich text sermon stays rich text.
    m_document.setFormat(sermon->format);
    setWindowTitle(
        QStringLiteral("Text Editor - ")
        + (sermon->documentFile.isEmpty() ? QStringLiteral("Untitled") : sermon->documentFile));
    m_document.setIgnoreNextChange(false);
    m_document.setChanged(true);
    // This program's own recovery file holds it before the old one goes.
    m_recovery->writeNow();
    return true;
}

void frmMain::reportSafetyCopies()
{
    connect(m_recovery, &SermonRecovery::writeFailed, this, [this](const QString &reason) {
        statusBar()->showMessage(safetyCopyFailure(reason), kFailureShownMilliseconds);
    });
    connect(m_recovery, &SermonRecovery::writeRecovered, this, [this] {
        if (statusBar()->currentMessage().startsWith(safetyCopyFailure(QString())))
            statusBar()->clearMessage();
    });
}

} // namespace app
