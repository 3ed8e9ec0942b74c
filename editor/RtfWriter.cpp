#include "editor/RtfWriter.h"

#include <QTextBlock>
#include <QTextDocument>

namespace editor {

namespace {

void appendEscaped(QByteArray &out, const QString &text)
{
    for (const QChar ch : text) {
        const char16_t code = ch.unicode();
        if (code == '\\' || code == '{' || code == '}') {
            out += '\\';
            out += char(code);
        } else if (code == 0x2028) {
            out += "\\line ";
        } else if (code == '\t') {
            out += "\\tab ";
        } else if (code < 0x80) {
            out += char(code);
        } else {
            out += "\\u" + QByteArray::number(qint16(code)) + '?';
        }
    }
}

} // namespace

QByteArray documentToRtf(const QTextDocument &document)
{
    QByteArray out = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\n";
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        out += "\\pard ";
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            out += '{';
            appendEscaped(out, it.fragment().text());
            out += '}';
        }
        out += "\\par\n";
    }
    out += "}\n";
    return out;
}

} // namespace editor
