#include "BenchDesktop.h"

#include <QCoreApplication>

namespace bench {

int RefusingDialogs::messageBox(const QString &text, int, const QString &)
{
    qFatal("unexpected prompt in a benchmark: %s", qPrintable(text));
}

void QuietSystem::doEvents()
{
    QCoreApplication::processEvents();
}

BenchDesktop::BenchDesktop(const QString &dataFolder)
    : services {
        dialogs, screen, system, settings, printer, clipboard, launcher, dataFolder, {}, {}
    }
{ }

} // namespace bench
