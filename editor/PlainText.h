#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace editor {

// How paragraph ends are written when a document's text leaves it: CR LF in the document's
// files, LF on the clipboard (as other programs on this desktop expect).
enum class LineEnd { CrLf, Lf };

// The characters of a stretch of a document, from its raw form (QTextDocument::toRawText,
// QTextCursor::selectedText: paragraph ends as U+2029), with every paragraph end written as
// `lineEnd` and every other character as it is: no-break spaces, line separators (U+2028),
// tabs and characters outside the BMP keep their value. Frame markers of the document's
// structure, which are no text, are left out. The one place where text leaves a document.
QString plainText(QStringView raw, LineEnd lineEnd);

// plainText(raw, lineEnd).toUtf8(), byte for byte (a surrogate without its partner becomes
// '?', as QString::toUtf8 writes it), made in one pass over `raw` with no text in between:
// Save of a document of many megabytes comes through here.
QByteArray plainTextUtf8(QStringView raw, LineEnd lineEnd);

} // namespace editor
