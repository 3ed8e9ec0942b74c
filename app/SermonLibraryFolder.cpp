#include "app/SermonLibraryFolder.h"

#include "library/LibraryIndex.h"
#include "platform/AppInfo.h"
#include "platform/Services.h"
#include "platform/SettingsStore.h"

#include <QDir>
#include <QFileInfo>

namespace app {

namespace {

const QString kLibrarySection = QStringLiteral("Library");
const QString kFolderKey = QStringLiteral("Folder");

} // namespace

QString sermonLibraryFolder(const platform::Services &services)
{
    return services.settings.readSetting(platform::AppInfo::title(), kLibrarySection, kFolderKey,
                                         services.sermonFolder);
}

void setSermonLibraryFolder(platform::Services &services, const QString &folder)
{
    services.settings.saveSetting(platform::AppInfo::title(), kLibrarySection, kFolderKey, folder);
}

QString sermonIndexPath(const platform::Services &services, const QString &folder)
{
    return library::LibraryIndex::pathFor(services.cacheFolder, folder);
}

QString pathInLibrary(const QString &folder, const QString &file)
{
    if (folder.isEmpty() || file.isEmpty())
        return {};
    const QString root = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QString path = QDir::cleanPath(QFileInfo(file).absoluteFilePath());
    if (!path.startsWith(root + QLatin1Char('/')))
        return {};
    return path.mid(root.size() + 1);
}

} // namespace app
