#include "library/FolderIndexer.h"

#include <QDirIterator>
#include <QFileSystemWatcher>
#include <QThread>

namespace library {

namespace {

// How long the folder must be quiet before a change is indexed.
constexpr int kQuietMilliseconds = 700;

} // namespace

FolderIndexer::FolderIndexer(QString folder, QString indexPath, QObject *parent)
    : QObject(parent)
    , m_folder(std::move(folder))
    , m_indexPath(std::move(indexPath))
{
    m_pause.setSingleShot(true);
    m_pause.setInterval(kQuietMilliseconds);
    connect(&m_pause, &QTimer::timeout, this, &FolderIndexer::update);
}

FolderIndexer::~FolderIndexer()
{
    if (m_worker) {
        m_stop->store(true);
        m_worker->wait();
        delete m_worker;
    }
}

void FolderIndexer::update()
{
    if (m_worker) {
        m_again = true;
        return;
    }
    startWorker();
}

void FolderIndexer::startWorker()
{
    m_stop = std::make_shared<std::atomic_bool>(false);
    const QString folder = m_folder;
    const QString indexPath = m_indexPath;
    const std::shared_ptr<std::atomic_bool> stop = m_stop;
    // What the worker tells the window is queued to this object's thread, and dropped when the
    // object is gone; the destructor waits for the worker, so `this` outlives it.
    m_worker = QThread::create([folder, indexPath, stop, this] {
        LibraryIndex index(indexPath);
        int shown = -1;
        const LibraryIndex::Update result = index.update(
            folder,
            [&](int done, int total) {
                // Enough to move a progress bar; not one event per file of a large library.
                if (done != total && done - shown < std::max(1, total / 200))
                    return;
                shown = done;
                QMetaObject::invokeMethod(
                    this, [this, done, total] { Q_EMIT progress(done, total); },
                    Qt::QueuedConnection);
            },
            stop.get());
        QMetaObject::invokeMethod(
            this, [this, result] { workerDone(result); }, Qt::QueuedConnection);
    });
    m_worker->start(QThread::LowPriority);
}

void FolderIndexer::workerDone(const LibraryIndex::Update &result)
{
    m_worker->wait();
    delete m_worker;
    m_worker = nullptr;
    if (m_watcher)
        watchFolders(); // new subfolders
    Q_EMIT updated(result);
    if (m_again) {
        m_again = false;
        startWorker();
    }
}

void FolderIndexer::watch()
{
    if (m_watcher)
        return;
    m_watcher = new QFileSystemWatcher(this);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, &m_pause,
            qOverload<>(&QTimer::start));
    watchFolders();
}

void FolderIndexer::watchFolders()
{
    QStringList folders { m_folder };
    QDirIterator it(m_folder, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        folders.append(it.next());
    const QStringList watched = m_watcher->directories();
    QStringList added;
    for (const QString &folder : std::as_const(folders))
        if (!watched.contains(folder))
            added.append(folder);
    if (!added.isEmpty())
        static_cast<void>(m_watcher->addPaths(added));
}

} // namespace library
