#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace editor {

// The document's text file format. A file is cut into lines that end at CR LF or at a lone
// CR (a lone LF is an ordinary character of its line, and a last line may lack its
// terminator); the document text is every line followed by CR LF. Writing puts the text and
// one CR LF. Files are written as UTF-8. A file that starts with a UTF-16 byte-order mark is
// read as UTF-16; one that is not valid UTF-8 is read as Windows-1252, so documents from
// older systems open intact.

// The document text held by a file's bytes. Empty bytes give an empty text.
QString decodeTextFile(QByteArrayView bytes);

// Bytes in Windows-1252, the code page of older documents.
QString decodeWindows1252(QByteArrayView bytes);

// Whether the bytes are text at all: a file with NUL bytes (a picture, a word-processor
// file) is not, unless it is UTF-16 with its byte-order mark.
bool isTextFile(QByteArrayView bytes);

// The bytes of a file that holds `text`: the text and one CR LF, in UTF-8.
QByteArray encodeTextFile(const QString &text);

struct TextFileRead
{
    QString text;
    QString failure; // empty when the file was read; otherwise why it could not be
    bool ok() const { return failure.isEmpty(); }
};

// Reads the document text of the file at `path`. A file that is not text is refused.
[[nodiscard]] TextFileRead readTextFile(const QString &path);

struct FileBytes
{
    QByteArray bytes;
    QString failure; // empty when the file was read; otherwise why it could not be
    bool ok() const { return failure.isEmpty(); }
};

// Reads the whole file at `path`, with a reason a person understands when it cannot.
[[nodiscard]] FileBytes readFileBytes(const QString &path);

// Writes `text` as the file at `path`, replacing it only once the new file is complete: a
// failed write leaves the former file whole. Returns an empty string, or why it failed.
[[nodiscard]] QString writeTextFile(const QString &path, const QString &text);

// Writes the document whose raw text (QTextDocument::toRawText) is `raw` as the file at
// `path`: the same bytes as writeTextFile(path, plainText(raw, LineEnd::CrLf)), encoded
// straight from the raw text, with no copy of the text in between.
QString writeRawTextFile(const QString &path, QStringView raw);

} // namespace editor
