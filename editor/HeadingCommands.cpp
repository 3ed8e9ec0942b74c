#include "editor/HeadingCommands.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <vector>

namespace editor {

namespace {

// The character formats of a paragraph, merged with the style's look or cleared of any look.
QTextCharFormat styledFormat(QTextCharFormat format, const ParagraphStyle &style)
{
    if (style.points > 0)
        format.setFontPointSize(style.points);
    else
        format.clearProperty(QTextFormat::FontPointSize);
    if (style.bold)
        format.setFontWeight(QFont::Bold);
    else
        format.clearProperty(QTextFormat::FontWeight);
    if (style.italic)
        format.setFontItalic(true);
    else if (style.headingLevel == 0)
        format.clearProperty(QTextFormat::FontItalic);
    return format;
}

void styleBlock(QTextCursor &cursor, const QTextBlock &block, const ParagraphStyle &style)
{
    cursor.setPosition(block.position());
    QTextBlockFormat blockFormat = block.blockFormat();
    setParagraphStyle(blockFormat, style);
    cursor.setBlockFormat(blockFormat);
    // What is typed into the paragraph when it is empty, or at its start.
    cursor.setBlockCharFormat(styledFormat(block.charFormat(), style));
    // Each run keeps its own family, colour and effects; only the look of the style changes.
    // The runs are collected before any is changed: a changed run may merge with its
    // neighbour, which ends the block's iterator.
    struct Run
    {
        int position, length;
        QTextCharFormat format;
    };
    std::vector<Run> runs;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        runs.push_back({ fragment.position(), fragment.length(), fragment.charFormat() });
    }
    for (const Run &run : runs) {
        cursor.setPosition(run.position);
        cursor.setPosition(run.position + run.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(styledFormat(run.format, style));
    }
}

} // namespace

void applyParagraphStyle(QTextCursor cursor, const ParagraphStyle &style)
{
    QTextDocument *document = cursor.document();
    if (document == nullptr)
        return;
    const QTextBlock first = document->findBlock(cursor.selectionStart());
    const QTextBlock last = document->findBlock(cursor.selectionEnd());
    QTextCursor edit(document);
    edit.beginEditBlock();
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        styleBlock(edit, block, style);
        if (block == last)
            break;
    }
    edit.endEditBlock();
}

} // namespace editor
