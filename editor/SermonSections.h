#pragma once

#include "editor/ParagraphStyles.h"
#include "editor/TextCounts.h"
#include "scripture/ScriptureReference.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <vector>

class QTextBlock;
class QTextDocument;

namespace editor {

// What the outline needs to know of one paragraph: its style (a heading level, or body
// text), its words and the Scripture references in it.
struct ParagraphFacts
{
    int headingLevel = 0;
    QString title; // a heading's text, its spaces simplified; empty for other paragraphs
    ParagraphStyleId style = ParagraphStyleId::Normal;
    TextCounts counts;
    QList<scripture::ScriptureReference> references;
};

ParagraphFacts factsOf(const QTextBlock &block);

// One point of the sermon: a heading and the paragraphs after it up to the next heading of
// the same or a higher level (a smaller number). Paragraphs are counted by their numbers in
// the document (QTextBlock::blockNumber).
struct Section
{
    int level = 0; // the heading's level, 1 the highest
    QString title; // the heading's text
    int heading = 0; // the heading paragraph
    int ownEnd = 0; // one past the section's own text: its first subsection or its end
    int end = 0; // one past the section with its subsections
    int parent = -1; // the enclosing section's index, -1 for a top-level one
    int depth = 0; // 0 for a top-level section, one more for each enclosing section
    TextCounts counts; // the whole section's, heading and subsections included
    // The references in the section's own text (a subsection lists its own), in order.
    QList<scripture::ScriptureReference> references;
};

// The sections of a document in document order (a tree walked depth first). Text before the
// first heading belongs to no section. `facts` has one entry per paragraph.
std::vector<Section> sectionsOf(const std::vector<ParagraphFacts> &facts);
std::vector<Section> sectionsOf(const QTextDocument &document);
// The same tree without counts or references: what a move needs, without reading the text.
std::vector<Section> headingsOf(const QTextDocument &document);

// The innermost section holding paragraph `paragraph`, or -1 when it lies before the first
// heading.
int sectionHolding(const std::vector<Section> &sections, int paragraph);

// Keeps the sections of a document up to date as it changes. Like DocumentCounter it keeps
// the facts of each paragraph and looks again only at the paragraphs an edit touched, so that
// an edit in a document of many megabytes costs little; the sections themselves are made
// from those facts when asked for after a change. Watches, never owns, the document.
class SermonSections : public QObject
{
    Q_OBJECT

public:
    explicit SermonSections(QTextDocument &document, QObject *parent = nullptr);

    const std::vector<Section> &sections() const;
    const std::vector<ParagraphFacts> &paragraphs() const { return m_paragraphs; }
    // The innermost section holding document position `position`, or -1.
    int sectionAt(int position) const;

Q_SIGNALS:
    // The document changed; sections() gives the new sections.
    void changed();

private:
    void contentsChanged(int position, int removed, int added);
    void refreshAll();

    QPointer<QTextDocument> m_document;
    std::vector<ParagraphFacts> m_paragraphs; // one per paragraph, in document order
    mutable std::vector<Section> m_sections;
    mutable bool m_stale = true;
};

} // namespace editor
