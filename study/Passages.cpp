#include "study/Passages.h"

#include "scripture/BibleText.h"
#include "scripture/ReferenceScanner.h"

namespace study {

std::optional<scripture::ScriptureReference> biblePassageAt(QStringView recordText, qsizetype start,
                                                            qsizetype end)
{
    const QList<scripture::VerseLine> lines = scripture::verseLines(recordText);
    if (start != end)
        return scripture::versesCovered(lines, std::min(start, end), std::max(start, end));
    for (const scripture::VerseLine &line : lines) {
        if (start >= line.start && start <= line.start + line.length)
            return scripture::ScriptureReference { line.id, line.id, false };
    }
    return std::nullopt;
}

std::optional<scripture::ScriptureReference> referenceAtCaret(QStringView line, qsizetype position)
{
    for (const scripture::FoundReference &found : scripture::findReferences(line)) {
        if (position >= found.start && position <= found.start + found.length)
            return found.reference;
    }
    return std::nullopt;
}

} // namespace study
