#pragma once

#include "dictionary/DictionaryRecord.h"
#include "dictionary/NaveEntry.h"

#include <QList>
#include <QStringList>

namespace tools {

// The "BibleDict X" records: Nave's entries cut into alphabetical runs. Each key's run
// starts at the headword it names and ends before the next key's; the first key takes
// everything before the second. Keys come in the list's order, which must be alphabetical
// after the first (checked: throws std::runtime_error otherwise).
QList<DictionaryRecord> bibleDictionaryRecords(const QStringList &keys,
                                               const QList<NaveEntry> &entries);

// An entry as the dictionary shows it: the headword, then its outline indented by depth.
QString naveEntryText(const NaveEntry &entry, bool withHeadword = true);

} // namespace tools
