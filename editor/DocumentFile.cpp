#include "editor/DocumentFile.h"

#include "editor/RichTextBox.h"
#include "editor/RtfReader.h"
#include "editor/TextFileFormat.h"

#include <QTextDocument>

namespace editor {

DocumentLoad loadDocument(RichTextBox &box, const QString &path)
{
    const FileBytes file = readFileBytes(path);
    if (!file.ok())
        return { FileFormat::PlainText, file.failure, {} };
    if (!isRtf(file.bytes)) {
        // A picture or a word-processor file is refused, never shown as garbage that a
        // later Save would write over the original.
        if (!isTextFile(file.bytes))
            return { FileFormat::PlainText, QStringLiteral("It is not a text file."), {} };
        box.setText(decodeTextFile(file.bytes));
        return { FileFormat::PlainText, {}, {} };
    }
    const RtfRead read = box.setRtf(file.bytes);
    return { FileFormat::RichText, {}, read.warning };
}

DocumentLoad readDocument(QTextDocument &document, const QString &path)
{
    const FileBytes file = readFileBytes(path);
    if (!file.ok())
        return { FileFormat::PlainText, file.failure, {} };
    if (isRtf(file.bytes)) {
        const RtfRead read = readRtf(file.bytes, document);
        return { FileFormat::RichText, {}, read.warning };
    }
    if (!isTextFile(file.bytes))
        return { FileFormat::PlainText, QStringLiteral("It is not a text file."), {} };
    // Each line one paragraph, as Open puts it into the composition area.
    QString text = decodeTextFile(file.bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    document.setPlainText(text);
    return { FileFormat::PlainText, {}, {} };
}

QString saveDocument(const RichTextBox &box, const QString &path, FileFormat format)
{
    if (format == FileFormat::RichText)
        return box.saveFile(path, 0);
    return writeRawTextFile(path, box.document()->toRawText());
}

} // namespace editor
