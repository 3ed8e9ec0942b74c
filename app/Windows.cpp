#include "app/Windows.h"

#include "app/frmMain.h"
#include "app/frmSplash.h"
#include "platform/Services.h"
#include "platform/System.h"

namespace app {

Windows::Windows(platform::Services &services)
    : m_services(services)
    , m_forms([&services] { services.system.endProgram(); })
{
}

Windows::~Windows()
{
    delete m_main.data();
    delete m_splash.data();
}

frmSplash &Windows::splash()
{
    if (!m_splash)
        m_splash = new frmSplash(*this);
    return *m_splash;
}

frmMain &Windows::main()
{
    if (!m_main)
        m_main = new frmMain(*this);
    return *m_main;
}

} // namespace app
