#include "editor/RtfWriter.h"

#include "editor/CharacterEffects.h"
#include "editor/ParagraphStyles.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QTextBlock>
#include <QTextDocument>

#include <iterator>

namespace editor {

namespace {

// Points of a character format, or of the document's default font when the format has none.
double pointSize(const QTextCharFormat &format, const QFont &defaultFont)
{
    if (format.fontPointSize() > 0)
        return format.fontPointSize();
    if (defaultFont.pointSizeF() > 0)
        return defaultFont.pointSizeF();
    // A font sized in pixels: 96 logical dots per inch, 72 points per inch.
    return defaultFont.pixelSize() > 0 ? defaultFont.pixelSize() * 72.0 / 96.0 : 12.0;
}

QString familyOf(const QTextCharFormat &format, const QFont &defaultFont)
{
    const QStringList families = format.fontFamilies().toStringList();
    if (!families.isEmpty() && !families.constFirst().isEmpty())
        return families.constFirst();
    return defaultFont.family();
}

// Appends text with RTF's special characters escaped and everything outside ASCII as a
// \uN escape (a signed 16-bit UTF-16 unit), followed by a one-character fallback for
// readers without Unicode: the Latin-1 character where there is one, else '?'.
void appendText(QByteArray &out, QStringView text)
{
    for (const QChar ch : text) {
        const char16_t code = ch.unicode();
        switch (code) {
        case u'\\':
        case u'{':
        case u'}':
            out += '\\';
            out += char(code);
            continue;
        case u'\t':
            out += "\\tab ";
            continue;
        case 0x2028: // a line break inside the paragraph
            out += "\\line ";
            continue;
        case 0x00A0:
            out += "\\~";
            continue;
        case 0xFFFC: // an embedded object's place holder: no object is written
        case 0xFDD0: // frame markers of the document structure
        case 0xFDD1:
            continue;
        default:
            break;
        }
        if (code >= 0x20 && code < 0x80) {
            out += char(code);
        } else if (code < 0x20) {
            // Other control characters have no printed form; RTF readers drop them too.
            continue;
        } else {
            // The fallback is written as a \'hh escape even when it is '?': some readers
            // skip the whole word after \uN rather than one character.
            out += "\\u";
            out += QByteArray::number(qint16(code));
            out += "\\'";
            out += (code >= 0xA0 && code <= 0xFF) ? QByteArray::number(code, 16) : QByteArray("3f");
        }
    }
}

// The fonts and colours the document uses, in first-use order: the indexes of \fN and \cfN.
class Tables
{
public:
    explicit Tables(const QFont &defaultFont) { m_fonts << defaultFont.family(); }

    int font(const QString &family)
    {
        qsizetype index = m_fonts.indexOf(family);
        if (index < 0) {
            index = m_fonts.size();
            m_fonts << family;
        }
        return int(index);
    }

    // 0 is the reader's automatic colour; the table's entries start at 1.
    int colour(const QColor &color)
    {
        const QRgb rgb = color.rgb() & 0xFFFFFF;
        qsizetype index = m_colours.indexOf(rgb);
        if (index < 0) {
            index = m_colours.size();
            m_colours << rgb;
        }
        return int(index) + 1;
    }

    QByteArray header() const
    {
        QByteArray out = "{\\fonttbl";
        for (qsizetype i = 0; i < m_fonts.size(); ++i) {
            out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 ";
            appendText(out, m_fonts.at(i));
            out += ";}";
        }
        out += "}\n{\\colortbl;";
        for (const QRgb rgb : m_colours)
            out += "\\red" + QByteArray::number(qRed(rgb)) + "\\green"
                + QByteArray::number(qGreen(rgb)) + "\\blue" + QByteArray::number(qBlue(rgb)) + ';';
        out += "}\n";
        return out;
    }

private:
    QStringList m_fonts;
    QList<QRgb> m_colours;
};

// The style's number in the style sheet and, for a heading, its outline level (RTF counts
// them from 0), which is what other word processors read a heading's place in an outline from.
QByteArray styleWords(const ParagraphStyle &style)
{
    const auto number = std::distance(paragraphStyles().data(), &style);
    if (number == 0)
        return {};
    QByteArray out = "\\s" + QByteArray::number(number);
    if (style.headingLevel > 0)
        out += "\\outlinelevel" + QByteArray::number(style.headingLevel - 1);
    return out;
}

// The style sheet: every paragraph style of the table with its look, so that a reader that
// knows styles (LibreOffice, Word) takes a "heading 1" paragraph for its own Heading 1.
QByteArray styleSheet(double defaultPoints)
{
    QByteArray out = "{\\stylesheet";
    for (const ParagraphStyle &style : paragraphStyles()) {
        out += "{" + styleWords(style) + "\\ql";
        if (style.bold)
            out += "\\b";
        if (style.italic)
            out += "\\i";
        out += "\\fs"
            + QByteArray::number(qRound((style.points > 0 ? style.points : defaultPoints) * 2));
        if (style.id != ParagraphStyleId::Normal)
            out += "\\sbasedon0\\snext0";
        out += ' ';
        out += QByteArrayView(style.name.data(), style.name.size());
        out += ";}";
    }
    out += "}\n";
    return out;
}

QByteArray paragraphStart(const QTextBlockFormat &format)
{
    const QByteArray style = styleWords(paragraphStyleOf(format));
    const Qt::Alignment alignment = format.alignment();
    if (alignment & Qt::AlignHCenter)
        return "\\pard" + style + "\\qc";
    if (alignment & Qt::AlignRight)
        return "\\pard" + style + "\\qr";
    if (alignment & Qt::AlignJustify)
        return "\\pard" + style + "\\qj";
    return "\\pard" + style + "\\ql";
}

// One run of text in its own group, carrying all of its character formatting.
void appendRun(QByteArray &out, const QTextFragment &fragment, const QFont &defaultFont,
               Tables &tables)
{
    const QTextCharFormat format = fragment.charFormat();
    out += "{\\f" + QByteArray::number(tables.font(familyOf(format, defaultFont)));
    out += "\\fs" + QByteArray::number(qRound(pointSize(format, defaultFont) * 2));
    if (format.hasProperty(QTextFormat::ForegroundBrush)
        && format.foreground().style() != Qt::NoBrush)
        out += "\\cf" + QByteArray::number(tables.colour(format.foreground().color()));
    if (isBold(format))
        out += "\\b";
    if (format.fontItalic())
        out += "\\i";
    if (format.fontUnderline())
        out += "\\ul";
    if (format.fontStrikeOut())
        out += "\\strike";
    out += ' ';
    appendText(out, fragment.text());
    out += '}';
}

} // namespace

QByteArray documentToRtf(const QTextDocument &document)
{
    const QFont defaultFont = document.defaultFont();
    Tables tables(defaultFont);
    QByteArray body;
    body.reserve(qsizetype(document.characterCount()) * 11 / 10 + 64);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        body += paragraphStart(block.blockFormat());
        for (auto it = block.begin(); !it.atEnd(); ++it)
            appendRun(body, it.fragment(), defaultFont, tables);
        // A paragraph mark ends each paragraph but the last, so a reader sees as many
        // paragraphs as the document holds.
        body += block.next().isValid() ? "\\par\n" : "\n";
    }
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n";
    out += tables.header();
    const double defaultPoints = pointSize(QTextCharFormat(), defaultFont);
    out += styleSheet(defaultPoints);
    out += "\\fs" + QByteArray::number(qRound(defaultPoints * 2)) + '\n';
    out += body;
    out += "}\n";
    return out;
}

} // namespace editor
