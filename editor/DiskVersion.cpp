#include "editor/DiskVersion.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace editor {

namespace {

// A sync service or an editor writes a file in several steps (a temporary file, a rename):
// the change is looked at once they are done.
constexpr int kSettleMilliseconds = 300;

} // namespace

DiskVersion::DiskVersion(QObject *parent)
    : QObject(parent)
{
    m_pause.setSingleShot(true);
    m_pause.setInterval(kSettleMilliseconds);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, [this] {
        rewatch();
        m_pause.start();
    });
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] {
        rewatch();
        m_pause.start();
    });
    connect(&m_pause, &QTimer::timeout, this, &DiskVersion::changedOnDisk);
}

DiskVersion::Stamp DiskVersion::stampOf(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return {};
    return { true, info.lastModified(), info.size(), hashOf(path) };
}

QByteArray DiskVersion::hashOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result();
}

void DiskVersion::remember(const QString &path)
{
    forget();
    m_path = path;
    m_known = stampOf(path);
    m_reported = m_known.hash;
    rewatch();
}

void DiskVersion::forget()
{
    if (!m_watcher.files().isEmpty())
        m_watcher.removePaths(m_watcher.files());
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
    m_path.clear();
    m_known = {};
    m_reported.clear();
    m_pause.stop();
}

void DiskVersion::rewatch()
{
    if (m_path.isEmpty())
        return;
    // A file replaced by a rename is a new file: the watch on the old one ended with it.
    if (!m_watcher.files().contains(m_path) && QFileInfo::exists(m_path))
        static_cast<void>(m_watcher.addPath(m_path));
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!m_watcher.directories().contains(folder))
        static_cast<void>(m_watcher.addPath(folder));
}

bool DiskVersion::changedSince() const
{
    if (m_path.isEmpty())
        return false;
    const QFileInfo info(m_path);
    if (!info.isFile())
        return false;
    if (m_known.exists && info.lastModified() == m_known.modified && info.size() == m_known.size)
        return false;
    return hashOf(m_path) != m_known.hash;
}

bool DiskVersion::isNewVersion()
{
    if (!changedSince())
        return false;
    const QByteArray now = hashOf(m_path);
    if (now == m_reported)
        return false;
    m_reported = now;
    return true;
}

} // namespace editor
