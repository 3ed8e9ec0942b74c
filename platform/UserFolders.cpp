#include "platform/UserFolders.h"

#include <QDir>
#include <QStandardPaths>

namespace platform {

QString defaultSermonFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .filePath(QStringLiteral("Sermons"));
}

QString userCacheFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
}

} // namespace platform
