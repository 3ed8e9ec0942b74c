#pragma once

#include "dictionary/NaveEntry.h"

#include <QList>

namespace tools {

// Every entry of Nave's Topical Bible (the sword-dict-naves package), in the module's order.
// Throws std::runtime_error when the module is not installed.
QList<NaveEntry> naveEntries();

} // namespace tools
