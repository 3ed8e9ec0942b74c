#pragma once

namespace editor {

class RichTextBox;

enum class CharacterEffect { Bold, Italic, Underline };

// Negates the effect over the selection, or at the caret for what is typed next. A
// selection that is partly formatted has no single value to negate; it takes the effect
// as a whole, so one press makes a half-bold selection all bold and the next all plain.
void toggleEffect(RichTextBox &box, CharacterEffect effect);

// Replace the selection with its upper-case or lower-case form as plain text, leaving the
// caret after it with nothing selected. Characters without case stay as they are; with
// nothing selected nothing changes.
void upperCaseSelection(RichTextBox &box);
void lowerCaseSelection(RichTextBox &box);

} // namespace editor
