// The four topic lists: a chosen topic shows its record in the source's view.

#include "app/frmMain.h"

namespace app {

void frmMain::lstBible_Click() {}
void frmMain::lstSermonType_Click() {}
void frmMain::LstQuote_Click() {}
void frmMain::lstJoke_Click() {}

} // namespace app
