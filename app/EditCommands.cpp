// The Edit menu: Clear All, Cut, Copy, Paste, and their enabled state.

#include "app/frmMain.h"

namespace app {

void frmMain::mnuEdit_Click() {}
void frmMain::mnuClearAll_Click() {}
void frmMain::mnuEditCut_Click() {}
void frmMain::mnuEditCopy_Click() {}
void frmMain::mnuEditPaste_Click() {}

} // namespace app
