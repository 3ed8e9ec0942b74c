#include "editor/DocumentSnapshot.h"

#include <QElapsedTimer>
#include <QTextCursor>
#include <QTextDocument>

namespace editor {

namespace {

// A format with its own data: a QTextFormat copied by value shares its data (and that data's
// lazily filled caches) with the document's, which another thread must not touch. The object
// index points into the source document and is left out; lists are copied on their own.
QTextFormat ownCopy(const QTextFormat &format)
{
    QTextFormat copy(format.type());
    const QMap<int, QVariant> properties = format.properties();
    for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
        if (it.key() != QTextFormat::ObjectIndex)
            copy.setProperty(it.key(), it.value());
    }
    return copy;
}

} // namespace

QString DocumentSnapshot::toHtml() const
{
    QTextDocument document;
    document.setUndoRedoEnabled(false);
    QFont font;
    if (!defaultFont.isEmpty() && font.fromString(defaultFont))
        document.setDefaultFont(font);
    QTextCursor cursor(&document);
    QList<QTextList *> made(lists.size(), nullptr);
    bool first = true;
    for (const Block &block : blocks) {
        const QTextBlockFormat blockFormat = formats.value(block.blockFormat).toBlockFormat();
        const QTextCharFormat charFormat = formats.value(block.charFormat).toCharFormat();
        if (first) {
            cursor.setBlockFormat(blockFormat);
            cursor.setBlockCharFormat(charFormat);
            first = false;
        } else {
            cursor.insertBlock(blockFormat, charFormat);
        }
        if (block.list >= 0 && block.list < lists.size()) {
            if (!made[block.list])
                made[block.list] = cursor.createList(lists[block.list]);
            else
                made[block.list]->add(cursor.block());
        }
        qsizetype at = 0;
        for (const Run &run : block.runs) {
            cursor.insertText(block.text.mid(at, run.length),
                              formats.value(run.format).toCharFormat());
            at += run.length;
        }
    }
    return document.toHtml();
}

SnapshotCopier::SnapshotCopier(const QTextDocument &document)
    : m_document(document)
{
    restart();
}

void SnapshotCopier::restart()
{
    m_snapshot = DocumentSnapshot();
    m_snapshot.defaultFont = m_document.defaultFont().toString();
    m_formatIndex.clear();
    m_listIndex.clear();
    m_block = m_document.begin();
    m_done = false;
}

int SnapshotCopier::formatIndex(int documentIndex, const QTextFormat &format)
{
    const auto found = m_formatIndex.constFind(documentIndex);
    if (found != m_formatIndex.cend())
        return *found;
    // Formats are few and shared by many runs: each is copied once.
    const int index = int(m_snapshot.formats.size());
    m_snapshot.formats.append(ownCopy(format));
    m_formatIndex.insert(documentIndex, index);
    return index;
}

void SnapshotCopier::copyBlock()
{
    DocumentSnapshot::Block copy;
    copy.text = m_block.text();
    copy.blockFormat = formatIndex(m_block.blockFormatIndex(), m_block.blockFormat());
    copy.charFormat = formatIndex(m_block.charFormatIndex(), m_block.charFormat());
    if (const QTextList *list = m_block.textList()) {
        auto found = m_listIndex.constFind(list);
        if (found == m_listIndex.cend()) {
            found = m_listIndex.insert(list, int(m_snapshot.lists.size()));
            m_snapshot.lists.append(ownCopy(list->format()).toListFormat());
        }
        copy.list = *found;
    }
    for (auto it = m_block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        copy.runs.append(
            { fragment.length(), formatIndex(fragment.charFormatIndex(), fragment.charFormat()) });
    }
    m_snapshot.blocks.append(std::move(copy));
    m_block = m_block.next();
}

bool SnapshotCopier::copySlice(std::chrono::microseconds budget)
{
    QElapsedTimer clock;
    clock.start();
    const qint64 limit = budget.count() * 1000;
    while (m_block.isValid()) {
        copyBlock();
        if (clock.nsecsElapsed() >= limit)
            break;
    }
    m_done = !m_block.isValid();
    return m_done;
}

void SnapshotCopier::copyRest()
{
    while (m_block.isValid())
        copyBlock();
    m_done = true;
}

DocumentSnapshot SnapshotCopier::take()
{
    DocumentSnapshot snapshot = std::move(m_snapshot);
    restart();
    return snapshot;
}

} // namespace editor
