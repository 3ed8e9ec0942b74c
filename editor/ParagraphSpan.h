#pragma once

#include <QTextBlock>

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

class QTextDocument;

namespace editor {

// The paragraphs one change of a document replaced, for bookkeeping that keeps one entry per
// paragraph: the document's paragraphs [first, last] now stand where the entries
// [first, oldLast] stood (oldLast is first - 1 when the change only added paragraphs).
struct ParagraphSpan
{
    QTextBlock first;
    int firstNumber = 0;
    int lastNumber = 0;
    int oldLast = 0;

    int count() const { return lastNumber - firstNumber + 1; }
    int oldCount() const { return oldLast - firstNumber + 1; }
};

// The span of QTextDocument::contentsChange(position, removed, added) for bookkeeping that
// held `oldCount` entries before it; nothing when the change is not one it can follow (start
// afresh then).
std::optional<ParagraphSpan> changedParagraphs(const QTextDocument &document, int oldCount,
                                               int position, int added);

// Puts the entries made for the span's paragraphs in place of the old ones; when the count
// stays the same (typing within paragraphs, or paragraphs changing places) nothing after the
// span moves.
template<typename Entry>
void replaceParagraphs(std::vector<Entry> &entries, const ParagraphSpan &span,
                       std::vector<Entry> &&fresh)
{
    const auto begin = entries.begin() + span.firstNumber;
    if (int(fresh.size()) == span.oldCount()) {
        std::move(fresh.begin(), fresh.end(), begin);
        return;
    }
    entries.erase(begin, begin + span.oldCount());
    entries.insert(entries.begin() + span.firstNumber, std::make_move_iterator(fresh.begin()),
                   std::make_move_iterator(fresh.end()));
}

} // namespace editor
