// The three search sets (Bible view, dictionary view, composition area) and Format > Find.

#include "app/ReferencePanel.h"
#include "app/Windows.h"
#include "app/frmMain.h"
#include "editor/RichTextBox.h"
#include "editor/TextSearch.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "widgets/RainButton.h"

#include <QLineEdit>

namespace app {

frmMain::SearchSet frmMain::searchSet(int set) const
{
    switch (set) {
    case 1:
        return { m_bible->searchBox(), m_bible->view() };
    case 2:
        return { m_dictionary->searchBox(), m_dictionary->view() };
    default:
        return { txtTextBox3, RichTextBox1 };
    }
}

void frmMain::findInSet(int set)
{
    const SearchSet row = searchSet(set);
    if (set == 1 && goToReference(row.box->text()))
        return;
    if (!editor::find(*row.view, row.box->text()))
        m_windows.services().dialogs.messageBox(editor::kNotFoundMessage, platform::vbInformation,
                                                QString());
}

void frmMain::findNextInSet(int set)
{
    const SearchSet row = searchSet(set);
    editor::findNext(*row.view, row.box->text(), true);
}

void frmMain::rnbFind1_Click()
{
    findInSet(1);
}
void frmMain::rnbFindNext1_Click()
{
    findNextInSet(1);
}
void frmMain::rnbFind2_Click()
{
    findInSet(2);
}
void frmMain::rnbFindNext2_Click()
{
    findNextInSet(2);
}
void frmMain::rnbFind3_Click()
{
    findInSet(3);
}
void frmMain::rnbFindNext3_Click()
{
    findNextInSet(3);
}

void frmMain::mnuFindText3_Click()
{
    rnbFind3->setVisible(true);
    txtTextBox3->setVisible(true);
    rnbFindNext3->setVisible(true);
    editor::findNext(*RichTextBox1, txtTextBox3->text(), false);
}

} // namespace app
