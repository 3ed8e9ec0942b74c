#include "editor/DocumentCounter.h"

#include "editor/ParagraphSpan.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace editor {

namespace {

TextCounts countBlock(const QTextBlock &block)
{
    return countText(block.text());
}

} // namespace

DocumentCounter::DocumentCounter(QTextDocument &document, QObject *parent)
    : QObject(parent)
    , m_document(&document)
{
    // A document reports what changed only once it has a layout (a view's always has one).
    document.documentLayout();
    connect(&document, &QTextDocument::contentsChange, this, &DocumentCounter::contentsChanged);
    recountAll();
}

void DocumentCounter::recountAll()
{
    m_blocks.clear();
    m_total = {};
    for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next()) {
        m_blocks.push_back(countBlock(block));
        m_total += m_blocks.back();
    }
}

void DocumentCounter::contentsChanged(int position, int /*removed*/, int added)
{
    const std::optional<ParagraphSpan> span =
        changedParagraphs(*m_document, int(m_blocks.size()), position, added);
    if (!span) {
        recountAll(); // not a change this bookkeeping can follow; start afresh
        Q_EMIT changed();
        return;
    }
    for (int i = span->firstNumber; i <= span->oldLast; ++i) {
        m_total.words -= m_blocks[std::size_t(i)].words;
        m_total.characters -= m_blocks[std::size_t(i)].characters;
    }
    std::vector<TextCounts> fresh;
    fresh.reserve(std::size_t(span->count()));
    for (QTextBlock block = span->first; block.isValid() && block.blockNumber() <= span->lastNumber;
         block = block.next()) {
        fresh.push_back(countBlock(block));
        m_total += fresh.back();
    }
    replaceParagraphs(m_blocks, *span, std::move(fresh));
    Q_EMIT changed();
}

TextCounts DocumentCounter::countsOf(const QTextCursor &selection) const
{
    if (!selection.hasSelection() || !m_document)
        return {};
    const QTextDocument &document = *m_document;
    const int start = selection.selectionStart();
    const int end = selection.selectionEnd();
    const QTextBlock first = document.findBlock(start);
    const QTextBlock last = document.findBlock(end);
    if (first == last)
        return countText(QStringView(first.text()).mid(start - first.position(), end - start));
    TextCounts counts = countText(QStringView(first.text()).mid(start - first.position()));
    for (int n = first.blockNumber() + 1; n < last.blockNumber(); ++n)
        counts += m_blocks[std::size_t(n)];
    counts += countText(QStringView(last.text()).left(end - last.position()));
    return counts;
}

} // namespace editor
