#pragma once

#include "reference/Sources.h"

#include <QList>
#include <QPair>
#include <QString>

namespace testing {

// A small reference database as the program expects one, written by the data builder's own
// writer in the layout of a source definition. Records go in in the order given (the table
// order). A doctored copy of a definition (another table name, no index name, another field)
// writes a damaged file.
struct FixtureDatabase
{
    QString file; // "bible.mdb"
    reference::SourceDefinition source;
    QList<QPair<QString, QString>> records; // subject, text
};

// Writes the database into `folder`; false when it cannot.
[[nodiscard]] bool writeFixture(const QString &folder, const FixtureDatabase &database);

// The same with fifty large records after the given ones and the file's last page overwritten:
// opening it reads the schema and the first records soundly, and only a check or a read of
// the last records meets the damage.
[[nodiscard]] bool writeFixtureDamagedAtTheEnd(const QString &folder, FixtureDatabase database);

// The four sources, each with a few records, so a main window opens without complaint.
[[nodiscard]] bool writeStandardFixtures(const QString &folder);

// Rows of the tables the data builder adds for Search All and the scripture check.
struct FixtureVerse
{
    int book = 0, chapter = 0, verse = 0;
    QString text;
};
struct FixtureUnit
{
    qint64 id = 0;
    QString heading, topic;
    qint64 record = 0, start = 0, length = 0; // the record's rowid, the place in its text
    QString text; // what the full-text index holds
};

// Adds the verse table and its full-text index, holding `verses`, to the database at `path`
// (made when missing); false when it cannot.
[[nodiscard]] bool addVerses(const QString &path, const QList<FixtureVerse> &verses);
// The same for the unit table and its full-text index.
[[nodiscard]] bool addUnits(const QString &path, const QList<FixtureUnit> &units);

} // namespace testing
