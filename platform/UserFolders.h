#pragma once

#include <QString>

namespace platform {

// "Sermons" in the user's documents folder: where the sermon library begins.
QString defaultSermonFolder();

// The user's cache folder for this program (~/.cache/Vesperline): files that can be made
// again at any time.
QString userCacheFolder();

} // namespace platform
