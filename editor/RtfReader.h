#pragma once

#include <QByteArrayView>
#include <QString>

class QTextDocument;

namespace editor {

// True when the bytes are a Rich Text Format file: they start with "{\rtf" (after an optional
// UTF-8 byte order mark and white space), whatever the file is called.
bool isRtf(QByteArrayView bytes);

struct RtfRead
{
    bool complete = true; // false: the file ended early or was damaged; `warning` says how
    QString warning;
};

// Reads a Rich Text Format file into `document`, replacing its content: fonts, sizes, bold,
// italic, underline, strikethrough, text and highlight colours, paragraph alignment,
// paragraphs and line breaks, headings (an \outlinelevel on the paragraph or its style, or a
// style named "heading N") and the other styles of editor/ParagraphStyles by name, and every
// character (\uN with its fallback skipped, \'hh in the
// file's or the font's code page). What it does not know is skipped without failing: unknown
// and ignorable destinations, pictures, objects' data, \bin data, headers and footnotes; table
// cells come out as text separated by tabs, one row per paragraph. A damaged or truncated
// file is read as far as it goes and the result says so.
RtfRead readRtf(QByteArrayView rtf, QTextDocument &document);

} // namespace editor
