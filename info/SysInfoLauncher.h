#pragma once

#include <QString>

namespace platform {
class Dialogs;
class Launcher;
} // namespace platform

namespace info {

class Registry;

// Where the system information tool is found: first the full path of the tool, then the
// folder that holds it.
inline constexpr char kToolPathKey[] = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr char kToolPathValue[] = "PATH";
inline constexpr char kToolFolderKey[] = "SOFTWARE\\Microsoft\\Shared Tools Location";
inline constexpr char kToolFolderValue[] = "MSINFO";
inline constexpr char kToolFileInFolder[] = "/MSINFO32.EXE";

inline constexpr char kSysInfoUnavailable[] = "System Information Is Unavailable At This Time";

// Starts the system information tool named by the registry, or, when it cannot be found or
// started for any reason, says that it is unavailable.
void startSysInfo(Registry &registry, platform::Launcher &launcher, platform::Dialogs &dialogs);

} // namespace info
