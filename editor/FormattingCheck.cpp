#include "editor/FormattingCheck.h"

#include "editor/CharacterEffects.h"
#include "editor/ParagraphStyles.h"

#include <QTextBlock>
#include <QTextDocument>

namespace editor {

namespace {

bool isFormatted(const QTextCharFormat &format, const QFont &plain)
{
    if (isBold(format) || format.fontItalic() || format.fontUnderline() || format.fontStrikeOut())
        return true;
    if (format.hasProperty(QTextFormat::ForegroundBrush)
        && format.foreground().style() != Qt::NoBrush)
        return true;
    const QStringList families = format.fontFamilies().toStringList();
    if (!families.isEmpty() && families.constFirst() != plain.family())
        return true;
    return format.hasProperty(QTextFormat::FontPointSize)
        && !qFuzzyCompare(format.fontPointSize(), plain.pointSizeF());
}

bool isFormatted(const QTextBlockFormat &format)
{
    const Qt::Alignment alignment = format.alignment() & Qt::AlignHorizontal_Mask;
    const bool left = alignment == Qt::AlignLeft || alignment == (Qt::AlignLeft | Qt::AlignAbsolute)
        || alignment == Qt::AlignLeading;
    return !left || paragraphStyleOf(format).id != ParagraphStyleId::Normal;
}

} // namespace

bool hasFormatting(const QTextDocument &document)
{
    const QFont plain = document.defaultFont();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (isFormatted(block.blockFormat()))
            return true;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (isFormatted(it.fragment().charFormat(), plain))
                return true;
        }
    }
    return false;
}

} // namespace editor
