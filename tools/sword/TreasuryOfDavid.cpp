#include "sword/TreasuryOfDavid.h"

#include <swmgr.h>
#include <swmodule.h>
#include <versekey.h>

#include <stdexcept>

namespace tools::quotes {

TreasuryOfDavid::TreasuryOfDavid()
    : m_manager(std::make_unique<sword::SWMgr>())
    , m_module(m_manager->getModule("TDavid"))
{
    if (!m_module)
        throw std::runtime_error(
            "the SWORD module TDavid (package sword-comm-tdavid) is not installed");
}

TreasuryOfDavid::~TreasuryOfDavid() = default;

const QList<TreasuryExtract> &TreasuryOfDavid::extracts(int psalm)
{
    auto cached = m_cache.find(psalm);
    if (cached != m_cache.end())
        return *cached;
    // The module keeps each psalm's whole commentary on its first verse. Psalm 119 is left
    // out: its notes give the writer in plain text, so its extracts cannot be told apart.
    if (psalm == 119)
        return *m_cache.insert(psalm, {});
    sword::VerseKey key;
    key.setText("Psalms 1:1");
    key.setChapter(psalm);
    key.setVerse(1);
    m_module->setKey(key);
    const QString osis = QString::fromUtf8(m_module->getRawEntry());
    return *m_cache.insert(psalm, parseTreasuryNotes(psalm, osis));
}

} // namespace tools::quotes
