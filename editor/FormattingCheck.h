#pragma once

class QTextDocument;

namespace editor {

// True when the document holds formatting that plain text cannot keep: bold, italics,
// underline or strikethrough, a font or size other than the document's own, a colour, an
// alignment other than left, or a heading or other paragraph style.
bool hasFormatting(const QTextDocument &document);

} // namespace editor
