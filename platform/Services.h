#pragma once

#include <QString>

namespace platform {

class Clipboard;
class Dialogs;
class Launcher;
class Printer;
class Screen;
class SettingsStore;
class System;

// Everything a window needs from the desktop, handed to it when it is made. The program
// passes the Qt implementations; tests pass fakes and a temporary data folder.
struct Services
{
    Dialogs &dialogs;
    const Screen &screen;
    System &system;
    SettingsStore &settings;
    Printer &printer;
    Clipboard &clipboard;
    Launcher &launcher;
    QString dataFolder;
    // Where the recovery file of unsaved edits goes (the user's state folder); empty for none.
    QString recoveryFolder;
    // Where the versions of saved sermons are kept (beside the recovery folder); empty for none.
    QString versionsFolder;
    // The sermon library's folder until the user chooses another, and the folder of its
    // search index (a cache). Empty (benchmarks) means none.
    QString sermonFolder = {};
    QString cacheFolder = {};
};

} // namespace platform
