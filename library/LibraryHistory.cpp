#include "library/LibraryHistory.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSet>

#include <algorithm>

namespace library {

namespace {

// The format this program writes. A file of a later one is read but never replaced.
constexpr int kFormat = 1;

QJsonObject toJson(const SermonRecord &record)
{
    QJsonObject object { { QStringLiteral("path"), record.path },
                         { QStringLiteral("hash"), record.hash } };
    // Only what the user set is written, so the file stays short and easy to read.
    if (!record.title.isEmpty())
        object.insert(QStringLiteral("title"), record.title);
    if (!record.series.isEmpty())
        object.insert(QStringLiteral("series"), record.series);
    if (!record.mainText.isEmpty())
        object.insert(QStringLiteral("mainText"), record.mainText);
    QJsonArray preached;
    for (const Occasion &occasion : record.preached) {
        QJsonObject entry { { QStringLiteral("date"), occasion.date.toString(Qt::ISODate) },
                            { QStringLiteral("place"), occasion.place } };
        if (!occasion.note.isEmpty())
            entry.insert(QStringLiteral("note"), occasion.note);
        preached.append(entry);
    }
    object.insert(QStringLiteral("preached"), preached);
    return object;
}

// The record a JSON object holds; false when it is not one (no path, an occasion that is not
// an object or has no valid date).
bool fromJson(const QJsonValue &value, SermonRecord &record)
{
    if (!value.isObject())
        return false;
    const QJsonObject object = value.toObject();
    record.path = object.value(QStringLiteral("path")).toString();
    record.hash = object.value(QStringLiteral("hash")).toString();
    record.title = object.value(QStringLiteral("title")).toString();
    record.series = object.value(QStringLiteral("series")).toString();
    record.mainText = object.value(QStringLiteral("mainText")).toString();
    if (record.path.isEmpty())
        return false;
    const QJsonValue preached = object.value(QStringLiteral("preached"));
    if (!preached.isUndefined() && !preached.isArray())
        return false;
    for (const QJsonValue &entry : preached.toArray()) {
        if (!entry.isObject())
            return false;
        const QJsonObject occasion = entry.toObject();
        const QDate date =
            QDate::fromString(occasion.value(QStringLiteral("date")).toString(), Qt::ISODate);
        if (!date.isValid())
            return false;
        record.preached.append({ date, occasion.value(QStringLiteral("place")).toString(),
                                 occasion.value(QStringLiteral("note")).toString() });
    }
    return true;
}

// Why `bytes` is no history, or an empty string when `records` and `format` now hold it.
QString parse(const QByteArray &bytes, QList<SermonRecord> &records, int &format)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return QStringLiteral("it is not valid JSON (%1 at byte %2)")
            .arg(error.errorString())
            .arg(error.offset);
    if (!document.isObject())
        return QStringLiteral("it holds no library");
    const QJsonObject root = document.object();
    format = root.value(QStringLiteral("format")).toInt(0);
    const QJsonValue sermons = root.value(QStringLiteral("sermons"));
    if (format < 1 || !sermons.isArray())
        return QStringLiteral("it holds no library");
    if (format > kFormat)
        return {};
    for (const QJsonValue &value : sermons.toArray()) {
        SermonRecord record;
        if (!fromJson(value, record))
            return QStringLiteral("sermon %1 in it is incomplete").arg(records.size() + 1);
        records.append(record);
    }
    return {};
}

} // namespace

const QString &LibraryHistory::fileName()
{
    static const QString name = QStringLiteral("vesperline-library.json");
    return name;
}

LibraryHistory::Read LibraryHistory::read(const QString &folder)
{
    Read result;
    const QString path = QDir(folder).filePath(fileName());
    QFile file(path);
    if (!file.exists())
        return result;
    if (!file.open(QIODevice::ReadOnly)) {
        // Unreadable now (permissions, a sync service holding it) is not damage: leave it be.
        result.problem = QStringLiteral("%1 cannot be read: %2")
                             .arg(QDir::toNativeSeparators(path), file.errorString());
        result.writable = false;
        return result;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    int format = 0;
    const QString damage = parse(bytes, result.history.m_records, format);
    if (damage.isEmpty() && format > kFormat) {
        result.problem = QStringLiteral("%1 was written by a newer version of the program; "
                                        "its details are shown but cannot be changed.")
                             .arg(QDir::toNativeSeparators(path));
        result.writable = false;
        return result;
    }
    if (damage.isEmpty())
        return result;

    // Kept whole beside itself, never overwritten: the user or a sync service's own history
    // may still give back what it held.
    result.history.m_records.clear();
    const QString aside = path + QStringLiteral(".damaged-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    if (QFile::rename(path, aside)) {
        result.setAsidePath = aside;
        result.problem =
            QStringLiteral("The sermon details in %1 could not be read (%2). The "
                           "file was kept as %3 and a new one was begun.")
                .arg(QDir::toNativeSeparators(path), damage, QDir::toNativeSeparators(aside));
    } else {
        result.writable = false;
        result.problem = QStringLiteral("The sermon details in %1 could not be read (%2), and "
                                        "the file could not be set aside; it is left as it is.")
                             .arg(QDir::toNativeSeparators(path), damage);
    }
    return result;
}

QString LibraryHistory::write(const QString &folder) const
{
    QList<SermonRecord> sorted = m_records;
    // Sorted by path, so that a sync service or a person comparing two copies sees small
    // differences.
    std::sort(sorted.begin(), sorted.end(),
              [](const SermonRecord &a, const SermonRecord &b) { return a.path < b.path; });
    QJsonArray sermons;
    for (const SermonRecord &record : sorted)
        sermons.append(toJson(record));
    const QJsonObject root { { QStringLiteral("format"), kFormat },
                             { QStringLiteral("sermons"), sermons } };
    if (!QDir().mkpath(folder))
        return QStringLiteral("The folder %1 cannot be made.")
            .arg(QDir::toNativeSeparators(folder));
    QSaveFile file(QDir(folder).filePath(fileName()));
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    file.write(QJsonDocument(root).toJson(QJsonDocument::Indented));
    if (!file.commit())
        return file.errorString();
    return {};
}

QString LibraryHistory::change(const QString &folder,
                               const std::function<void(LibraryHistory &)> &change,
                               QString *problem)
{
    Read current = read(folder);
    if (problem)
        *problem = current.problem;
    if (!current.writable)
        return current.problem;
    change(current.history);
    return current.history.write(folder);
}

const SermonRecord *LibraryHistory::find(const QString &path) const
{
    for (const SermonRecord &record : m_records)
        if (record.path == path)
            return &record;
    return nullptr;
}

void LibraryHistory::put(const SermonRecord &record)
{
    for (SermonRecord &existing : m_records) {
        if (existing.path == record.path) {
            existing = record;
            return;
        }
    }
    m_records.append(record);
}

bool LibraryHistory::followMoves(const QHash<QString, QString> &present)
{
    QSet<QString> recorded;
    for (const SermonRecord &record : std::as_const(m_records))
        recorded.insert(record.path);
    // The sermons without a record, by content: where a record whose file is gone may be.
    QHash<QString, QString> unclaimed;
    for (auto it = present.cbegin(); it != present.cend(); ++it)
        if (!recorded.contains(it.key()))
            unclaimed.insert(it.value(), it.key());
    bool changed = false;
    for (SermonRecord &record : m_records) {
        const auto here = present.constFind(record.path);
        if (here != present.cend()) {
            // Edited where it stands: the record follows the new content, so that a later
            // rename is still recognised.
            if (here.value() != record.hash) {
                record.hash = here.value();
                changed = true;
            }
            continue;
        }
        const QString movedTo = unclaimed.take(record.hash);
        if (!record.hash.isEmpty() && !movedTo.isEmpty()) {
            record.path = movedTo;
            changed = true;
        }
    }
    return changed;
}

QString contentHash(QByteArrayView bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

} // namespace library
