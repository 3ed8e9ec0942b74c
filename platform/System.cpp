#include "platform/System.h"

#include <QApplication>
#include <QCoreApplication>

namespace platform {

void QtSystem::beep()
{
    QApplication::beep();
}
void QtSystem::doEvents()
{
    QCoreApplication::processEvents();
}
void QtSystem::endProgram()
{
    QCoreApplication::exit(0);
}

} // namespace platform
