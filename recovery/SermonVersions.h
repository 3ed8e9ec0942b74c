#pragma once

#include "recovery/Clock.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace recovery {

// One kept version of a sermon file: its copy, and when that content was saved.
struct SermonVersion
{
    QString path;
    QDateTime saved;
};

// The versions of saved sermons, kept in the user's state folder beside the recovery files:
// one folder per sermon file, each version a byte-for-byte copy of the file as it was before
// a save replaced it, named by the time it had been saved. Every version of the last week
// stays, then the last one of each day until it is sixty days old. Qt Core only.
class SermonVersions
{
public:
    static constexpr int kEveryVersionDays = 7;
    static constexpr int kDailyVersionDays = 60;

    // `folder` is made when a version is first kept; an empty folder keeps none.
    explicit SermonVersions(QString folder);

    bool enabled() const { return !m_folder.isEmpty(); }
    const QString &folder() const { return m_folder; }
    void setClock(Clock clock) { m_clock = std::move(clock); }

    // Keeps the file at `sermonFile` as it is now, before a save replaces it, and lets the
    // versions of that sermon that are past keeping go. Nothing to keep when the file does not
    // exist yet or its newest version holds the same bytes. Returns an empty string, or why the
    // version could not be kept.
    [[nodiscard]] QString keep(const QString &sermonFile) const;

    // The versions of the sermon file, newest first.
    QList<SermonVersion> versions(const QString &sermonFile) const;

    // The folder of the sermon's versions.
    QString folderOf(const QString &sermonFile) const;

    // Lets go the versions past keeping, of every sermon.
    void pruneAll() const;

    // Of versions saved at `saved` (newest first), which to keep at `now`.
    static QList<bool> toKeep(const QList<QDateTime> &saved, const QDateTime &now);

private:
    void prune(const QString &versionFolder) const;

    QString m_folder;
    Clock m_clock = systemClock();
};

// The folder of versions in the user's state folder, beside the recovery files
// (~/.local/state/Vesperline/versions).
QString defaultVersionsFolder();

} // namespace recovery
