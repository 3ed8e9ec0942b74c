#pragma once

#include "library/LibraryIndex.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <atomic>
#include <memory>

class QFileSystemWatcher;
class QThread;

namespace library {

// Keeps the index of a library folder up to date without holding up the window: each update
// runs on a worker thread with a connection of its own, and the folder is watched so that
// what a sync service or another program changes is indexed shortly after. Owned by the
// window that shows the library; stops its worker when it goes.
class FolderIndexer final : public QObject
{
    Q_OBJECT

public:
    FolderIndexer(QString folder, QString indexPath, QObject *parent = nullptr);
    ~FolderIndexer() override;

    const QString &folder() const { return m_folder; }

    // Starts an update; while one runs, another follows it once it ends.
    void update();
    bool isUpdating() const { return m_worker != nullptr; }
    // Watches the folder and its subfolders; a change starts an update after a short pause,
    // so that a sync service's burst of files is read in one go.
    void watch();

Q_SIGNALS:
    void progress(int done, int total);
    void updated(const library::LibraryIndex::Update &result);

private:
    void startWorker();
    void workerDone(const LibraryIndex::Update &result);
    void watchFolders();

    QString m_folder;
    QString m_indexPath;
    QThread *m_worker = nullptr;
    std::shared_ptr<std::atomic_bool> m_stop;
    bool m_again = false;
    QFileSystemWatcher *m_watcher = nullptr;
    QTimer m_pause;
};

} // namespace library
