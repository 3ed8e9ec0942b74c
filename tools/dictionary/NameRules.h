#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tools::names {

// The rules every entry of the Bible names must keep, apart from the Strong's readers so that
// they can be tested on their own. A line under a name reads "meaning “...”: who or what it
// is (H85)"; the faults are the ones a reader would read aloud wrongly.

// Why the line is unsound, one reason each, or an empty list:
// - it says nothing but its number ("(H761)"), or only a meaning, not who or what it is;
// - it holds a note on the word's origin set as a meaning or description ("From an unused
//   root", "perhaps", "which is otherwise obsolete", a Strong's number in the text, "i.e."
//   read out as a bare "that is");
// - it reads Strong's "i.e." aloud ("anointed, i.e. the Messiah");
// - it prints Strong's misprint "capitol" for "capital", or an accent for an apostrophe;
// - it runs two of a list together before "also" ("an Amorite also a place in Palestine");
// - it begins with a fragment (a closing bracket or a stray punctuation mark);
// - its brackets or quotation marks do not pair up.
QStringList nameLineFaults(const QString &line);

// The module drops the semicolon Strong printed before "also", so "an Amorite also a place in
// Palestine" reads as one: the text with it set again.
QString withAlsoSetOff(const QString &text);

// True when every (, [ and “ is closed, in order, and nothing is closed that was not opened.
bool bracketsBalanced(const QString &text);

// A judgement made by reading, kept in data/dictionary/bible-names.txt:
//   meaning <number> <spelling>: <text> | <reason>      the meaning to show ("" for none)
//   description <number> <spelling>: <text> | <reason>  who or what it is
//   verse <spelling>: <Book chapter:verse> | <reason>   a verse where the KJV explains the name
//   spelling <number> <spelling>: <Strong's> | <reason> the KJV's spelling of a name that
//                                                        Strong's list spells otherwise
//   name <number> <spelling>: <description> | <reason>  a name of the KJV that the entry
//                                                        describes without marking it a name
//                                                        (Calvary, "a skull"; Lucifer)
// The builder refuses a decision that matches no entry, so none outlives its reason.
struct NameDecision
{
    enum class Kind { Meaning, Description, Verse, Spelling, Name };
    Kind kind = Kind::Meaning;
    QString number; // "H350"; empty for a verse
    QString spelling; // "I-chabod"
    QString text; // the meaning, the description, the reference or Strong's spelling
    QString reason;
    int line = 0;
};
// Throws std::runtime_error naming a line that is none of these or has no reason.
QList<NameDecision> parseNameDecisions(const QString &text);

} // namespace tools::names
