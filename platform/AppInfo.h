#pragma once

#include <QString>

namespace platform {

// The application object: the program's title and version numbers, from the build.
struct AppInfo
{
    static QString title();
    static int major();
    static int minor();
    static int revision();
};

} // namespace platform
