#pragma once

#include "quotes/TreasuryNotes.h"

#include <QHash>
#include <QList>
#include <QString>

#include <memory>

namespace sword {
class SWMgr;
class SWModule;
} // namespace sword

namespace tools::quotes {

// The installed TDavid module, read one psalm at a time.
class TreasuryOfDavid
{
public:
    TreasuryOfDavid(); // throws std::runtime_error when the module is not installed
    ~TreasuryOfDavid();
    TreasuryOfDavid(const TreasuryOfDavid &) = delete;
    TreasuryOfDavid &operator=(const TreasuryOfDavid &) = delete;

    const QList<TreasuryExtract> &extracts(int psalm);

private:
    std::unique_ptr<sword::SWMgr> m_manager;
    sword::SWModule *m_module = nullptr;
    QHash<int, QList<TreasuryExtract>> m_cache;
};

} // namespace tools::quotes
