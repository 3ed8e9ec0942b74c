#include "sword/Lexicon.h"

#include <swmgr.h>
#include <swmodule.h>

#include <stdexcept>
#include <string>

namespace tools {

QList<LexiconEntry> lexiconEntries(const char *moduleName)
{
    sword::SWMgr manager;
    sword::SWModule *module = manager.getModule(moduleName);
    if (!module)
        throw std::runtime_error(std::string("the SWORD module ") + moduleName
                                 + " is not installed");
    QList<LexiconEntry> entries;
    for (module->setPosition(sword::TOP); !module->popError(); module->increment())
        entries.append(
            { QString::fromUtf8(module->getKeyText()), QString::fromUtf8(module->getRawEntry()) });
    return entries;
}

} // namespace tools
