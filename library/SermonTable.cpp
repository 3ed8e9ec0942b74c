#include "library/SermonTable.h"

#include <QFileInfo>
#include <QLocale>

namespace library {

SermonRow sermonRow(const IndexedSermon &sermon, const SermonRecord *record)
{
    SermonRow row;
    row.path = sermon.path;
    row.title = record && !record->title.isEmpty() ? record->title : sermon.title;
    row.mainText = record && !record->mainText.isEmpty() ? record->mainText : sermon.mainText;
    row.series = record ? record->series : QString();
    row.words = sermon.words;
    row.problem = sermon.problem;
    if (row.title.isEmpty())
        row.title = QFileInfo(sermon.path).completeBaseName();
    if (record) {
        for (const Occasion &occasion : record->preached) {
            if (!row.lastPreached.isValid() || occasion.date > row.lastPreached) {
                row.lastPreached = occasion.date;
                row.place = occasion.place;
            }
        }
    }
    return row;
}

QList<SermonRow> sermonRows(const QList<IndexedSermon> &sermons, const LibraryHistory &history)
{
    QHash<QString, const SermonRecord *> records;
    for (const SermonRecord &record : history.records())
        records.insert(record.path, &record);
    QList<SermonRow> rows;
    rows.reserve(sermons.size());
    for (const IndexedSermon &sermon : sermons)
        rows.append(sermonRow(sermon, records.value(sermon.path)));
    return rows;
}

void SermonTable::setRows(QList<SermonRow> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    refilter();
    endResetModel();
}

void SermonTable::setFilter(std::optional<QSet<QString>> paths)
{
    beginResetModel();
    m_filter = std::move(paths);
    refilter();
    endResetModel();
}

void SermonTable::refilter()
{
    m_shown.clear();
    for (int i = 0; i < m_rows.size(); ++i)
        if (!m_filter || m_filter->contains(m_rows.at(i).path))
            m_shown.append(i);
}

const SermonRow *SermonTable::rowAt(int row) const
{
    return row >= 0 && row < m_shown.size() ? &m_rows.at(m_shown.at(row)) : nullptr;
}

int SermonTable::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_shown.size());
}

int SermonTable::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SermonTable::data(const QModelIndex &index, int role) const
{
    const SermonRow *row = rowAt(index.row());
    if (!row)
        return {};
    if (role == Qt::ToolTipRole)
        return row->problem.isEmpty()
            ? row->path
            : QStringLiteral("%1 cannot be read: %2").arg(row->path, row->problem);
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    const bool sorting = role == Qt::EditRole;
    switch (index.column()) {
    case Title:
        if (!row->problem.isEmpty() && !sorting)
            return QStringLiteral("%1 (cannot be read: %2)")
                .arg(QFileInfo(row->path).fileName(), row->problem);
        return sorting ? row->title.toCaseFolded() : row->title;
    case MainText:
        if (sorting) {
            // In Bible order, not in the order of the alphabet.
            const auto passage = readPassage(row->mainText);
            return passage && !passage->isEmpty() ? passage->constFirst().first : INT_MAX;
        }
        return row->mainText;
    case LastPreached:
        if (sorting)
            return row->lastPreached;
        return row->lastPreached.isValid()
            ? QLocale(QLocale::English).toString(row->lastPreached, QStringLiteral("d MMM yyyy"))
            : QString();
    case Place:
        return sorting ? row->place.toCaseFolded() : row->place;
    case Series:
        return sorting ? row->series.toCaseFolded() : row->series;
    case Words:
        return sorting ? QVariant(row->words)
                       : QVariant(QLocale(QLocale::English).toString(row->words));
    default:
        return {};
    }
}

QVariant SermonTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Title:
        return QStringLiteral("Title");
    case MainText:
        return QStringLiteral("Main text");
    case LastPreached:
        return QStringLiteral("Last preached");
    case Place:
        return QStringLiteral("Place");
    case Series:
        return QStringLiteral("Series");
    case Words:
        return QStringLiteral("Words");
    default:
        return {};
    }
}

} // namespace library
