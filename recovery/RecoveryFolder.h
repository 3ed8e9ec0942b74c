#pragma once

#include "editor/Document.h"
#include "recovery/Clock.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

class QLockFile;

namespace recovery {

// What a recovery file holds: the document's file name (empty while untitled), the format its
// file is written in, and its content as rich text (HTML).
struct RecoveredSermon
{
    QString documentFile;
    QString html;
    editor::FileFormat format = editor::FileFormat::PlainText;
};

// A recovery file whose program is no longer running. Holds that file's lock until it is set
// aside, removed or let go, so that no other copy of the program offers it at the same time.
class LeftBehind
{
public:
    LeftBehind(QString path, QDateTime written, std::shared_ptr<QLockFile> lock);
    const QString &path() const { return m_path; }
    // When its program last wrote it.
    const QDateTime &written() const { return m_written; }

private:
    QString m_path;
    QDateTime m_written;
    std::shared_ptr<QLockFile> m_lock;
};

// The folder of recovery files: each running program writes its own file there and holds a
// lock on it (QLockFile) while it runs. A file left by a program that ended without removing
// it (a crash, a kill) can be taken up by the next program that starts, or set aside under a
// dated name for a week.
class RecoveryFolder
{
public:
    // `folder` is made when first written to. The program's own file is named uniquely and its
    // lock is taken at once.
    explicit RecoveryFolder(QString folder);
    // Lets the lock go; the file itself stays, unless removeOwn() ran (a normal end).
    ~RecoveryFolder();

    const QString &folder() const { return m_folder; }
    // What dates the set-aside files; the system clock unless a test sets another.
    void setClock(Clock clock) { m_clock = std::move(clock); }
    const QString &ownPath() const { return m_ownPath; }

    // Replaces the program's own recovery file at once as a whole (never half written).
    // Returns an empty string, or why it failed. Safe to call from a worker thread while the
    // program's thread does nothing else with this object.
    [[nodiscard]] QString writeOwn(const RecoveredSermon &sermon) const;
    void removeOwn() const;

    // Recovery files of programs that are no longer running, newest first, each locked for
    // this program.
    QList<LeftBehind> leftBehind() const;

    [[nodiscard]] static std::optional<RecoveredSermon> read(const QString &path);

    // Renames the file to a name dated by its crash in the same folder, where it stays for a
    // week from now, and lets its lock go. Returns the new path, or an empty string when it
    // could not be renamed.
    [[nodiscard]] QString setAside(const LeftBehind &sermon) const;
    // Removes the file and lets its lock go.
    void remove(const LeftBehind &sermon) const;

    // Removes the files set aside more than `days` ago.
    void removeSetAsideOlderThan(int days) const;

private:
    QString m_folder;
    QString m_ownPath;
    std::unique_ptr<QLockFile> m_ownLock;
    Clock m_clock = systemClock();
};

// The program's folder in the user's state folder (~/.local/state/Vesperline by default).
QString userStateFolder();
// The folder of recovery files in it (~/.local/state/Vesperline/recovery).
QString defaultRecoveryFolder();

} // namespace recovery
