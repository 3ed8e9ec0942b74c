#pragma once

#include "library/LibraryHistory.h"
#include "library/LibraryIndex.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace library {

// One sermon of the library with what the user told about it put over what its file says.
struct SermonRow
{
    QString path;
    QString title;
    QString mainText;
    QString series;
    QDate lastPreached; // invalid when never
    QString place; // where it was last preached
    qint64 words = 0;
    QString problem; // why the file could not be read
};

// The sermons the index knows, with the details of the history.
QList<SermonRow> sermonRows(const QList<IndexedSermon> &sermons, const LibraryHistory &history);
SermonRow sermonRow(const IndexedSermon &sermon, const SermonRecord *record);

// The sermons of a library as a table: title, main text, last preached, place, series, words.
// Sorting is left to a QSortFilterProxyModel, which sorts dates and numbers by their value
// (Qt::EditRole). Qt Core only.
class SermonTable final : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Title, MainText, LastPreached, Place, Series, Words, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void setRows(QList<SermonRow> rows);
    // Shows only the sermons of `paths`; nullopt shows them all.
    void setFilter(std::optional<QSet<QString>> paths);

    const SermonRow *rowAt(int row) const;
    const QList<SermonRow> &allRows() const { return m_rows; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void refilter();

    QList<SermonRow> m_rows;
    std::optional<QSet<QString>> m_filter;
    QList<int> m_shown; // indexes into m_rows
};

} // namespace library
