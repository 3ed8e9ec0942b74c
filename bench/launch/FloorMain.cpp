// The floor of "ENTER to the main window painted", of "launch to the main window painted"
// and of the peak memory: the splash window of bench-floor-splash; Return opens four SQLite
// files, looks up four rows and shows the main window's controls in plain Qt.
//
//   bench-floor-main <data folder>

#include "FloorWindows.h"

#include "platform/Fonts.h"

#include <QApplication>
#include <QShortcut>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    platform::installFontSubstitutions(); // the program's font set-up, before the splash
    if (argc < 2)
        qFatal("usage: bench-floor-main <data folder>");
    const QString dataFolder = QString::fromLocal8Bit(argv[1]);

    const std::unique_ptr<QLabel> splash = minimal::splashPicture();
    std::unique_ptr<QMainWindow> main;
    QShortcut enter(QKeySequence(Qt::Key_Return), splash.get());
    QObject::connect(&enter, &QShortcut::activated, splash.get(), [&] {
        splash->hide();
        main = minimal::mainWindowOverFirstRecords(dataFolder);
    });
    splash->show();
    return QApplication::exec();
}
