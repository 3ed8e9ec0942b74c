#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace tools::quotes {

// One entry of a fortune file.
struct FortuneEntry
{
    QString id; // the first eight hex digits of the SHA-1 of the entry's raw bytes
    QStringList lines; // the text without its attribution, overstrikes removed, ends trimmed
    QString writer; // from a closing "-- Name, Work" line; empty when there is none
    QString work;
};

// Splits a fortune file (entries between lines holding "%") into its entries.
QList<FortuneEntry> parseFortuneFile(const QByteArray &contents);

// The fortune file `name` of the installed fortunes packages.
QList<FortuneEntry> readFortuneFile(const QString &name);

} // namespace tools::quotes
