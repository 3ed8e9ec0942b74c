#pragma once

#include <QString>

class QFont;
class QTextBlock;
class QTextCharFormat;

namespace editor {

// The formats of text in `format` within the paragraph `block` as the text attributes that
// assistive tools read: IAccessible2's names and values, which AT-SPI shares, as
// "name:value;" pairs in the order of their names. Font properties the format leaves unset
// are the document's `defaultFont`'s.
QString textAttributes(const QTextBlock &block, const QTextCharFormat &format,
                       const QFont &defaultFont);

} // namespace editor
