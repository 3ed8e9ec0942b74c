// The floor of "launch to the splash window on screen": the least a Qt program does to show
// what the splash window shows: the same picture, texts, faces and window size.

#include "FloorWindows.h"

#include "platform/Fonts.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    platform::installFontSubstitutions(); // the program's font set-up, before the splash
    const std::unique_ptr<QLabel> splash = minimal::splashPicture();
    splash->show();
    return QApplication::exec();
}
