#include "editor/StudyNotes.h"

namespace editor {

void setStudyNote(QTextCursor cursor, bool note)
{
    QTextDocument *document = cursor.document();
    if (document == nullptr)
        return;
    const ParagraphStyle &style =
        paragraphStyle(note ? ParagraphStyleId::StudyNote : ParagraphStyleId::Normal);
    const QTextBlock first = document->findBlock(cursor.selectionStart());
    const QTextBlock last = document->findBlock(cursor.selectionEnd());
    QTextCursor edit(document);
    edit.beginEditBlock();
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        // A heading stays a heading: a note is a paragraph of body text.
        if (block.blockFormat().headingLevel() == 0 && isStudyNote(block) != note) {
            QTextBlockFormat format = block.blockFormat();
            setParagraphStyle(format, style);
            edit.setPosition(block.position());
            edit.setBlockFormat(format);
        }
        if (block == last)
            break;
    }
    edit.endEditBlock();
}

} // namespace editor
