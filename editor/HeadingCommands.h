#pragma once

#include "editor/ParagraphStyles.h"

class QTextCursor;

namespace editor {

// Gives every paragraph that the cursor's selection touches (or the caret's paragraph) the
// paragraph style and its look, as one edit that one Undo takes back. A heading's look is
// merged into its characters (larger, bold), so the user may change its font afterwards and
// it stays a heading; Normal Text takes the look away again (sizes and boldness go back to the
// document's own) and leaves every other character format alone.
void applyParagraphStyle(QTextCursor cursor, const ParagraphStyle &style);

} // namespace editor
