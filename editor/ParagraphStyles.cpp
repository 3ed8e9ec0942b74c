#include "editor/ParagraphStyles.h"

#include <QTextBlockFormat>

#include <algorithm>
#include <array>

namespace editor {

namespace {

using namespace Qt::StringLiterals;

// Larger and bold, as word processors draw their own headings; the sizes go down in steps a
// reader sees from the pulpit.
constexpr std::array kStyles {
    ParagraphStyle { .id = ParagraphStyleId::Normal, .name = "Normal"_L1 },
    ParagraphStyle { .id = ParagraphStyleId::Heading1,
                     .name = "heading 1"_L1,
                     .headingLevel = 1,
                     .points = 16,
                     .bold = true },
    ParagraphStyle { .id = ParagraphStyleId::Heading2,
                     .name = "heading 2"_L1,
                     .headingLevel = 2,
                     .points = 13,
                     .bold = true },
    ParagraphStyle { .id = ParagraphStyleId::Heading3,
                     .name = "heading 3"_L1,
                     .headingLevel = 3,
                     .points = 11,
                     .bold = true },
    ParagraphStyle {
        .id = ParagraphStyleId::StudyNote, .name = "Study Note"_L1, .shade = 0xffe3f1dc },
};

} // namespace

std::span<const ParagraphStyle> paragraphStyles()
{
    return kStyles;
}

const ParagraphStyle &paragraphStyle(ParagraphStyleId id)
{
    for (const ParagraphStyle &style : kStyles) {
        if (style.id == id)
            return style;
    }
    return kStyles.front();
}

const ParagraphStyle &paragraphStyleOf(const QTextBlockFormat &format)
{
    if (const int level = format.headingLevel(); level > 0) {
        const ParagraphStyle *deepest = &kStyles.front();
        for (const ParagraphStyle &style : kStyles) {
            if (style.headingLevel == level)
                return style;
            if (style.headingLevel > deepest->headingLevel)
                deepest = &style;
        }
        return *deepest;
    }
    if (format.hasProperty(kParagraphStyleProperty))
        return paragraphStyle(ParagraphStyleId(format.intProperty(kParagraphStyleProperty)));
    return kStyles.front();
}

const ParagraphStyle *paragraphStyleNamed(QStringView name)
{
    const QStringView trimmed = name.trimmed();
    const auto found = std::find_if(kStyles.begin(), kStyles.end(), [&](const ParagraphStyle &s) {
        return trimmed.compare(s.name, Qt::CaseInsensitive) == 0;
    });
    return found == kStyles.end() ? nullptr : &*found;
}

int headingLevelOfStyleName(QStringView name)
{
    const QStringView trimmed = name.trimmed();
    const auto prefix = "heading "_L1;
    if (trimmed.size() != prefix.size() + 1 || !trimmed.startsWith(prefix, Qt::CaseInsensitive))
        return 0;
    const QChar digit = trimmed.back();
    return digit >= u'1' && digit <= u'6' ? digit.unicode() - u'0' : 0;
}

void setParagraphStyle(QTextBlockFormat &format, const ParagraphStyle &style)
{
    // The shade of the style it had goes with it; a background of any other kind stays.
    const ParagraphStyle &former = paragraphStyleOf(format);
    if (former.shade != 0 && format.background().color().rgba() == former.shade)
        format.clearBackground();
    if (style.shade != 0)
        format.setBackground(QColor::fromRgba(style.shade));
    // Body text carries no heading level at all, so its format is that of any paragraph.
    if (style.headingLevel > 0)
        format.setHeadingLevel(style.headingLevel);
    else
        format.clearProperty(QTextFormat::HeadingLevel);
    if (style.headingLevel > 0 || style.id == ParagraphStyleId::Normal)
        format.clearProperty(kParagraphStyleProperty);
    else
        format.setProperty(kParagraphStyleProperty, int(style.id));
}

} // namespace editor
