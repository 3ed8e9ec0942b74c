#include "sword/Nave.h"

#include "sword/Lexicon.h"

namespace tools {

QList<NaveEntry> naveEntries()
{
    QList<NaveEntry> entries;
    for (const LexiconEntry &raw : lexiconEntries("Nave"))
        entries.append(parseNaveEntry(raw.key, raw.raw));
    return entries;
}

} // namespace tools
