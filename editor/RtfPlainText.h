#pragma once

#include <QByteArrayView>
#include <QString>

namespace editor {

// The words of a Rich Text Format file without its formatting, for indexing and counting: the
// text of the body with paragraphs and line breaks as '\n' and tabs and table cells as '\t'.
// Font and colour tables, the style sheet, document information, pictures, objects and
// ignorable destinations are left out; \'hh is read in the file's ANSI code page (Windows-1252
// when it names none this reader knows), \uN as the character it names. Qt Core only, so that
// a worker thread can read many files; the editor itself opens rich text with readRtf.
QString rtfPlainText(QByteArrayView rtf);

} // namespace editor
