#pragma once

#include "library/LibraryIndex.h"

#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QModelIndex;
class QProgressBar;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

namespace library {
class FolderIndexer;
class SermonTable;
} // namespace library
namespace platform {
struct Services;
}

namespace app {

// The Sermon Library: every sermon of the library folder in a table (title, main text, last
// preached, place, series, words) that a box filters by words or by passage. The index is
// brought up to date in the background while the window stays usable. A child window of the
// main window, which owns it and opens the sermons it asks for.
class frmSermonLibrary : public QWidget
{
    Q_OBJECT

public:
    frmSermonLibrary(QWidget *owner, platform::Services &services);
    ~frmSermonLibrary() override;

    QLineEdit *txtFindSermons = nullptr;
    QTableView *tblSermons = nullptr;
    QPushButton *cmdChangeFolder = nullptr;
    QPushButton *cmdOpen = nullptr;
    QLabel *lblFolder = nullptr;
    QProgressBar *prgIndexing = nullptr;
    QLabel *lblStatus = nullptr;

    // Shows the window over the library folder of the settings, brought up to date.
    void Form_Show();
    void txtFindSermons_Change();
    void cmdChangeFolder_Click();
    void cmdOpen_Click();
    void tblSermons_Activated(const QModelIndex &index);

    const QString &folder() const { return m_folder; }
    library::SermonTable &sermons() { return *m_table; }
    library::FolderIndexer *indexer() const { return m_indexer; }
    // Reads the rows again from the index and the history (after the details changed).
    void reload();

Q_SIGNALS:
    // The user chose a sermon to open: its full path.
    void openSermon(const QString &path);

private:
    void useFolder(const QString &folder);
    void indexUpdated(const library::LibraryIndex::Update &result);
    void showProgress(int done, int total);
    void showCount();

    platform::Services &m_services;
    QString m_folder;
    std::unique_ptr<library::LibraryIndex> m_index; // this thread's connection
    library::FolderIndexer *m_indexer = nullptr;
    library::SermonTable *m_table = nullptr;
    QSortFilterProxyModel *m_sorted = nullptr;
    QString m_toldProblem;
};

} // namespace app
