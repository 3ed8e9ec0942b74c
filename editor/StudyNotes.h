#pragma once

// Study notes: paragraphs the preacher keeps for the study and does not preach. A note is a
// paragraph of the "Study Note" style (editor/ParagraphStyles.h), so the mark travels with the
// paragraph through copy, paste, undo and the RTF file; the composition area shows it with the
// style's shade, and the pulpit view, printing and the speaking time leave it out. The tests
// of a mark are inline, so the page layout (Qt Gui alone) can use them without the editor.

#include "editor/ParagraphStyles.h"

#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace editor {

inline bool isStudyNote(const QTextBlockFormat &format)
{
    return format.headingLevel() == 0
        && format.intProperty(kParagraphStyleProperty) == int(ParagraphStyleId::StudyNote);
}

inline bool isStudyNote(const QTextBlock &block)
{
    return isStudyNote(block.blockFormat());
}

// Marks (or unmarks) every paragraph that the cursor's selection touches, as one edit that one
// Undo takes back. Only the paragraph's style and shade change, never its characters' look.
void setStudyNote(QTextCursor cursor, bool note);

// Hides every study note of `document` (a copy made for showing or printing): the paragraphs
// keep their places, so a position in the copy is the same position in the sermon.
inline void hideStudyNotes(QTextDocument &document)
{
    bool hidden = false;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (isStudyNote(block)) {
            block.setVisible(false);
            hidden = true;
        }
    if (hidden)
        document.markContentsDirty(0, document.characterCount());
}

} // namespace editor
