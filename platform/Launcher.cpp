#include "platform/Launcher.h"

#include <QFileInfo>
#include <QProcess>

namespace platform {

bool QtLauncher::start(const QString &path)
{
    // The path is the program itself, never a shell line: no arguments, no interpretation.
    if (path.isEmpty())
        return false;
    return QProcess::startDetached(path, {});
}

bool QtLauncher::fileExists(const QString &path) const
{
    return QFileInfo(path).isFile();
}

} // namespace platform
