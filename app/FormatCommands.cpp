// Character and paragraph formatting of the composition area.

#include "app/frmMain.h"

namespace app {

void frmMain::mnuAllCaps_Click() {}
void frmMain::mnuFont_Click() {}
void frmMain::mnuBold_Click() {}
void frmMain::mnuUnderline_Click() {}
void frmMain::mnuItalic_Click() {}
void frmMain::cmdUpperCase_Click(int) {}
void frmMain::cmdLowerCase_Click(int) {}
void frmMain::optAlign_Click(int) {}

} // namespace app
