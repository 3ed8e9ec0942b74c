#pragma once

#include "dictionary/NaveEntry.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace tools {

// What was decided, by reading, about a heading of a Nave's outline that the module's markup
// misplaces: a name the conversion set as a sub-topic of its own though it is one instance
// of the line above ("Baasha" under "Drunken, instances of"), or a heading lost where the
// name was read as the book of the reference after it ("Job, Job 1:9-12" came out as the
// reference alone, under "Hezekiah"). A decision that meets nothing stops the build.
struct OutlineDecision
{
    enum class Kind { Under, Heading, Rename, Keep };
    Kind kind = Kind::Under;
    QString headword; // the Nave's entry: "KING"
    QString subject; // under, rename, keep: the line's heading; heading: the osisRef that starts it
    QString value; // under: the heading it belongs under; heading: the heading lost; rename:
                   // the heading as it should read
    QString reason;
    int line = 0;
};

// One decision a line; "#" starts a comment:
//   under <HEADWORD> | <heading> | <heading above it> | <reason>
//   heading <HEADWORD> | <osisRef> | <heading> | <reason>
//   rename <HEADWORD> | <heading> | <heading as it should read> | <reason>   a misprint
//   keep <HEADWORD> | <heading> | <reason>
// Throws std::runtime_error naming a line that is not one of these or has no reason.
QList<OutlineDecision> parseOutlineDecisions(const QString &text);

// The entries with the "under", "heading" and "rename" decisions carried out, in the order
// of the list: a line put one level under the nearest line before it with that heading (the
// lines under it move with it), a line split where the lost heading stood, a heading mended.
// Returns a fault for each decision that meets no line of its entry.
QStringList applyOutlineDecisions(QList<NaveEntry> &entries,
                                  const QList<OutlineDecision> &decisions);

// Headings of `entry` that the markup may have misplaced, each a fault unless a "keep"
// decision names it (or an "under" or "heading" one already moved it):
// - a sub-topic (depth 0) whose heading is nothing but names (every word one the KJV prints
//   only with a capital, `names`), which in Nave's topics is an instance of the line above;
// - a heading that is nothing but names, with a reference after the first into the book of
//   another man of the Old Testament (Job, Daniel, Jonah ...), where the heading of that
//   man was lost.
QStringList outlineFaults(const NaveEntry &entry, const QSet<QString> &names,
                          const QList<OutlineDecision> &decisions);

} // namespace tools
