#pragma once

#include "dictionary/DictionaryRecord.h"
#include "dictionary/NaveEntry.h"

#include <QList>

namespace tools {

class Kjv;

// The topical text book: one record per topic of topicalTopics(), each a Nave's outline with
// the King James text of its references written out under each heading, and the index
// record that lists the topics. Throws std::runtime_error when a topic's entry or section is
// not in Nave's.
QList<DictionaryRecord> topicalTextBookRecords(const QList<NaveEntry> &entries, const Kjv &kjv);

} // namespace tools
