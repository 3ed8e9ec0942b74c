#pragma once

#include "searchall/SearchIndex.h"

#include <QWidget>

#include <functional>
#include <memory>

class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace app {

// Search All: one box and a list of results from every source at once, grouped by source
// with a count for each, updated as the user types. Enter or a double-click on a result
// asks for it to be shown in its panel. A child window of the main window, which owns it.
class frmSearchAll : public QWidget
{
    Q_OBJECT

public:
    // `compositionText` gives the sermon being written at the moment of each search.
    frmSearchAll(QWidget *owner, const searchall::SearchIndex::Paths &databases,
                 std::function<QString()> compositionText);
    ~frmSearchAll() override;

    QLineEdit *txtSearchFor = nullptr;
    QListWidget *lstResults = nullptr;

    // How many results of each source the list shows at most.
    static constexpr int kResultsPerSource = 50;

    void txtSearchFor_Change();
    void lstResults_Activated(QListWidgetItem *item);

    // A further source searched with the others: it gives its group for a query, with at
    // most the number of results asked for.
    using ExtraSource = std::function<searchall::Group(const searchall::SearchQuery &, int)>;
    void addSource(ExtraSource source) { m_extraSources.append(std::move(source)); }

    // The result an item of the list stands for, or nullptr for a group line.
    const searchall::Hit *hitOf(const QListWidgetItem *item) const;

Q_SIGNALS:
    void showHit(const searchall::Hit &hit);
    void insertHit(const searchall::Hit &hit);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void offerResultCommands(const QPoint &where);

    searchall::SearchIndex m_index;
    std::function<QString()> m_compositionText;
    QList<searchall::Hit> m_hits;
    QList<ExtraSource> m_extraSources;
};

} // namespace app
