#include "reference/DataControl.h"

#include <QFileInfo>

#include <sqlite3.h>

namespace reference {

DataControl::DataControl(QObject *parent)
    : QObject(parent)
{ }

DataControl::~DataControl()
{
    m_recordset.reset();
    sqlite3_close(m_db);
}

void DataControl::close()
{
    const bool wasOpen = m_recordset != nullptr;
    m_recordset.reset();
    if (m_db)
        sqlite3_close(m_db);
    m_db = nullptr;
    if (wasOpen)
        Q_EMIT currentChanged();
}

bool DataControl::open(const QString &path)
{
    close();
    m_error.clear();
    const QFileInfo file(path);
    if (path.isEmpty() || !file.exists()) {
        m_error = QStringLiteral("the file %1 is missing").arg(path);
        return false;
    }
    if (!file.isFile() || !file.isReadable()) {
        m_error = QStringLiteral("the file %1 cannot be read").arg(path);
        return false;
    }
    if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READONLY, nullptr)
        != SQLITE_OK) {
        m_error = QStringLiteral("the file %1 cannot be opened (%2)")
                      .arg(path, QString::fromUtf8(sqlite3_errmsg(m_db)));
        close();
        return false;
    }
    // Nothing writes a reference file while the program reads it (the builder writes a new
    // file and renames it over the old one), so the shared lock is taken at the first read
    // and kept until close. Otherwise every query locks, checks that the file is unchanged
    // and unlocks again: system calls that cost more than reading a record.
    sqlite3_exec(m_db, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr);
    auto recordset = std::make_unique<reference::Recordset>(m_db, RecordSource, [this] {
        // Quiet while opening: the first report comes once the record set is in place.
        if (m_recordset)
            Q_EMIT currentChanged();
    });
    if (!recordset->open()) {
        const QString reason = recordset->error();
        m_error = reason.contains(QLatin1String("no such table"))
            ? QStringLiteral("the file %1 has no table \"%2\"").arg(path, RecordSource)
            : QStringLiteral("the file %1 is damaged or not a reference database (%2)")
                  .arg(path, reason);
        close();
        return false;
    }
    m_recordset = std::move(recordset);
    Q_EMIT currentChanged();
    return true;
}

} // namespace reference
