// The floor of "launch to the splash window on screen": the least a Qt program does to show
// a splash picture. Same picture, same window size as the program's splash window.

#include "FloorWindows.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const std::unique_ptr<QLabel> splash = minimal::splashPicture();
    splash->show();
    return QApplication::exec();
}
