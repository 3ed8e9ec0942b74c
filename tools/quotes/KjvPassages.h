#pragma once

#include <QString>

#include <memory>

namespace sword {
class SWMgr;
class SWModule;
} // namespace sword

namespace tools::quotes {

// Looks up single passages of the King James Version (module engKJV2006eb) by references as a
// reader writes them: "Genesis 49:33", "Psalm 90:10-12", "1 Corinthians 13:4-7". Only the asked
// verses are read, so a few dozen passages cost next to nothing.
class KjvPassages
{
public:
    KjvPassages(); // throws std::runtime_error when the module is not installed
    ~KjvPassages();
    KjvPassages(const KjvPassages &) = delete;
    KjvPassages &operator=(const KjvPassages &) = delete;

    // The verses' plain text joined with one blank; throws std::runtime_error on a reference
    // that names no book or no verse of it.
    QString passage(const QString &reference);

private:
    std::unique_ptr<sword::SWMgr> m_manager;
    sword::SWModule *m_module = nullptr;
};

} // namespace tools::quotes
