#pragma once

#include <QString>

namespace editor {

class RichTextBox;

// What Find says when the searched range holds no match (a bare CR between the lines).
inline const QString kNotFoundMessage = QStringLiteral("End of Document\rText Not Found");

// The search box's text with its leading blanks (code 32 only) removed.
QString withoutLeadingBlanks(const QString &text);

// Find in one view: a first search for the text without its leading blanks selects the
// first match of the searched range (the selection, or the whole text); the view takes the
// focus; a second search for the text as typed is confined to that selection. Returns false
// when neither search found anything, which the caller reports to the user.
[[nodiscard]] bool find(RichTextBox &view, const QString &searchBoxText);

// Find Next in one view: searches from one past the start of the current selection (or the
// caret) to the end, never wrapping. A match becomes the selection; no match changes
// nothing. `takeFocus` gives the view the focus first.
void findNext(RichTextBox &view, const QString &searchBoxText, bool takeFocus);

} // namespace editor
