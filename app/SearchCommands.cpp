// The three search sets and Format > Find.

#include "app/frmMain.h"

namespace app {

void frmMain::mnuFindText3_Click() {}
void frmMain::rnbFind1_Click() {}
void frmMain::rnbFindNext1_Click() {}
void frmMain::rnbFind2_Click() {}
void frmMain::rnbFindNext2_Click() {}
void frmMain::rnbFind3_Click() {}
void frmMain::rnbFindNext3_Click() {}

} // namespace app
