#pragma once

#include <QList>
#include <QString>

namespace tools {

// What was decided, by reading, about a Bible reference of Nave's that the King James text
// does not have ("Mark 18:42"): the reference it stands for, or why it stays as printed; or
// about one that exists but does not belong under its heading: left out. The
// builder refuses a reference that does not exist unless a decision names it, and a decision
// that no reference meets.
struct ReferenceDecision
{
    enum class Kind { Fix, Keep, Show, Omit };
    Kind kind = Kind::Fix;
    QString headword; // the Nave's entry that prints it: "ALTAR"
    QString heading; // only under this heading of the entry ("GOD / To David"); empty: any
    QString from; // as the module's osisRef gives it: "Gen.8.2"
    QString to; // for a fix: "Gen.8.20"; for a passage to show in part, its verses: "24-25"
    QString reason;
    int line = 0;
};

// One decision a line; "#" starts a comment:
//   fix <osisRef> -> <osisRef>: <HEADWORD>[ / <heading>] | <reason>   the heading where the
//                                                            entry prints the reference twice
//   keep <osisRef>: <HEADWORD> | <reason>
//   show <osisRef> <first>-<last>: <HEADWORD> | <reason>   the verses of a long passage that the
//                                                            topical text book writes out
//   omit <osisRef>: <HEADWORD> | <reason>                  a reference that does not say what
//                                                            its heading says, and no verse
//                                                            near it does
// Throws std::runtime_error naming a line that is not one of these or has no reason.
QList<ReferenceDecision> parseReferenceDecisions(const QString &text);

} // namespace tools
