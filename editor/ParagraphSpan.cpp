#include "editor/ParagraphSpan.h"

#include <QTextDocument>

namespace editor {

std::optional<ParagraphSpan> changedParagraphs(const QTextDocument &document, int oldCount,
                                               int position, int added)
{
    // The paragraphs from the one holding `position` to the one holding the end of the new
    // text replace as many old ones as the document now has fewer or more in all.
    QTextBlock first = document.findBlock(position);
    if (!first.isValid())
        first = document.lastBlock();
    QTextBlock last = document.findBlock(position + added);
    if (!last.isValid())
        last = document.lastBlock();
    ParagraphSpan span;
    span.first = first;
    span.firstNumber = first.blockNumber();
    span.lastNumber = std::max(span.firstNumber, last.blockNumber());
    span.oldLast = span.lastNumber + (oldCount - document.blockCount());
    if (span.firstNumber > oldCount || span.oldLast < span.firstNumber - 1
        || span.oldLast >= oldCount)
        return std::nullopt;
    return span;
}

} // namespace editor
