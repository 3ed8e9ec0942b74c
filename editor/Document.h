#pragma once

#include <QString>

namespace editor {

// How a document is kept on disk: the text file format, or Rich Text Format with its
// formatting.
enum class FileFormat { PlainText, RichText };

// The sermon that the composition area holds, as the document commands see it: the file it
// belongs to and whether it has edits that are not in that file. The text itself lives in the
// composition area. Owned by the main window, one for its whole life.
class Document
{
public:
    // Full path of the document's file; empty while the document is untitled.
    const QString &fileName() const { return m_fileName; }
    bool isUntitled() const { return m_fileName.isEmpty(); }
    // Names the document's file and remembers the former name in previousFile().
    void setFileName(const QString &fileName)
    {
        m_previousFile = m_fileName;
        m_fileName = fileName;
    }
    // The name the document had before its file was last named (empty when it had none).
    const QString &previousFile() const { return m_previousFile; }

    // The format its file is written in: rich text once the document was opened from or saved
    // as a rich text file, else plain text.
    FileFormat format() const { return m_format; }
    void setFormat(FileFormat format) { m_format = format; }

    // The user was told that plain text drops this document's formatting and chose plain text:
    // Save does not ask again until another document takes its place.
    bool plainTextChosen() const { return m_plainTextChosen; }
    void setPlainTextChosen(bool chosen) { m_plainTextChosen = chosen; }

    // The composition area holds edits that are not in the document's file.
    bool isChanged() const { return m_changed; }
    void setChanged(bool changed) { m_changed = changed; }

    // One-shot: the next change report of the composition area is not an edit. Armed while
    // the program itself replaces the content.
    bool ignoresNextChange() const { return m_ignoreNextChange; }
    void setIgnoreNextChange(bool ignore) { m_ignoreNextChange = ignore; }

    // A change report of the composition area: consumes the one-shot flag, or else marks the
    // document changed.
    void contentChanged()
    {
        if (m_ignoreNextChange) {
            m_ignoreNextChange = false;
            return;
        }
        m_changed = true;
    }

private:
    QString m_fileName;
    QString m_previousFile;
    FileFormat m_format = FileFormat::PlainText;
    bool m_changed = false;
    bool m_plainTextChosen = false;
    bool m_ignoreNextChange = true;
};

} // namespace editor
