#include "editor/SermonSections.h"

#include "editor/ParagraphSpan.h"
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
                           .title = {},
                           .style = paragraphStyleOf(format).id,
                           // A study note is not preached: it counts for no words and no time.
                           .counts = isStudyNote(format) ? TextCounts {} : countText(text),
                           .references = {} };
    if (facts.headingLevel > 0)
        facts.title = text.simplified();
    // Most paragraphs hold no digit, and a reference always does: the scan is skipped.
    if (std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); })) {
        for (const scripture::FoundReference &found : scripture::findReferences(text))
            facts.references << found.reference;
    }
    return facts;
}

std::vector<Section> sectionsOf(const std::vector<ParagraphFacts> &facts)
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
            section.title = paragraph.title;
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
    return sectionsOf(facts);
}

std::vector<Section> headingsOf(const QTextDocument &document)
{
    std::vector<ParagraphFacts> facts(std::size_t(document.blockCount()));
    int n = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next(), ++n) {
        ParagraphFacts &paragraph = facts[std::size_t(n)];
        paragraph.headingLevel = block.blockFormat().headingLevel();
        if (paragraph.headingLevel > 0)
            paragraph.title = block.text().simplified();
    }
    return sectionsOf(facts);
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
        m_sections = sectionsOf(m_paragraphs);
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
    const std::optional<ParagraphSpan> span =
        changedParagraphs(*m_document, int(m_paragraphs.size()), position, added);
    if (!span) {
        refreshAll();
    } else {
        std::vector<ParagraphFacts> fresh;
        fresh.reserve(std::size_t(span->count()));
        for (QTextBlock block = span->first;
             block.isValid() && block.blockNumber() <= span->lastNumber; block = block.next())
            fresh.push_back(factsOf(block));
        replaceParagraphs(m_paragraphs, *span, std::move(fresh));
    }
    m_stale = true;
    Q_EMIT changed();
}

} // namespace editor
