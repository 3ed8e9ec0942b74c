#pragma once

#include <QString>

namespace app {

// The groups of the settings file the main window's parts share.
inline const QString kLayoutSection = QStringLiteral("Layout"); // borders, zoom, the outline
inline const QString kPreferencesSection = QStringLiteral("Preferences"); // the user's choices

} // namespace app
