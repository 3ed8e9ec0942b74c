#include "app/OutlinePane.h"

#include "editor/TextCounts.h"

#include <QDropEvent>
#include <QKeyEvent>
#include <QLocale>

namespace app {

namespace {

const QString kNoHeadings =
    QStringLiteral("No headings yet. Format > Heading 1 marks the sermon's points.");

// The tree's shape: each entry's depth, in order.
QList<int> shapeOf(const std::vector<editor::Section> &sections)
{
    QList<int> shape;
    shape.reserve(qsizetype(sections.size()));
    for (const editor::Section &section : sections)
        shape << section.depth;
    return shape;
}

} // namespace

QString sectionDetails(const editor::Section &section, int wordsPerMinute)
{
    QStringList references;
    for (const scripture::ScriptureReference &reference : section.references) {
        const QString text = scripture::formatReference(reference);
        if (!references.contains(text))
            references << text;
    }
    QStringList parts;
    if (!references.isEmpty())
        parts << references.join(QStringLiteral("; "));
    parts << QStringLiteral("%1 words").arg(QLocale().toString(section.counts.words));
    parts << QStringLiteral("%1 min").arg(
        editor::speakingMinutes(section.counts.words, wordsPerMinute));
    return parts.join(QStringLiteral(" · "));
}

OutlinePane::OutlinePane(QWidget *parent)
    : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("outline"));
    setAccessibleName(QStringLiteral("Outline"));
    setHeaderHidden(true);
    setColumnCount(1);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragDropMode(QAbstractItemView::InternalMove);
    setWordWrap(true);
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) {
        if (sectionOf(item) >= 0)
            Q_EMIT sectionChosen(sectionOf(item));
    });
    connect(this, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *item) {
        if (sectionOf(item) >= 0)
            Q_EMIT sectionChosen(sectionOf(item));
    });
}

int OutlinePane::sectionOf(const QTreeWidgetItem *item)
{
    if (item == nullptr)
        return -1;
    const QVariant section = item->data(0, kSectionRole);
    return section.isValid() ? section.toInt() : -1;
}

void OutlinePane::showSections(const std::vector<editor::Section> &sections, int wordsPerMinute)
{
    const QList<int> shape = shapeOf(sections);
    if (shape == m_shape && topLevelItemCount() > 0) {
        // A tree of the same shape (typing in a section or a heading, or sections of the same
        // shape changing places): only the entries' texts change, and an entry whose text
        // stays is not touched. A long sermon's tree is not made again.
        // The details line is written again only where its words or references changed.
        const bool sameRate = wordsPerMinute == m_wordsPerMinute;
        QTreeWidgetItemIterator it(this);
        for (; *it; ++it) {
            QTreeWidgetItem *item = *it;
            const int index = sectionOf(item);
            if (index < 0 || index >= int(sections.size()))
                continue;
            const editor::Section &section = sections[std::size_t(index)];
            const editor::Section &shown = m_shown[std::size_t(index)];
            if (!item->data(0, Qt::UserRole).toBool())
                item->setText(0, section.title);
            else if (!sameRate || section.counts.words != shown.counts.words
                     || section.references != shown.references)
                item->setText(0, sectionDetails(section, wordsPerMinute));
        }
        m_shown = sections;
        m_wordsPerMinute = wordsPerMinute;
        return;
    }
    m_shape = shape;
    m_shown = sections;
    m_wordsPerMinute = wordsPerMinute;
    m_marked = -1;
    clear();
    if (sections.empty()) {
        auto *note = new QTreeWidgetItem(this, { kNoHeadings });
        note->setFlags(Qt::ItemIsEnabled);
        return;
    }
    // The tree is made apart and given to the view in one step: an entry added to the shown
    // tree is announced to the view one at a time, which a long sermon's outline feels.
    std::vector<QTreeWidgetItem *> items;
    items.reserve(sections.size());
    QList<QTreeWidgetItem *> topLevel;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const editor::Section &section = sections[i];
        QTreeWidgetItem *item = new QTreeWidgetItem;
        if (section.parent < 0)
            topLevel << item;
        else
            items[std::size_t(section.parent)]->addChild(item);
        item->setText(0, section.title);
        item->setData(0, kSectionRole, int(i));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled
                       | Qt::ItemIsDropEnabled);
        QFont font = item->font(0);
        font.setBold(section.depth == 0);
        item->setFont(0, font);
        auto *details = new QTreeWidgetItem(item, { sectionDetails(section, wordsPerMinute) });
        details->setData(0, kSectionRole, int(i));
        details->setData(0, Qt::UserRole, true); // the details line, not a heading
        details->setFlags(Qt::ItemIsEnabled);
        details->setForeground(0, palette().color(QPalette::PlaceholderText));
        items.push_back(item);
    }
    addTopLevelItems(topLevel);
    expandAll();
}

void OutlinePane::markSection(int index)
{
    if (index == m_marked)
        return;
    m_marked = index;
    QTreeWidgetItemIterator it(this);
    for (; *it; ++it) {
        QTreeWidgetItem *item = *it;
        if (sectionOf(item) == index && !item->data(0, Qt::UserRole).toBool()) {
            const QSignalBlocker quiet(this);
            setCurrentItem(item);
            scrollToItem(item);
            return;
        }
    }
    const QSignalBlocker quiet(this);
    clearSelection();
}

void OutlinePane::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers moveKeys = Qt::AltModifier | Qt::ShiftModifier;
    if ((event->modifiers() & ~Qt::KeypadModifier) == moveKeys
        && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        const int index = sectionOf(currentItem());
        if (index >= 0)
            Q_EMIT moveRequested(index,
                                 event->key() == Qt::Key_Up ? editor::SectionMove::Up
                                                            : editor::SectionMove::Down);
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void OutlinePane::dropEvent(QDropEvent *event)
{
    // The tree is redrawn from the document after the move; Qt's own move of the items is
    // not wanted.
    const int index = sectionOf(currentItem());
    const int onto = sectionOf(itemAt(event->position().toPoint()));
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    if (index >= 0 && onto >= 0 && index != onto)
        Q_EMIT sectionDropped(index, onto);
}

} // namespace app
