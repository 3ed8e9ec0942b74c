#include "editor/SectionMove.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <utility>

namespace editor {

namespace {

// The neighbour of a section under the same parent: the nearest sibling before or after it.
int sibling(const std::vector<Section> &sections, int index, SectionMove direction)
{
    const Section &section = sections[std::size_t(index)];
    if (direction == SectionMove::Up) {
        for (int i = index - 1; i >= 0; --i) {
            if (sections[std::size_t(i)].parent == section.parent)
                return i;
            if (i == section.parent)
                break;
        }
        return -1;
    }
    for (int i = index + 1; i < int(sections.size()); ++i) {
        const Section &next = sections[std::size_t(i)];
        if (next.heading >= section.end && next.parent == section.parent)
            return next.heading == section.end ? i : -1;
        if (next.heading >= section.end)
            return -1;
    }
    return -1;
}

// The document position where paragraph `paragraph` starts; the document's end for the
// paragraph after the last.
int startOf(const QTextDocument &document, int paragraph)
{
    if (paragraph >= document.blockCount())
        return document.characterCount() - 1;
    return document.findBlockByNumber(paragraph).position();
}

void restoreFormats(QTextCursor &cursor, const QTextBlock &block,
                    const std::pair<QTextBlockFormat, QTextCharFormat> &formats)
{
    cursor.setPosition(block.position());
    if (block.blockFormat() != formats.first)
        cursor.setBlockFormat(formats.first);
    if (block.charFormat() != formats.second)
        cursor.setBlockCharFormat(formats.second);
}

} // namespace

int moveSection(QTextDocument &document, const std::vector<Section> &sections, int index,
                SectionMove direction)
{
    if (index < 0 || index >= int(sections.size()))
        return -1;
    const int other = sibling(sections, index, direction);
    if (other < 0)
        return -1;
    // Two neighbouring runs of whole paragraphs change places: the earlier one goes after the
    // later one.
    const Section &earlier = sections[std::size_t(direction == SectionMove::Up ? other : index)];
    const Section &later = sections[std::size_t(direction == SectionMove::Up ? index : other)];
    const int laterParagraphs = later.end - later.heading;

    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    // The runs are moved as whole paragraphs, each ending with its paragraph mark; the last
    // paragraph of the document has none, so one is lent for the move and taken back after.
    const bool atEnd = later.end >= document.blockCount();
    if (atEnd) {
        cursor.movePosition(QTextCursor::End);
        cursor.insertBlock();
    }
    // Inserting whole paragraphs at the start of one gives the first of them the format of
    // the paragraph they go before, and that one the format of the paragraph that followed
    // them: both headings get their own formats back after the move.
    const QTextBlock earlierHeading = document.findBlockByNumber(earlier.heading);
    const QTextBlock laterHeading = document.findBlockByNumber(later.heading);
    const std::pair<QTextBlockFormat, QTextCharFormat> earlierFormats {
        earlierHeading.blockFormat(), earlierHeading.charFormat()
    };
    const std::pair<QTextBlockFormat, QTextCharFormat> laterFormats { laterHeading.blockFormat(),
                                                                      laterHeading.charFormat() };
    const int earlierStart = startOf(document, earlier.heading);
    const int laterStart = startOf(document, later.heading);
    const int laterEnd = startOf(document, later.end);
    cursor.setPosition(laterStart);
    cursor.setPosition(laterEnd, QTextCursor::KeepAnchor);
    const QTextDocumentFragment moved = cursor.selection();
    cursor.removeSelectedText();
    cursor.setPosition(earlierStart);
    cursor.insertFragment(moved);
    restoreFormats(cursor, document.findBlockByNumber(earlier.heading), laterFormats);
    restoreFormats(cursor, document.findBlockByNumber(earlier.heading + laterParagraphs),
                   earlierFormats);
    if (atEnd) {
        cursor.movePosition(QTextCursor::End);
        cursor.deletePreviousChar();
    }
    cursor.endEditBlock();
    // The later run now starts where the earlier one did.
    return direction == SectionMove::Up ? earlier.heading : earlier.heading + laterParagraphs;
}

} // namespace editor
