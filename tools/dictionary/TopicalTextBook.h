#pragma once

#include "dictionary/DictionaryRecord.h"
#include "dictionary/NaveEntry.h"
#include "dictionary/OutlineDecisions.h"
#include "dictionary/ReferenceDecisions.h"

#include <QList>

namespace tools {

class Kjv;

// The topical text book: one record per topic of topicalTopics(), each a Nave's outline with
// the King James text of its references written out under each heading, and the index
// record that lists the topics. A long passage shows its first verses, or the verses a "show"
// decision chose by reading. Throws std::runtime_error when a topic's entry or section is not
// in Nave's, a "show" decision meets no passage or names verses outside it, or a heading of a
// topic may be misplaced (see outlineFaults()) and no outline decision names it.
QList<DictionaryRecord> topicalTextBookRecords(const QList<NaveEntry> &entries, const Kjv &kjv,
                                               const QList<ReferenceDecision> &decisions = {},
                                               const QList<OutlineDecision> &outline = {});

} // namespace tools
