#include "platform/AppInfo.h"

namespace platform {

QString AppInfo::title()
{
    return QStringLiteral("Vesperline");
}
int AppInfo::major()
{
    return VESPERLINE_VERSION_MAJOR;
}
int AppInfo::minor()
{
    return VESPERLINE_VERSION_MINOR;
}
int AppInfo::revision()
{
    return VESPERLINE_VERSION_PATCH;
}

} // namespace platform
