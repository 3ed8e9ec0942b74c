#pragma once

#include "Fakes.h"
#include "app/Windows.h"
#include "app/frmMain.h"

#include <QObject>
#include <QPointer>

#include <memory>

namespace testing {

// The base of the suites that drive the main window: a fake desktop and the main window
// opened on it, as ENTER opens it. Each suite opens it in init() and closes it in cleanup().
class MainWindowTest : public QObject
{
protected:
    void openMainWindow(double screenWidthPixels = 1024, double screenHeightPixels = 768)
    {
        m_desktop = std::make_unique<TestDesktop>(screenWidthPixels, screenHeightPixels);
        m_windows = std::make_unique<app::Windows>(m_desktop->services);
        m_main = &m_windows->main();
    }

    void closeMainWindow()
    {
        m_windows.reset();
        m_desktop.reset();
    }

    std::unique_ptr<TestDesktop> m_desktop;
    std::unique_ptr<app::Windows> m_windows;
    QPointer<app::frmMain> m_main; // null once the window has unloaded itself
};

} // namespace testing
