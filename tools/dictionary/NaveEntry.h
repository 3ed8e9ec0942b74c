#pragma once

#include <QList>
#include <QString>

namespace tools {

// A Bible reference in Nave's text: the label Nave prints ("Ex 6:16-20", or just "25" after
// another reference of the same chapter) and the full reference behind it ("Exod.6.25").
struct NaveReference
{
    QString label;
    QString osisRef;
};

// One line of an entry's outline. Depth 0 is a sub-topic of the entry ("Lineage of"),
// deeper lines sit under the line before them.
struct NaveLine
{
    int depth = 0;
    QString text; // the line as Nave prints it, references included
    QString heading; // the words before the first reference ("Lineage of"), may be empty
    QList<NaveReference> references;
};

struct NaveEntry
{
    QString headword;
    QList<NaveLine> lines;
};

// An entry of the Nave module read from its TEI: <lb/> starts a line, <list><item> nests
// lines, <ref osisRef> marks a Bible reference. stripText() would flatten all of it.
NaveEntry parseNaveEntry(const QString &headword, const QString &tei);

} // namespace tools
