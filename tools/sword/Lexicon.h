#pragma once

#include <QList>
#include <QString>

namespace tools {

struct LexiconEntry
{
    QString key; // the headword or number as the module keys it
    QString raw; // the entry's markup (TEI), UTF-8 decoded, untouched
};

// Every entry of an installed SWORD dictionary module (Nave, StrongsHebrew, StrongsGreek),
// in the module's own order. The raw markup is returned because stripText() loses the line
// structure of some modules and leaves the markup of others in place. Throws
// std::runtime_error when the module is not installed.
QList<LexiconEntry> lexiconEntries(const char *moduleName);

} // namespace tools
