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
// References the module did not tag are tagged first (see withTaggedReferences()).
NaveEntry parseNaveEntry(const QString &headword, const QString &tei);

// The entry's TEI with the references that the module left as text, in Nave's abbreviations
// ("Ac 12:20-23"), or tagged as a book when the word before them is a name ("Ezra 1Ch 4:17"),
// marked as <ref osisRef> like the rest.
QString withTaggedReferences(const QString &tei);

// "Lu 2:49" as "Luke 2:49": Bible references in Nave's abbreviations of the books (which the
// Treasury of David uses too) with the book's name written out; the rest of the text as it is.
QString withBooksSpelledOut(const QString &text);

} // namespace tools
