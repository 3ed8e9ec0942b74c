#pragma once

#include <QString>

namespace platform {

// The fixed folder the reference databases are named under.
inline constexpr char kFixedProgramFolder[] = "C:\\Program Files\\vesperline\\";

// The program's data folder: <prefix>/share/vesperline beside <prefix>/bin, found from the
// executable's own location (the build tree has the same layout).
QString dataFolderBesideExecutable();

// Maps a path under the fixed folder to the same file name in `dataFolder`. Only the fixed
// folder is mapped; a name that tries to leave the data folder maps to nothing.
QString mapFixedPath(const QString &fixedPath, const QString &dataFolder);

} // namespace platform
