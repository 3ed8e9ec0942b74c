#include "reference/DataControl.h"

#include "reference/ReferenceDatabase.h"
#include "reference/SqlText.h"

#include <QFileInfo>

#include <sqlite3.h>

namespace reference {

namespace {

// Empty when SQLite's quick check finds the file sound, else its first complaint.
QString quickCheck(sqlite3 *db, const QString &table)
{
    // Only the table the views read and its indexes: the full-text tables beside it double
    // the file and the time of a whole-file check, and have readers of their own.
    const QByteArray sql =
        QStringLiteral("PRAGMA quick_check(%1)").arg(quotedIdentifier(table)).toUtf8();
    const SqliteStatement check = prepareStatement(db, sql.constData(), int(sql.size()));
    if (!check)
        return QString::fromUtf8(sqlite3_errmsg(db));
    if (sqlite3_step(check.get()) != SQLITE_ROW)
        return QString::fromUtf8(sqlite3_errmsg(db));
    const QString result =
        QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(check.get(), 0)));
    return result == QLatin1String("ok") ? QString() : result;
}

} // namespace

DataControl::DataControl(QObject *parent)
    : QObject(parent)
{ }

DataControl::~DataControl()
{
    // The record set's statements go before the connection they belong to.
    m_recordset.reset();
}

void DataControl::close()
{
    const bool wasOpen = m_recordset != nullptr;
    m_recordset.reset();
    m_db.reset();
    if (wasOpen)
        Q_EMIT currentChanged();
}

bool DataControl::open(const QString &path, DamageCheck check)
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
    if (openReferenceDatabase(path, m_db) != SQLITE_OK) {
        m_error = QStringLiteral("the file %1 cannot be opened (%2)")
                      .arg(path, QString::fromUtf8(sqlite3_errmsg(m_db.get())));
        close();
        return false;
    }
    sqlite3 *db = m_db.get();
    m_path = path;
    // Damage inside the file shows only when the damaged page is read; a quick check (a few
    // milliseconds for files of this size) reports it at once instead of leaving a view on a
    // record it could not replace.
    if (check == DamageCheck::AtOpening) {
        if (const QString damage = damageReport(); !damage.isEmpty()) {
            m_error = damage;
            close();
            return false;
        }
    }
    auto recordset = std::make_unique<reference::Recordset>(db, RecordSource, [this] {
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

QString DataControl::checkForDamage()
{
    if (!isOpen())
        return {};
    const QString damage = damageReport();
    if (!damage.isEmpty()) {
        close();
        m_error = damage;
    }
    return damage;
}

QString DataControl::damageReport() const
{
    // A missing table is reported by the record set as such, not as damage.
    const QString damage = quickCheck(m_db.get(), RecordSource);
    if (damage.isEmpty() || damage.contains(QLatin1String("no such table")))
        return {};
    return QStringLiteral("the file %1 is damaged or not a reference database (%2)")
        .arg(m_path, damage);
}

} // namespace reference
