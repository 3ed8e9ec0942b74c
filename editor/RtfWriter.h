#pragma once

#include <QByteArray>

class QTextDocument;

namespace editor {

// The whole document as a Rich Text Format (1.x) file: fonts, sizes, colours, bold, italic,
// underline, strikethrough, paragraph alignment, paragraph styles (a style sheet from
// editor/ParagraphStyles, headings with their outline levels), and every character (non-ASCII
// as \uN escapes), so other word processors open it with the formatting and headings kept.
QByteArray documentToRtf(const QTextDocument &document);

} // namespace editor
