// The Help menu: Contents and About.

#include "app/Windows.h"
#include "app/frmMain.h"
#include "info/frmAbout.h"
#include "info/frmHelp.h"

namespace app {

void frmMain::mnuHelpContents_Click()
{
    // Modeless and without an owner; an open Help screen is only brought to the front.
    info::frmHelp &help = m_windows.help();
    help.show();
    help.raise();
    help.activateWindow();
}

void frmMain::mnuHelpAbout_Click()
{
    // Modal with this window as owner; returns when the box has been closed, after which
    // it is gone and the next About loads it anew.
    auto *about = new info::frmAbout(m_windows.services(), this);
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->exec();
}

} // namespace app
