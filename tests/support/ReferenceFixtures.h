#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace testing {

// A small reference database as the program expects one: table, named index on the subject,
// text field. Records go in in the order given (the table order).
struct FixtureDatabase
{
    QString file; // "bible.mdb"
    QString table; // "Contacts"
    QString index; // "books"; empty: no index
    QString textField;
    QList<QPair<QString, QString>> records; // subject, text
};

// Writes the database into `folder`; returns false when it cannot.
bool writeFixture(const QString &folder, const FixtureDatabase &database);

// The four sources, each with a few records, so a main window opens without complaint.
void writeStandardFixtures(const QString &folder);

} // namespace testing
