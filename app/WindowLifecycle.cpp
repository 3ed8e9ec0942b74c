// The main window's life: loading, unloading, Exit and the animated close.

#include "app/FileFailure.h"
#include "app/NumberText.h"
#include "app/SermonRecovery.h"
#include "app/Windows.h"
#include "app/frmMain.h"
#include "editor/RichTextBox.h"
#include "platform/AppInfo.h"
#include "platform/Dialogs.h"
#include "platform/FormGeometry.h"
#include "platform/Services.h"
#include "platform/SessionEnd.h"
#include "platform/SettingsStore.h"
#include "platform/System.h"

#include <QCloseEvent>
#include <QPointer>

#include <limits>
#include <optional>

namespace app {

namespace {

constexpr double kShrunkHeightTwips = 405;
constexpr double kShrunkWidthTwips = 1680;

QString fileFilter()
{
    return QStringLiteral("Text files (*.txt )|*.txt")
        + QStringLiteral("|Batch files (*.bat) | *.bat")
        + QStringLiteral("|INI FILES (*ini) | *ini") + QStringLiteral("|All Files (*.*)| *.*")
        + QStringLiteral("|Rich Text Format (*.rtf)|*.rtf");
}

// speed x factor as a signed 16-bit product; none when it overflows, and the step that
// needs it is then skipped.
std::optional<qint16> product16(qint16 speed, int factor)
{
    const int product = int(speed) * factor;
    if (product < std::numeric_limits<qint16>::min()
        || product > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return qint16(product);
}

} // namespace

void frmMain::Form_Load()
{
    platform::FormGeometry(*this, m_windows.services().screen).centreOnScreen();
    m_document.setChanged(false);
    m_document.setIgnoreNextChange(true);
    // The composition area reports its first (empty) content now; the one-shot flag above
    // absorbs that report, so the user's first edit counts.
    RichTextBox1->setText(QString());
    CommonDialog1.Filter = fileFilter();
    Show();
}

void frmMain::Form_Unload(bool &Cancel)
{
    Cancel = false;
    // A normal end: what was not saved was meant to go.
    m_recovery->discard();
    m_recovery->waitForDisk();
    Forms &forms = m_windows.forms();
    for (int i = forms.count() - 1; i >= 0; --i) {
        QWidget *window = forms.at(i);
        if (window && window != this)
            window->close();
    }
    if (isMinimized())
        return;
    const platform::FormGeometry geometry(*this, m_windows.services().screen);
    platform::SettingsStore &settings = m_windows.services().settings;
    const QString app = platform::AppInfo::title();
    const QString section = QStringLiteral("Settings");
    settings.saveSetting(app, section, QStringLiteral("MainLeft"),
                         shortestSingleText(float(geometry.left())));
    settings.saveSetting(app, section, QStringLiteral("MainTop"),
                         shortestSingleText(float(geometry.top())));
    settings.saveSetting(app, section, QStringLiteral("MainWidth"),
                         shortestSingleText(float(geometry.width())));
    settings.saveSetting(app, section, QStringLiteral("MainHeight"),
                         shortestSingleText(float(geometry.height())));
}

void frmMain::closeEvent(QCloseEvent *event)
{
    // Closed by its close control: an edited sermon is offered for saving, as New does, and
    // Cancel keeps the window open. Exit has asked its own question already.
    if (!m_unloading && !SaveChanges()) {
        event->ignore();
        return;
    }
    bool cancel = false;
    Form_Unload(cancel);
    if (cancel) {
        event->ignore();
        return;
    }
    event->accept();
    m_windows.forms().unloaded(this);
}

void frmMain::mnuFileExit_Click()
{
    CommonDialog1.CancelError = true;
    platform::Dialogs &dialogs = m_windows.services().dialogs;
    try {
        if (m_document.isChanged()) {
            const int answer =
                dialogs.messageBox(QStringLiteral("Would you like to save your changes?"),
                                   platform::vbYesNo, QString());
            // Dismissing the question (Esc, its close button) cancels Exit: the window and
            // the sermon stay.
            if (answer != platform::vbYes && answer != platform::vbNo)
                return;
            if (answer == platform::vbYes) {
                CommonDialog1.Filter = fileFilter();
                CommonDialog1.Flags = 0;
                CommonDialog1.ShowSave();
                keepPreviousVersion(CommonDialog1.FileName);
                const QString failure = RichTextBox1->saveFile(CommonDialog1.FileName, 0);
                if (!failure.isEmpty()) {
                    // The sermon was not saved: say so and keep the window open.
                    dialogs.messageBox(saveFailureText(CommonDialog1.FileName, failure),
                                       platform::vbOKOnly, QString());
                    return;
                }
                m_document.setChanged(false);
            }
        }
        m_unloading = true;
        coolCloseForm(*this, 20);
        m_windows.services().system.endProgram();
    } catch (const platform::CancelError &) {
        // Cancel in the Save dialog: Exit ends here and the program keeps running.
    }
}

void frmMain::Session_End(platform::SessionEnd &session)
{
    if (!m_document.isChanged())
        return;
    // On disk before anything else: the session may end the program at any moment from here.
    m_recovery->writeNow();
    if (!session.allowsInteraction())
        return;
    const bool goOn = SaveChanges();
    session.release();
    if (!goOn) {
        // Cancel: the logout stops where the session manager lets it; the recovery file keeps
        // the sermon where it does not.
        session.cancel();
        return;
    }
    // Saved, or No: the unsaved edits were meant to go.
    m_recovery->discard();
    m_recovery->waitForDisk();
}

void frmMain::coolCloseForm(QWidget &closeForm, qint16 speed)
{
    if (speed == 0) {
        m_windows.services().dialogs.messageBox(QStringLiteral("Speed cannot zero"),
                                                platform::vbOKOnly, QString());
        return;
    }
    platform::System &system = m_windows.services().system;
    platform::FormGeometry geometry(closeForm, m_windows.services().screen);
    const QPointer<QWidget> window(&closeForm);
    closeForm.setWindowState(Qt::WindowNoState);
    const std::optional<qint16> sizeStep = product16(speed, 10);
    const std::optional<qint16> edgeStep = product16(speed, 5);
    // Each phase also ends when a step no longer shrinks the window (the desktop may keep it
    // larger than asked, or the speed may not shrink it at all), and the whole animation
    // when the window was closed meanwhile by other means.
    while (geometry.height() > kShrunkHeightTwips) {
        system.doEvents();
        if (!window || window->isHidden())
            return;
        const double before = geometry.height();
        if (sizeStep)
            geometry.setHeight(float(before) - *sizeStep);
        if (edgeStep)
            geometry.setTop(float(geometry.top()) + *edgeStep);
        if (geometry.height() >= before)
            break;
    }
    while (geometry.width() > kShrunkWidthTwips) {
        system.doEvents();
        if (!window || window->isHidden())
            return;
        const double before = geometry.width();
        if (sizeStep)
            geometry.setWidth(float(before) - *sizeStep);
        if (edgeStep)
            geometry.setLeft(float(geometry.left()) + *edgeStep);
        if (geometry.width() >= before)
            break;
    }
    closeForm.close();
}

} // namespace app
