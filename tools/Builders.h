#pragma once

#include "reference/DatabaseWriter.h"

#include <QFile>
#include <QString>

#include <stdexcept>

namespace tools {

// Each builder writes one database file. `dataDir` is the repository's data/ folder with
// our own hand-written content and selection lists. They throw std::runtime_error with a
// readable message when a source is missing or a record cannot be made.
void buildBible(const QString &outFile, const QString &dataDir); // bible.mdb
void buildDictionary(const QString &outFile, const QString &dataDir); // joke.mdb
void buildQuotations(const QString &outFile, const QString &dataDir); // quote.mdb
void buildSermons(const QString &outFile, const QString &dataDir); // sermon.mdb
// Beside the four: the World English Bible and Matthew Henry's commentary.
void buildStudy(const QString &outFile, const QString &dataDir); // study.mdb

// A step of the database writer that failed, thrown as the builders report their own faults.
inline void checkWritten(bool ok, const reference::DatabaseWriter &database)
{
    if (!ok)
        throw std::runtime_error(database.error().toStdString());
}

// The whole of a UTF-8 text file of the data folder; throws when it cannot be read.
inline QString readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            QStringLiteral("cannot read %1: %2").arg(path, file.errorString()).toStdString());
    return QString::fromUtf8(file.readAll());
}

} // namespace tools
