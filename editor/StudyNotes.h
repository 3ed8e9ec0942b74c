#pragma once

// Study notes: paragraphs the preacher keeps for the study and does not preach. The mark is a
// property of the paragraph's format, so it travels with the paragraph through copy, paste and
// undo; the composition area shows it with a tint, and the pulpit view, printing and the
// speaking time leave those paragraphs out. Header only, so the page layout (Qt Gui alone)
// can use it without the widgets.

#include <QColor>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace editor {

inline constexpr int kStudyNoteProperty = QTextFormat::UserProperty + 0x5a27;

// The background a study note shows on in the composition area: a pale green, clear of the
// colours the text itself may use.
inline QColor studyNoteTint()
{
    return QColor(0xe3, 0xf1, 0xdc);
}

inline bool isStudyNote(const QTextBlockFormat &format)
{
    return format.boolProperty(kStudyNoteProperty);
}

inline bool isStudyNote(const QTextBlock &block)
{
    return isStudyNote(block.blockFormat());
}

// Marks (or unmarks) every paragraph the cursor's selection touches, as one undo step.
inline void setStudyNote(QTextCursor cursor, bool note)
{
    QTextDocument *document = cursor.document();
    if (!document)
        return;
    const QTextBlock first = document->findBlock(cursor.selectionStart());
    const QTextBlock last = document->findBlock(cursor.selectionEnd());
    cursor.beginEditBlock();
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        if (note) {
            format.setProperty(kStudyNoteProperty, true);
            format.setBackground(studyNoteTint());
        } else {
            format.clearProperty(kStudyNoteProperty);
            format.clearBackground();
        }
        QTextCursor paragraph(block);
        paragraph.setBlockFormat(format);
        if (block == last)
            break;
    }
    cursor.endEditBlock();
}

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
