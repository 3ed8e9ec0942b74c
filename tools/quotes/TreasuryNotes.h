#pragma once

#include <QList>
#include <QString>

namespace tools::quotes {

// One attributed extract of a psalm's "Explanatory Notes and Quaint Sayings".
struct TreasuryExtract
{
    int psalm = 0;
    int ordinal = 0; // 1, 2, ... in the order of the psalm's notes
    QString verses; // "4", "1-3", "1, 2"; empty for the whole psalm or its title
    QString text; // the writer's words, one paragraph, markup removed
    QString writer; // "John Trapp"
    QString work; // "The Songs of Christ's Flock", or empty
    QString year; // "1860", "1650-1660", or empty
};

// Cuts the extracts out of the raw OSIS text of one psalm's commentary. Each extract ends with
// its writer in italics, maybe followed by a year. Pieces without such an ending are left out,
// and "Ibid." takes the writer and work of the extract before it.
QList<TreasuryExtract> parseTreasuryNotes(int psalm, const QString &osis);

} // namespace tools::quotes
