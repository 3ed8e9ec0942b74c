#pragma once

#include "reference/Recordset.h"
#include "reference/SqliteHandle.h"

#include <QObject>

#include <memory>

namespace reference {

// A data control: opens one reference database read-only and keeps a record set over one
// table. Views bound to it show a field of the current record; currentChanged() tells them
// when it moves. The program never writes through it, and treats the file as outside input:
// it may be damaged or made by someone else.
class DataControl : public QObject
{
    Q_OBJECT

public:
    explicit DataControl(QObject *parent = nullptr);
    ~DataControl() override;

    QString Connect = QStringLiteral("Access");
    QString DatabaseName; // as designed, under the fixed program folder
    QString RecordSource; // the table
    QString Caption;

    // When SQLite's quick check of the table (a few milliseconds) runs: before the record set
    // opens, or later through checkForDamage(), once a window has something on screen.
    enum class DamageCheck { AtOpening, Later };

    // Opens the database file at `path` (DatabaseName mapped to this machine) and the
    // table. False when either cannot be opened; error() then says why, in words a user
    // can act on.
    [[nodiscard]] bool open(const QString &path, DamageCheck check = DamageCheck::AtOpening);
    // The quick check left for later at opening. Empty when the file is sound (or closed);
    // else the control closes, its views are told, and the reason comes back, as error().
    [[nodiscard]] QString checkForDamage();
    bool isOpen() const { return m_recordset != nullptr; }
    // Closes the database; bound views are told, and show nothing.
    void close();
    QString error() const { return m_error; }

    // The open connection, for readers of the file's other tables; nullptr when closed.
    sqlite3 *connection() const { return m_db.get(); }

    // The open record set, or nullptr when the database could not be opened.
    reference::Recordset *Recordset() { return m_recordset.get(); }

Q_SIGNALS:
    void currentChanged();

private:
    // SQLite's quick check of the open file, as error() words it; empty when it is sound.
    QString damageReport() const;

    SqliteDatabase m_db;
    QString m_path; // the file opened last
    std::unique_ptr<reference::Recordset> m_recordset;
    QString m_error;
};

} // namespace reference
