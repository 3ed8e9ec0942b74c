#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

namespace editor {

// The document's file as it was when it was last opened or saved, to tell when another
// program (a sync service, another editor) has written it since: by its time and size first,
// then, when those moved, by its content, so that a file merely touched or written again with
// the same bytes does not count. Watches the file and says when it may have changed. Owned by
// the main window beside its document.
class DiskVersion final : public QObject
{
    Q_OBJECT

public:
    explicit DiskVersion(QObject *parent = nullptr);

    // Remembers the file at `path` as it is now and watches it.
    void remember(const QString &path);
    // Stops watching; nothing is remembered (an untitled document).
    void forget();
    const QString &path() const { return m_path; }

    // True when the file now holds other bytes than were remembered. A file that is gone
    // counts as unchanged: saving writes it again.
    bool changedSince() const;
    // As changedSince, but true only once for each version: a version the user was told about
    // is not reported again, until the file changes once more.
    bool isNewVersion();

Q_SIGNALS:
    // The file or its folder changed; changedSince() says whether its content did.
    void changedOnDisk();

private:
    struct Stamp
    {
        bool exists = false;
        QDateTime modified;
        qint64 size = -1;
        QByteArray hash;
    };
    static Stamp stampOf(const QString &path);
    static QByteArray hashOf(const QString &path);
    void rewatch();

    QString m_path;
    Stamp m_known;
    QByteArray m_reported; // hash of the last version isNewVersion() reported
    QFileSystemWatcher m_watcher;
    QTimer m_pause;
};

} // namespace editor
