#pragma once

// The desktop a benchmarked window gets: quiet stand-ins for every seam, an 800 x 600
// screen (so no resolution advice is shown) and the real reference databases of the build.

#include "platform/Clipboard.h"
#include "platform/Dialogs.h"
#include "platform/Launcher.h"
#include "platform/Printer.h"
#include "platform/Screen.h"
#include "platform/Services.h"
#include "platform/SettingsStore.h"
#include "platform/System.h"

namespace bench {

// A prompt in a benchmark is a fault of the benchmark: it would measure a dialog.
class RefusingDialogs final : public platform::Dialogs
{
public:
    int messageBox(const QString &text, int, const QString &) override;
    QString showOpen(const QString &, int) override { return {}; }
    QString showSave(const QString &, int) override { return {}; }
    std::optional<platform::FontChoice> showFont(int) override { return std::nullopt; }
    std::optional<int> inputNumber(const QString &, const QString &, int, int, int) override
    {
        return std::nullopt;
    }
};

class QuietSystem final : public platform::System
{
public:
    void beep() override { }
    void doEvents() override;
    void endProgram() override { }
};

class NoSettings final : public platform::SettingsStore
{
public:
    void saveSetting(const QString &, const QString &, const QString &, const QString &) override {
    }
    QString readSetting(const QString &, const QString &, const QString &,
                        const QString &defaultValue) const override
    {
        return defaultValue;
    }
};

class NoPrinter final : public platform::Printer
{
public:
    QString print(const QTextDocument &) override { return QStringLiteral("no printer"); }
    QString preview(const QTextDocument &) override { return QStringLiteral("no printer"); }
};

class NoClipboard final : public platform::Clipboard
{
public:
    QString text() const override { return {}; }
    void setText(const QString &) override { }
};

class NoLauncher final : public platform::Launcher
{
public:
    bool start(const QString &) override { return false; }
    bool fileExists(const QString &) const override { return false; }
};

struct BenchDesktop
{
    // `dataFolder` holds the built bible.mdb, joke.mdb, quote.mdb and sermon.mdb.
    explicit BenchDesktop(const QString &dataFolder);

    RefusingDialogs dialogs;
    platform::FixedScreen screen { 800, 600 };
    QuietSystem system;
    NoSettings settings;
    NoPrinter printer;
    NoClipboard clipboard;
    NoLauncher launcher;
    platform::Services services;
};

} // namespace bench
