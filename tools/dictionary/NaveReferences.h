#pragma once

#include "dictionary/NaveEntry.h"
#include "dictionary/ReferenceDecisions.h"

#include <QList>
#include <QStringList>

namespace tools {

class Kjv;

// Applies the reviewed corrections of data/dictionary/references.txt to Nave's entries
// ("Mark 18:42" in MIRACLES is Luke 18:42) and checks that every reference of the KJV's books
// exists in the KJV. Returns every fault: a reference that does not exist and that no decision
// keeps, and a decision that meets no reference.
QStringList amendNaveReferences(QList<NaveEntry> &entries,
                                const QList<ReferenceDecision> &decisions, const Kjv &kjv);

// The Bible references of a text still in Nave's abbreviations ("1Ch 5:8", "Ac 12:20"), which a
// reader cannot read aloud as they stand.
QStringList abbreviatedReferences(const QString &text);

} // namespace tools
