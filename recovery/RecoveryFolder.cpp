#include "recovery/RecoveryFolder.h"

#include "editor/WholeFileWrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QUrl>

#include <atomic>

namespace recovery {

namespace {

const QString kOwnPrefix = QStringLiteral("sermon-");
const QString kSetAsidePrefix = QStringLiteral("set-aside-");
const QString kSuffix = QStringLiteral(".recovery");
// Version 1 held the file name and the HTML; version 2 adds the file's format after the name.
// Both are read, so a sermon left by an older program is still offered.
const QByteArray kMagic1 = "Vesperline recovery 1\n";
const QByteArray kMagic = "Vesperline recovery 2\n";
const QByteArray kRichText = "rich-text";
const QByteArray kPlainText = "plain-text";

QString lockPath(const QString &path)
{
    return path + QStringLiteral(".lock");
}

// A lock whose owner is alive is never taken over, however old it is: the program holds it for
// as long as it runs. One whose owner has died is taken at once.
std::unique_ptr<QLockFile> makeLock(const QString &path)
{
    auto lock = std::make_unique<QLockFile>(lockPath(path));
    lock->setStaleLockTime(0);
    return lock;
}

} // namespace

LeftBehind::LeftBehind(QString path, QDateTime written, std::shared_ptr<QLockFile> lock)
    : m_path(std::move(path))
    , m_written(std::move(written))
    , m_lock(std::move(lock))
{ }

RecoveryFolder::RecoveryFolder(QString folder)
    : m_folder(std::move(folder))
{
    QDir().mkpath(m_folder);
    // The time, the process and a count of the folders this process has made: two made in
    // the same millisecond must not share a file.
    static std::atomic<int> made { 0 };
    const QString name = kOwnPrefix
        + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmsszzz"))
        + QLatin1Char('-') + QString::number(QCoreApplication::applicationPid()) + QLatin1Char('-')
        + QString::number(++made) + kSuffix;
    m_ownPath = QDir(m_folder).filePath(name);
    m_ownLock = makeLock(m_ownPath);
    // The name is unique to this program, so the lock is free; without it (a folder that
    // cannot be written) the recovery file cannot be written either and nothing is lost.
    (void)m_ownLock->tryLock(0);
}

RecoveryFolder::~RecoveryFolder() = default;

QString RecoveryFolder::writeOwn(const RecoveredSermon &sermon) const
{
    // Every write checked: a full disk must not leave a truncated copy in place of a whole one.
    return editor::writeWholeFile(
        m_ownPath,
        { kMagic, QUrl::toPercentEncoding(sermon.documentFile), "\n",
          sermon.format == editor::FileFormat::RichText ? kRichText : kPlainText, "\n",
          sermon.html.toUtf8() });
}

void RecoveryFolder::removeOwn() const
{
    QFile::remove(m_ownPath);
}

QList<LeftBehind> RecoveryFolder::leftBehind() const
{
    QList<LeftBehind> found;
    const QDir dir(m_folder);
    const QFileInfoList files =
        dir.entryInfoList({ kOwnPrefix + QLatin1Char('*') + kSuffix }, QDir::Files, QDir::Time);
    for (const QFileInfo &file : files) {
        if (file.absoluteFilePath() == QFileInfo(m_ownPath).absoluteFilePath())
            continue;
        std::shared_ptr<QLockFile> lock = makeLock(file.absoluteFilePath());
        // Taken only when its program no longer runs.
        if (!lock->tryLock(0))
            continue;
        found.append(LeftBehind(file.absoluteFilePath(), file.lastModified(), std::move(lock)));
    }
    return found; // QDir::Time sorts newest first
}

std::optional<RecoveredSermon> RecoveryFolder::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    const bool first = bytes.startsWith(kMagic1);
    if (!first && !bytes.startsWith(kMagic))
        return std::nullopt;
    const qsizetype nameEnd = bytes.indexOf('\n', kMagic.size());
    if (nameEnd < 0)
        return std::nullopt;
    RecoveredSermon sermon;
    sermon.documentFile =
        QUrl::fromPercentEncoding(bytes.mid(kMagic.size(), nameEnd - kMagic.size()));
    qsizetype htmlStart = nameEnd + 1;
    if (!first) {
        const qsizetype formatEnd = bytes.indexOf('\n', htmlStart);
        if (formatEnd < 0)
            return std::nullopt;
        if (bytes.sliced(htmlStart, formatEnd - htmlStart) == kRichText)
            sermon.format = editor::FileFormat::RichText;
        htmlStart = formatEnd + 1;
    }
    sermon.html = QString::fromUtf8(bytes.constData() + htmlStart, bytes.size() - htmlStart);
    return sermon;
}

QString RecoveryFolder::setAside(const LeftBehind &sermon) const
{
    const QString stamp = sermon.written().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
    const QDir dir(m_folder);
    QString target = dir.filePath(kSetAsidePrefix + stamp + kSuffix);
    for (int n = 2; QFileInfo::exists(target); ++n)
        target =
            dir.filePath(kSetAsidePrefix + stamp + QLatin1Char('-') + QString::number(n) + kSuffix);
    if (!QFile::rename(sermon.path(), target))
        return {};
    // The week is counted from now: a rename keeps the time of the crash, which may be long ago.
    QFile file(target);
    if (file.open(QIODevice::ReadWrite))
        (void)file.setFileTime(m_clock(), QFileDevice::FileModificationTime);
    return target;
}

void RecoveryFolder::remove(const LeftBehind &sermon) const
{
    QFile::remove(sermon.path());
}

void RecoveryFolder::removeSetAsideOlderThan(int days) const
{
    const QDateTime limit = m_clock().addDays(-days);
    const QFileInfoList files =
        QDir(m_folder).entryInfoList({ kSetAsidePrefix + QLatin1Char('*') + kSuffix }, QDir::Files);
    for (const QFileInfo &file : files) {
        if (file.lastModified() < limit)
            QFile::remove(file.absoluteFilePath());
    }
}

QString userStateFolder()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
    const QString state = QStandardPaths::writableLocation(QStandardPaths::GenericStateLocation);
#else
    // Qt before 6.7 has no state location; this is where the XDG rules put it.
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
#endif
    return state + QStringLiteral("/Vesperline");
}

QString defaultRecoveryFolder()
{
    return userStateFolder() + QStringLiteral("/recovery");
}

} // namespace recovery
