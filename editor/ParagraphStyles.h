#pragma once

#include <QColor>
#include <QLatin1StringView>
#include <QTextFormat>

#include <span>

class QTextBlockFormat;
class QTextCharFormat;

namespace editor {

// The paragraph styles a sermon knows. A style is what a paragraph is (a heading of some level,
// or body text), kept in the paragraph's block format, plus the look its text takes when the
// style is given. The RTF writer's style sheet and the reader's recognition of other programs'
// styles both come from this one table, so a new style is one more row.
enum class ParagraphStyleId : int {
    Normal = 0,
    Heading1,
    Heading2,
    Heading3,
    // Notes for the preacher alone: shown tinted, left out of the pulpit view, of printing and
    // of the speaking time.
    StudyNote,
};

struct ParagraphStyle
{
    ParagraphStyleId id;
    // The style sheet's name: the one word processors use for their own built-in styles, so
    // that they take our headings for theirs.
    QLatin1StringView name;
    // QTextBlockFormat::headingLevel: 1 to 3 for headings, 0 for body text.
    int headingLevel = 0;
    // The look given with the style; 0 points: the document's own size.
    double points = 0;
    bool bold = false;
    bool italic = false;
    // The paragraph's background in the composition area (0: none), given with the style and
    // taken away with it.
    QRgb shade = 0;
};

// A block property naming a style that is not a heading (its ParagraphStyleId as an int);
// headings are known by their heading level alone.
inline constexpr int kParagraphStyleProperty = QTextFormat::UserProperty + 26;

// Every style, Normal first; the index of a style is its number in the RTF style sheet (\sN).
std::span<const ParagraphStyle> paragraphStyles();
const ParagraphStyle &paragraphStyle(ParagraphStyleId id);
// The style of a paragraph. A heading level beyond the table's (a "heading 5" read from
// another program) counts as the deepest heading style.
const ParagraphStyle &paragraphStyleOf(const QTextBlockFormat &format);
// The style a style sheet name stands for ("heading 2", any letter case), or null.
const ParagraphStyle *paragraphStyleNamed(QStringView name);
// The heading level of an RTF style sheet name: N for "heading N" (1 to 6), else 0.
int headingLevelOfStyleName(QStringView name);

// Makes `format` the paragraph format of `style`, keeping its alignment and everything else.
void setParagraphStyle(QTextBlockFormat &format, const ParagraphStyle &style);

} // namespace editor
