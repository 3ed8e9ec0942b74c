#pragma once

#include "app/Forms.h"

#include <QPointer>

namespace info {
class frmHelp;
}
namespace platform {
struct Services;
}

namespace app {

class frmMain;
class frmSplash;

// The program's windows, one instance each: made when first shown, gone when unloaded.
// Owns the Forms collection that decides when the program ends.
class Windows
{
public:
    explicit Windows(platform::Services &services);
    ~Windows();

    platform::Services &services() { return m_services; }
    Forms &forms() { return m_forms; }

    // Loads the window when it is not loaded (running its Form_Load) and returns it.
    frmSplash &splash();
    frmMain &main();
    info::frmHelp &help();
    bool isMainLoaded() const { return !m_main.isNull(); }
    bool isSplashLoaded() const { return !m_splash.isNull(); }
    bool isHelpLoaded() const { return !m_help.isNull(); }

private:
    platform::Services &m_services;
    Forms m_forms;
    QPointer<frmSplash> m_splash;
    QPointer<frmMain> m_main;
    QPointer<info::frmHelp> m_help;
};

} // namespace app
