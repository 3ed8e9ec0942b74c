#pragma once

#include <QString>
#include <QStringList>

namespace reference {

// One reference source as designed: its data control's settings, the index its topic list
// looks up and the field its view shows.
struct SourceDefinition
{
    QString caption; // the data control's name, "databible"
    QString databaseName; // "C:\Program Files\vesperline\bible.mdb"
    QString recordSource; // "Contacts"
    QString indexName; // "books"
    QString dataField; // "text"
    QString description; // what a user calls it, for messages: "the Bible"
};

namespace sources {
const SourceDefinition &bible();
const SourceDefinition &sermon();
const SourceDefinition &quote();
const SourceDefinition &joke();
// Beside the four panels: Matthew Henry's commentary, one record a section, with the World
// English Bible in tables of its own (reference/SearchTables.h).
const SourceDefinition &study();
} // namespace sources

} // namespace reference
