#pragma once

// The program's main window over this build's reference databases, on the quiet desktop of
// BenchDesktop.h, shared by the benchmarks of one program. For programs that link vl_app.

#include "BenchDesktop.h"

#include "app/Windows.h"
#include "app/frmMain.h"

#include <QApplication>

#include <memory>

namespace bench {

struct BenchMainWindow
{
    BenchMainWindow()
        : desktop(QStringLiteral(VESPERLINE_BENCH_DATA_DIR))
        , windows(desktop.services)
        , window(windows.main())
    { }
    BenchDesktop desktop;
    app::Windows windows;
    app::frmMain &window;
};

// Made on first use: `prepare` (to show the window or set its state) runs once, then one
// event pass. reset() must run before the application object goes.
class SharedMainWindow
{
public:
    using Prepare = void (*)(app::frmMain &);
    explicit SharedMainWindow(Prepare prepare = nullptr)
        : m_prepare(prepare)
    { }

    BenchMainWindow &get()
    {
        if (!m_window) {
            m_window = std::make_unique<BenchMainWindow>();
            if (m_prepare)
                m_prepare(m_window->window);
            QApplication::processEvents();
        }
        return *m_window;
    }
    void reset() { m_window.reset(); }

private:
    Prepare m_prepare;
    std::unique_ptr<BenchMainWindow> m_window;
};

} // namespace bench
