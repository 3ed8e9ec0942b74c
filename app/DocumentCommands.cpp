// The File menu's document commands: New, Open, Save, Save As, Print.

#include "app/frmMain.h"

namespace app {

void frmMain::mnuFileNew_Click() {}
void frmMain::mnuFileOpen_Click() {}
void frmMain::mnuSaveFile_Click() {}
void frmMain::mnuFileSaveAs_Click() {}
void frmMain::mnuFilePrint_Click() {}
bool frmMain::SaveChanges() { return true; }
void frmMain::SaveDocument() {}

} // namespace app
