#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>

namespace library {

// One time a sermon was preached.
struct Occasion
{
    QDate date;
    QString place;
    QString note;

    bool operator==(const Occasion &) const = default;
};

// What the user told the library about one sermon. Empty title or main text means "as the
// sermon itself says" (its first line, its first reference).
struct SermonRecord
{
    QString path; // within the library folder, with '/' between folders
    QString hash; // of the file's bytes when the record was last written (contentHash)
    QString title;
    QString series;
    QString mainText;
    QList<Occasion> preached;

    bool operator==(const SermonRecord &) const = default;
};

// The details and history of every sermon of a library: one JSON file in the library folder,
// "vesperline-library.json", that a person can read and a sync service can carry. A record
// is found by the sermon's path, or, when the sermon was renamed or moved inside the folder,
// by the hash of its content.
class LibraryHistory
{
public:
    static const QString &fileName();

    struct Read;
    // Reads the file of the library folder `folder`. No file is an empty history. A file that
    // is not a history (damaged, cut short) is renamed beside itself, out of the way, and the
    // result says so and where it went; a file of a newer format is left alone and the history
    // cannot be written.
    [[nodiscard]] static Read read(const QString &folder);

    // Writes the file at once as a whole: a failed write leaves the former file as it was.
    // Returns an empty string or why it failed.
    [[nodiscard]] QString write(const QString &folder) const;

    // Reads the file afresh, lets `change` alter the history, and writes it back, so that what
    // a sync service brought since the last read is kept. Returns an empty string, or why the
    // change was not written; `problem` hears what read() reported, if anything.
    [[nodiscard]] static QString change(const QString &folder,
                                        const std::function<void(LibraryHistory &)> &change,
                                        QString *problem = nullptr);

    const QList<SermonRecord> &records() const { return m_records; }
    // The record of the sermon at `path`; nullptr when there is none.
    const SermonRecord *find(const QString &path) const;
    // Puts `record` in place of the one with its path, or adds it.
    void put(const SermonRecord &record);

    // Brings the records up to the sermons `present` (path -> content hash): a record whose
    // sermon was edited takes its new hash; one whose path holds no sermon any more (renamed,
    // moved) goes to the sermon that has its hash and no record of its own. A record whose
    // sermon is nowhere is kept: a sync service may not have brought it yet. Returns whether
    // any record changed.
    bool followMoves(const QHash<QString, QString> &present);

private:
    QList<SermonRecord> m_records;
};

struct LibraryHistory::Read
{
    LibraryHistory history;
    // Empty when the file was read or there was none; otherwise what is wrong, for the user.
    QString problem;
    // Where a damaged file was put; empty when it was not moved.
    QString setAsidePath;
    // False when the file on disk must not be replaced (a newer format, a damaged file that
    // could not be moved aside).
    bool writable = true;
};

// The hash that keys a sermon's content in the history: SHA-256 of its bytes, in hex.
QString contentHash(QByteArrayView bytes);

} // namespace library
