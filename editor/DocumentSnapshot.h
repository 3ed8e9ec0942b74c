#pragma once

#include <QFont>
#include <QHash>
#include <QList>
#include <QString>
#include <QTextBlock>
#include <QTextFormat>
#include <QTextList>

#include <chrono>

class QTextDocument;

namespace editor {

// A copy of a text document's content that shares nothing with the document: each paragraph's
// text, its runs of formatted characters and the formats themselves (copied property by
// property, so no format data is shared between threads). Taken on the window's thread a
// slice at a time (SnapshotCopier); turned into HTML on any thread.
struct DocumentSnapshot
{
    struct Run
    {
        int length = 0;
        int format = 0; // index into `formats`
    };
    struct Block
    {
        QString text;
        int blockFormat = 0; // index into `formats`
        int charFormat = 0; // the paragraph's own character format (an empty one keeps it)
        int list = -1; // index into `lists`; -1 when the paragraph is no list item
        QList<Run> runs;
    };

    QString defaultFont; // QFont::toString
    QList<QTextFormat> formats;
    QList<QTextListFormat> lists;
    QList<Block> blocks;

    // The document built again from the copy, as rich text (QTextDocument::toHtml).
    QString toHtml() const;
};

// Copies a document into a DocumentSnapshot in slices, so that the thread that owns the
// document is never held for long, whatever its length. The document must not change between
// slices: whoever drives the copier starts it again (restart()) after an edit.
class SnapshotCopier
{
public:
    explicit SnapshotCopier(const QTextDocument &document);

    // Starts the copy again from the first paragraph.
    void restart();
    // Copies paragraphs until `budget` has passed (at least one paragraph); true once the
    // whole document is copied.
    [[nodiscard]] bool copySlice(std::chrono::microseconds budget);
    // Copies what is left at once.
    void copyRest();
    bool done() const { return m_done; }
    // Nothing copied yet.
    bool isEmpty() const { return m_snapshot.blocks.isEmpty(); }
    // What is copied so far (the whole copy once done()); the copier starts again afterwards.
    [[nodiscard]] DocumentSnapshot take();

private:
    int formatIndex(int documentIndex, const QTextFormat &format);
    void copyBlock();

    const QTextDocument &m_document;
    DocumentSnapshot m_snapshot;
    QHash<int, int> m_formatIndex; // the document's format index -> the copy's
    QHash<const QTextList *, int> m_listIndex;
    QTextBlock m_block; // the next paragraph to copy
    bool m_done = false;
};

} // namespace editor
