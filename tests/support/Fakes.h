#pragma once

#include "ScriptedDialogs.h"
#include "platform/Clipboard.h"
#include "platform/Launcher.h"
#include "platform/Printer.h"
#include "platform/Screen.h"
#include "platform/Services.h"
#include "platform/SettingsStore.h"
#include "platform/System.h"

#include <QSet>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace testing {

class FakeSystem final : public platform::System
{
public:
    void beep() override { ++beeps; }
    void doEvents() override;
    void endProgram() override { ++ends; }
    int beeps = 0;
    int ends = 0;
    int eventPasses = 0;
};

class FakeSettingsStore final : public platform::SettingsStore
{
public:
    struct Entry
    {
        QString appName, section, key, value;
    };
    void saveSetting(const QString &appName, const QString &section, const QString &key,
                     const QString &value) override
    {
        entries.append({ appName, section, key, value });
    }
    QString readSetting(const QString &appName, const QString &section, const QString &key,
                        const QString &fallback) const override
    {
        for (auto it = entries.crbegin(); it != entries.crend(); ++it)
            if (it->appName == appName && it->section == section && it->key == key)
                return it->value;
        return fallback;
    }
    QList<Entry> entries;
};

class FakePrinter final : public platform::Printer
{
public:
    QString print(const QTextDocument &document) override;
    QString preview(const QTextDocument &document) override;
    QStringList printedTexts; // the plain text of each printed document
    QStringList previewedTexts; // the plain text of each document previewed
    QString refusal; // when set, printing fails with this reason
};

class FakeClipboard final : public platform::Clipboard
{
public:
    QString text() const override { return content; }
    void setText(const QString &text) override { content = text; }
    QString content;
};

class FakeLauncher final : public platform::Launcher
{
public:
    bool start(const QString &path) override
    {
        started << path;
        return startable.contains(path);
    }
    bool fileExists(const QString &path) const override { return files.contains(path); }
    QStringList started;
    QSet<QString> startable;
    QSet<QString> files;
};

// Everything a window needs, all fake, with a temporary data folder of its own that holds
// small versions of the four reference databases (see ReferenceFixtures.h).
struct TestDesktop
{
    explicit TestDesktop(double screenWidthPixels = 1024, double screenHeightPixels = 768);

    ScriptedDialogs dialogs;
    platform::FixedScreen screen;
    FakeSystem system;
    FakeSettingsStore settings;
    FakePrinter printer;
    FakeClipboard clipboard;
    FakeLauncher launcher;
    QTemporaryDir dataDir;
    QTemporaryDir stateDir; // the user's state folder
    QTemporaryDir documentsDir; // the user's documents folder
    QTemporaryDir cacheDir; // the user's cache folder
    platform::Services services;
};

} // namespace testing
