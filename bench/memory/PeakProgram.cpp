// Peak memory of the program with a large sermon open: the main window over the build's
// reference databases, the file chosen through File > Open, laid out in full.
//
//     bench-peak-program <data folder> <sermon file>

#include "BenchDesktop.h"
#include "PeakMemory.h"
#include "StableAllocator.h"
#include "app/Windows.h"
#include "app/frmMain.h"
#include "editor/RichTextBox.h"
#include "platform/Fonts.h"
#include "tests/support/WindowControls.h"

using testing::textView;

namespace {

// The open dialog answers with the sermon; any other prompt is a fault of the benchmark.
class OpenDialogs final : public platform::Dialogs
{
public:
    explicit OpenDialogs(QString path)
        : m_path(std::move(path))
    { }
    int messageBox(const QString &text, int, const QString &) override
    {
        qFatal("unexpected prompt: %s", qPrintable(text));
    }
    QString showOpen(const QString &, int) override { return m_path; }
    QString showSave(const QString &, int) override { return {}; }
    std::optional<platform::FontChoice> showFont(int) override { return std::nullopt; }
    std::optional<int> inputNumber(const QString &, const QString &, int, int, int) override
    {
        return std::nullopt;
    }

private:
    QString m_path;
};

} // namespace

int main(int argc, char **argv)
{
    bench::fixAllocatorThresholds();
    QApplication app(argc, argv);
    if (argc != 3)
        qFatal("usage: bench-peak-program <data folder> <sermon file>");
    platform::installFontSubstitutions();
    bench::BenchDesktop desktop(QString::fromLocal8Bit(argv[1]));
    OpenDialogs dialogs(QString::fromLocal8Bit(argv[2]));
    platform::Services services { dialogs,
                                  desktop.screen,
                                  desktop.system,
                                  desktop.settings,
                                  desktop.printer,
                                  desktop.clipboard,
                                  desktop.launcher,
                                  desktop.services.dataFolder,
                                  {},
                                  {} };
    app::Windows windows(services);
    app::frmMain &window = windows.main();
    QApplication::processEvents();
    window.mnuFileOpen_Click();
    if (textView(window, "RichTextBox1")->document()->isEmpty())
        qFatal("the sermon was not opened");
    bench::settleLayout(*textView(window, "RichTextBox1"));
    return bench::reportPeakMemory();
}
