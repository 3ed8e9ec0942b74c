#include "recovery/SermonVersions.h"

#include "recovery/RecoveryFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTimeZone>

#include <algorithm>

namespace recovery {

namespace {

// Versions are named by the time they were saved, in UTC so that a change of clocks never
// gives two the same name: "2026-12-14_08-30-15-123Z.rtf".
const QString kNameFormat = QStringLiteral("yyyy-MM-dd_HH-mm-ss-zzz");
constexpr qsizetype kStampLength = 23; // the format's length

QDateTime savedTimeOf(const QString &fileName)
{
    if (fileName.size() <= kStampLength || fileName.at(kStampLength) != u'Z')
        return {};
    QDateTime time = QDateTime::fromString(fileName.left(kStampLength), kNameFormat);
    time.setTimeZone(QTimeZone::utc());
    return time;
}

QList<SermonVersion> versionsIn(const QString &versionFolder)
{
    QList<SermonVersion> found;
    const QFileInfoList files = QDir(versionFolder).entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo &file : files) {
        const QDateTime saved = savedTimeOf(file.fileName());
        if (saved.isValid())
            found.append({ file.absoluteFilePath(), saved.toLocalTime() });
    }
    std::stable_sort(
        found.begin(), found.end(),
        [](const SermonVersion &a, const SermonVersion &b) { return a.saved > b.saved; });
    return found;
}

bool sameBytes(const QString &a, const QString &b)
{
    if (QFileInfo(a).size() != QFileInfo(b).size())
        return false;
    QFile first(a);
    QFile second(b);
    if (!first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 kChunk = 1 << 20;
    while (!first.atEnd()) {
        if (first.read(kChunk) != second.read(kChunk))
            return false;
    }
    return true;
}

} // namespace

SermonVersions::SermonVersions(QString folder)
    : m_folder(std::move(folder))
{ }

QString SermonVersions::folderOf(const QString &sermonFile) const
{
    // The file's name keeps the folder recognisable; the hash of its whole path tells apart
    // sermons of the same name in different folders.
    const QString absolute = QFileInfo(sermonFile).absoluteFilePath();
    const QByteArray hash =
        QCryptographicHash::hash(absolute.toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    return QDir(m_folder).filePath(QFileInfo(sermonFile).fileName() + QLatin1Char('-')
                                   + QString::fromLatin1(hash));
}

QString SermonVersions::keep(const QString &sermonFile) const
{
    const QFileInfo file(sermonFile);
    if (!enabled() || !file.isFile())
        return {};
    const QString versionFolder = folderOf(sermonFile);
    const QList<SermonVersion> kept = versionsIn(versionFolder);
    if (!kept.isEmpty() && sameBytes(kept.first().path, sermonFile))
        return {};
    if (!QDir().mkpath(versionFolder))
        return QStringLiteral("The folder %1 cannot be made.").arg(versionFolder);

    const QString suffix = file.suffix().isEmpty() ? QString() : QLatin1Char('.') + file.suffix();
    const QString stamp = file.lastModified().toUTC().toString(kNameFormat) + QLatin1Char('Z');
    QString target = QDir(versionFolder).filePath(stamp + suffix);
    for (int n = 2; QFileInfo::exists(target); ++n)
        target =
            QDir(versionFolder).filePath(stamp + QLatin1Char('-') + QString::number(n) + suffix);
    // QFile::copy writes a temporary file and renames it; its length is checked as well, so a
    // copy cut short by a full disk is never taken for the version.
    QFile source(sermonFile);
    if (!source.copy(target))
        return source.errorString();
    if (QFileInfo(target).size() != file.size()) {
        QFile::remove(target);
        return QStringLiteral("The disk is full or the file is too large.");
    }
    prune(versionFolder);
    return {};
}

QList<SermonVersion> SermonVersions::versions(const QString &sermonFile) const
{
    if (!enabled())
        return {};
    return versionsIn(folderOf(sermonFile));
}

QList<bool> SermonVersions::toKeep(const QList<QDateTime> &saved, const QDateTime &now)
{
    const QDateTime everyVersion = now.addDays(-kEveryVersionDays);
    const QDateTime daily = now.addDays(-kDailyVersionDays);
    QList<bool> keep;
    QSet<QDate> days; // of the newer versions, newest first: the first met of a day is its last
    for (const QDateTime &time : saved) {
        const QDate day = time.toLocalTime().date();
        if (time >= everyVersion)
            keep.append(true);
        else
            keep.append(time >= daily && !days.contains(day));
        days.insert(day);
    }
    return keep;
}

void SermonVersions::prune(const QString &versionFolder) const
{
    const QList<SermonVersion> kept = versionsIn(versionFolder);
    QList<QDateTime> times;
    for (const SermonVersion &version : kept)
        times.append(version.saved);
    const QList<bool> keep = toKeep(times, m_clock());
    for (qsizetype i = 0; i < kept.size(); ++i) {
        if (!keep.at(i))
            QFile::remove(kept.at(i).path);
    }
    QDir().rmdir(versionFolder); // only when nothing is left in it
}

void SermonVersions::pruneAll() const
{
    if (!enabled())
        return;
    const QFileInfoList folders =
        QDir(m_folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &folder : folders)
        prune(folder.absoluteFilePath());
}

QString defaultVersionsFolder()
{
    return userStateFolder() + QStringLiteral("/versions");
}

} // namespace recovery
