#pragma once

#include <QString>

namespace platform {
struct Services;
}

namespace app {

// The sermon library's folder: the setting [Library] Folder, else "Sermons" in the user's
// documents folder.
QString sermonLibraryFolder(const platform::Services &services);
void setSermonLibraryFolder(platform::Services &services, const QString &folder);

// The library's search index in the user's cache folder.
QString sermonIndexPath(const platform::Services &services, const QString &folder);

// The path of `file` within the library folder, with '/' between folders; empty when the
// file is not inside it.
QString pathInLibrary(const QString &folder, const QString &file);

} // namespace app
