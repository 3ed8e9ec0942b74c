#include "editor/TextAttributes.h"

#include <QTextBlock>
#include <QTextCharFormat>

#include <map>

namespace editor {

namespace {

// A font family as a text attribute value, where \ : , = ; and " are escaped.
QString quotedFamily(QString family)
{
    family.replace(u'\\', QStringLiteral("\\\\"));
    for (const QChar special : { u':', u',', u'=', u';', u'"' })
        family.replace(special, QStringLiteral("\\") + special);
    return u'"' + family + u'"';
}

QString rgb(const QColor &color)
{
    return QStringLiteral("rgb(%1,%2,%3)").arg(color.red()).arg(color.green()).arg(color.blue());
}

QString alignmentName(Qt::Alignment alignment)
{
    switch (alignment & Qt::AlignHorizontal_Mask) {
    case Qt::AlignRight:
        return QStringLiteral("right");
    case Qt::AlignHCenter:
        return QStringLiteral("center");
    case Qt::AlignJustify:
        return QStringLiteral("justify");
    default:
        return QStringLiteral("left");
    }
}

} // namespace

QString textAttributes(const QTextBlock &block, const QTextCharFormat &format,
                       const QFont &defaultFont)
{
    const QFont font = format.font().resolve(defaultFont);

    std::map<QString, QString> attributes;
    attributes[QStringLiteral("font-family")] = quotedFamily(font.family());
    if (font.pointSizeF() > 0)
        attributes[QStringLiteral("font-size")] =
            QString::number(font.pointSizeF()) + QStringLiteral("pt");
    attributes[QStringLiteral("font-weight")] =
        font.weight() > QFont::Normal ? QStringLiteral("bold") : QStringLiteral("normal");
    attributes[QStringLiteral("font-style")] = font.style() == QFont::StyleItalic
        ? QStringLiteral("italic")
        : (font.style() == QFont::StyleOblique ? QStringLiteral("oblique")
                                               : QStringLiteral("normal"));
    const bool wavy = format.underlineStyle() == QTextCharFormat::WaveUnderline
        || format.underlineStyle() == QTextCharFormat::SpellCheckUnderline;
    if (font.underline() || format.underlineStyle() != QTextCharFormat::NoUnderline) {
        attributes[QStringLiteral("text-underline-style")] =
            wavy ? QStringLiteral("wave") : QStringLiteral("solid");
        attributes[QStringLiteral("text-underline-type")] = QStringLiteral("single");
    }
    if (font.strikeOut())
        attributes[QStringLiteral("text-line-through-type")] = QStringLiteral("single");
    switch (format.verticalAlignment()) {
    case QTextCharFormat::AlignSuperScript:
        attributes[QStringLiteral("text-position")] = QStringLiteral("super");
        break;
    case QTextCharFormat::AlignSubScript:
        attributes[QStringLiteral("text-position")] = QStringLiteral("sub");
        break;
    default:
        attributes[QStringLiteral("text-position")] = QStringLiteral("baseline");
    }
    if (format.foreground().style() == Qt::SolidPattern)
        attributes[QStringLiteral("color")] = rgb(format.foreground().color());
    if (format.background().style() == Qt::SolidPattern)
        attributes[QStringLiteral("background-color")] = rgb(format.background().color());
    attributes[QStringLiteral("text-align")] = alignmentName(block.blockFormat().alignment());
    if (block.textDirection() == Qt::RightToLeft)
        attributes[QStringLiteral("writing-mode")] = QStringLiteral("rl");

    QString result;
    for (const auto &[name, value] : attributes)
        result += name + u':' + value + u';';
    return result;
}

} // namespace editor
