#include "app/PrintLayoutSettings.h"
#include "app/Windows.h"
#include "app/frmMain.h"
#include "app/frmSplash.h"
#include "platform/AppInfo.h"
#include "platform/Clipboard.h"
#include "platform/DataFolder.h"
#include "platform/Fonts.h"
#include "platform/Launcher.h"
#include "platform/Look.h"
#include "platform/Printer.h"
#include "platform/QtDialogs.h"
#include "platform/Screen.h"
#include "platform/Services.h"
#include "platform/SessionEnd.h"
#include "platform/SettingsStore.h"
#include "platform/System.h"
#include "platform/UserFolders.h"
#include "printing/PagePrinter.h"
#include "recovery/RecoveryFolder.h"
#include "recovery/SermonVersions.h"

#include <QApplication>
#include <QDate>
#include <QSessionManager>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(platform::AppInfo::title());
    // The program decides when it ends: when its last window is unloaded.
    QApplication::setQuitOnLastWindowClosed(false);
    platform::installFontSubstitutions();
    platform::applyDesignLook();

    platform::QtDialogs dialogs;
    platform::QtScreen screen;
    platform::QtSystem system;
    platform::QtSettingsStore settings;
    // Prints and previews the pages as Page Setup lays them out.
    platform::QtPrinter printer(
        [&settings](const QTextDocument &document, QPagedPaintDevice &device) {
            return printing::paintPages(document, app::loadPrintLayout(settings),
                                        { printing::sermonTitle(document), QDate::currentDate() },
                                        device);
        });
    platform::QtClipboard clipboard;
    platform::QtLauncher launcher;
    platform::Services services { dialogs,
                                  screen,
                                  system,
                                  settings,
                                  printer,
                                  clipboard,
                                  launcher,
                                  platform::dataFolderBesideExecutable(),
                                  recovery::defaultRecoveryFolder(),
                                  recovery::defaultVersionsFolder(),
                                  platform::defaultSermonFolder(),
                                  platform::userCacheFolder() };

    app::Windows windows(services);
    // Qt does not close the windows when the desktop session ends; the main window is asked.
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &application,
                     [&windows](QSessionManager &manager) {
                         if (!windows.isMainLoaded())
                             return;
                         platform::QtSessionEnd session(manager);
                         windows.main().Session_End(session);
                     });
    windows.splash().show();
    return QApplication::exec();
}
