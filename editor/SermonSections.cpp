#include "editor/SermonSections.h"

#include "editor/StudyNotes.h"

#include "scripture/ReferenceScanner.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace editor {

ParagraphFacts factsOf(const QTextBlock &block)
{
    const QString text = block.text();
    const QTextBlockFormat format = block.blockFormat();
    ParagraphFacts facts { .headingLevel = format.headingLevel(),
                           .style = paragraphStyleOf(format).id,
                           // A study note is not preached: it counts for no words and no time.
                           .counts = isStudyNote(format) ? TextCounts {} : countText(text),
                           .references = {} };
    // Most paragraphs hold no digit, and a reference always does: the scan is skipped.
    if (std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); })) {
        for (const scripture::FoundReference &found : scripture::findReferences(text))
            facts.references << found.reference;
    }
    return facts;
}

std::vector<Section> sectionsOf(const std::vector<ParagraphFacts> &facts,
                                const QTextDocument &document)
{
    std::vector<Section> sections;
    std::vector<int> open; // the sections enclosing the paragraph, innermost last
    const int count = int(facts.size());
    auto close = [&](int index, int end) {
        Section &section = sections[std::size_t(index)];
        section.end = end;
        if (section.ownEnd < 0)
            section.ownEnd = end;
    };
    for (int n = 0; n < count; ++n) {
        const ParagraphFacts &paragraph = facts[std::size_t(n)];
        if (paragraph.headingLevel > 0) {
            while (!open.empty()
                   && sections[std::size_t(open.back())].level >= paragraph.headingLevel) {
                close(open.back(), n);
                open.pop_back();
            }
            if (!open.empty() && sections[std::size_t(open.back())].ownEnd < 0)
                sections[std::size_t(open.back())].ownEnd = n;
            Section section;
            section.level = paragraph.headingLevel;
            section.heading = n;
            section.ownEnd = -1;
            section.parent = open.empty() ? -1 : open.back();
            section.depth = int(open.size());
            section.title = document.findBlockByNumber(n).text().simplified();
            open.push_back(int(sections.size()));
            sections.push_back(std::move(section));
        }
        for (const int index : open)
            sections[std::size_t(index)].counts += paragraph.counts;
        if (!open.empty())
            sections[std::size_t(open.back())].references += paragraph.references;
    }
    for (const int index : open)
        close(index, count);
    return sections;
}

std::vector<Section> sectionsOf(const QTextDocument &document)
{
    std::vector<ParagraphFacts> facts;
    facts.reserve(std::size_t(document.blockCount()));
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        facts.push_back(factsOf(block));
    return sectionsOf(facts, document);
}

std::vector<Section> headingsOf(const QTextDocument &document)
{
    std::vector<ParagraphFacts> facts(std::size_t(document.blockCount()));
    int n = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next(), ++n)
        facts[std::size_t(n)].headingLevel = block.blockFormat().headingLevel();
    return sectionsOf(facts, document);
}

int sectionHolding(const std::vector<Section> &sections, int paragraph)
{
    // The last section starting at or before the paragraph that still holds it; sections are
    // in document order, so the innermost one is the last that does.
    int holding = -1;
    for (int i = 0; i < int(sections.size()); ++i) {
        const Section &section = sections[std::size_t(i)];
        if (section.heading > paragraph)
            break;
        if (paragraph < section.end)
            holding = i;
    }
    return holding;
}

SermonSections::SermonSections(QTextDocument &document, QObject *parent)
    : QObject(parent)
    , m_document(&document)
{
    // A document reports what changed only once it has a layout (a view's always has one).
    document.documentLayout();
    connect(&document, &QTextDocument::contentsChange, this, &SermonSections::contentsChanged);
    refreshAll();
}

const std::vector<Section> &SermonSections::sections() const
{
    if (m_stale && m_document) {
        m_sections = sectionsOf(m_paragraphs, *m_document);
        m_stale = false;
    }
    return m_sections;
}

int SermonSections::sectionAt(int position) const
{
    if (!m_document)
        return -1;
    const QTextBlock block = m_document->findBlock(position);
    return sectionHolding(sections(),
                          block.isValid() ? block.blockNumber() : m_document->blockCount() - 1);
}

void SermonSections::refreshAll()
{
    m_paragraphs.clear();
    m_paragraphs.reserve(std::size_t(m_document->blockCount()));
    for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next())
        m_paragraphs.push_back(factsOf(block));
    m_stale = true;
}

void SermonSections::contentsChanged(int position, int /*removed*/, int added)
{
    const QTextDocument &document = *m_document;
    const int blockCount = document.blockCount();
    const auto oldCount = qsizetype(m_paragraphs.size());
    // As in DocumentCounter: the paragraphs from the one holding `position` to the one
    // holding the end of the new text replace as many old ones as the document now has fewer
    // or more in all.
    QTextBlock first = document.findBlock(position);
    if (!first.isValid())
        first = document.lastBlock();
    QTextBlock last = document.findBlock(position + added);
    if (!last.isValid())
        last = document.lastBlock();
    const int firstNumber = first.blockNumber();
    const int lastNumber = std::max(firstNumber, last.blockNumber());
    const qsizetype oldLast = lastNumber + (oldCount - blockCount);
    if (firstNumber > oldCount || oldLast < firstNumber - 1 || oldLast >= oldCount) {
        refreshAll();
    } else {
        std::vector<ParagraphFacts> fresh;
        fresh.reserve(std::size_t(lastNumber - firstNumber + 1));
        for (QTextBlock block = first; block.isValid() && block.blockNumber() <= lastNumber;
             block = block.next())
            fresh.push_back(factsOf(block));
        const auto begin = m_paragraphs.begin() + firstNumber;
        if (qsizetype(fresh.size()) == oldLast - firstNumber + 1) {
            // Typing within paragraphs: nothing after them moves.
            std::move(fresh.begin(), fresh.end(), begin);
        } else {
            m_paragraphs.erase(begin, m_paragraphs.begin() + oldLast + 1);
            m_paragraphs.insert(m_paragraphs.begin() + firstNumber,
                                std::make_move_iterator(fresh.begin()),
                                std::make_move_iterator(fresh.end()));
        }
    }
    m_stale = true;
    Q_EMIT changed();
}

} // namespace editor
