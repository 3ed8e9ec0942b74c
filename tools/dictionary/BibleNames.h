#pragma once

#include "dictionary/DictionaryRecord.h"
#include "dictionary/NameRules.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tools {

class Kjv;

// A proper name as one entry of Strong's dictionaries gives it.
struct StrongsName
{
    QString kjvSpelling; // "Abraham", as the KJV writes it
    QString number; // "H85", "G11"
    QString meaning; // "father of a multitude", or empty where Strong gives none
    QString description; // "the later name of Abram"
};

// Proper names from the raw TEI of one Strong's entry. Hebrew entries mark the name with an
// italic {Name} after the meaning and list the KJV spellings after " - "; Greek entries
// write a proper noun with a capital (betacode "*") and the KJV spellings after ":--".
QList<StrongsName> hebrewNames(int number, const QString &tei);
QList<StrongsName> greekNames(int number, const QString &tei);

// The "BibleNames X-Y" records from both Strong's modules. Only spellings that the KJV text
// has, with a capital, are kept. The decisions replace what Strong's text gives wrongly and
// add the verses where the KJV explains a name. Throws std::runtime_error listing every line
// that breaks the rules of names::nameLineFaults() and every decision that meets no entry.
QList<DictionaryRecord> bibleNameRecords(const QStringList &keys, const Kjv &kjv,
                                         const QList<names::NameDecision> &decisions = {});

} // namespace tools
