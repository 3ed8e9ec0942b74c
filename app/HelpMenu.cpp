// The Help menu: Contents and About.

#include "app/frmMain.h"

namespace app {

void frmMain::mnuHelpContents_Click() {}
void frmMain::mnuHelpAbout_Click() {}

} // namespace app
