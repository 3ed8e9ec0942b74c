#include "editor/FormatCommands.h"

#include "editor/RichTextBox.h"
#include "editor/SelectionForm.h"

namespace editor {

void toggleEffect(RichTextBox &box, CharacterEffect effect)
{
    switch (effect) {
    case CharacterEffect::Bold:
        box.setSelBold(!box.selBold().value_or(false));
        break;
    case CharacterEffect::Italic:
        box.setSelItalic(!box.selItalic().value_or(false));
        break;
    case CharacterEffect::Underline:
        box.setSelUnderline(!box.selUnderline().value_or(false));
        break;
    }
}

// Upper case always goes through the plain text: the selection form is not assumed to be
// safe to upper-case.
void upperCaseSelection(RichTextBox &box)
{
    box.setSelText(box.selText().toUpper());
}

void lowerCaseSelection(RichTextBox &box)
{
    setSelectionForm(box, selectionForm(box).toLower());
}

} // namespace editor
