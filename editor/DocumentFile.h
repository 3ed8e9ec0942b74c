#pragma once

#include "editor/Document.h"

#include <QString>

class QTextDocument;

namespace editor {

class RichTextBox;

struct DocumentLoad
{
    FileFormat format = FileFormat::PlainText;
    QString failure; // the file could not be read, and the surface is unchanged
    QString warning; // the file was read only in part
    bool ok() const { return failure.isEmpty(); }
};

// Fills the surface from the file at `path`: a file whose content is rich text ("{\rtf")
// with its formatting, whatever its name, any other file as plain text by the text file rules.
[[nodiscard]] DocumentLoad loadDocument(RichTextBox &box, const QString &path);

// The same into a document of its own (a kept version of a sermon, read to be compared or put
// back): rich text with its formatting, text files by the text file rules, paragraph by line.
[[nodiscard]] DocumentLoad readDocument(QTextDocument &document, const QString &path);

// Writes the surface's document to `path` in `format`, replacing the file only once the new
// one is complete. Returns an empty string, or why it failed.
[[nodiscard]] QString saveDocument(const RichTextBox &box, const QString &path, FileFormat format);

} // namespace editor
