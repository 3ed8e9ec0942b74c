#pragma once

#include "Fakes.h"
#include "app/Windows.h"
#include "app/frmMain.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTest>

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

    // The same, but the prompts are the program's real ones (`dialogs`, e.g. QtDialogs).
    void openMainWindowWithDialogs(platform::Dialogs &dialogs)
    {
        m_desktop = std::make_unique<TestDesktop>();
        const platform::Services &fake = m_desktop->services;
        m_services = std::make_unique<platform::Services>(platform::Services {
            dialogs, fake.screen, fake.system, fake.settings, fake.printer, fake.clipboard,
            fake.launcher, fake.dataFolder, fake.recoveryFolder, fake.versionsFolder,
            fake.sermonFolder, fake.cacheFolder });
        m_windows = std::make_unique<app::Windows>(*m_services);
        m_main = &m_windows->main();
    }

    // Closes the window and checks the fake desktop's script: a prompt nobody expected (or
    // an answer nobody asked for) fails the test that left it, even when the test itself
    // never looked.
    void closeMainWindow()
    {
        m_windows.reset();
        m_services.reset();
        const QStringList failures = m_desktop ? m_desktop->dialogs.failures() : QStringList();
        m_desktop.reset();
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

    std::unique_ptr<TestDesktop> m_desktop;
    std::unique_ptr<platform::Services> m_services; // only with real dialogs
    std::unique_ptr<app::Windows> m_windows;
    QPointer<app::frmMain> m_main; // null once the window has unloaded itself
};

} // namespace testing
