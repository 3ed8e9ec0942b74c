#pragma once

#include <QString>

#include <optional>

namespace platform {
class Screen;
}

namespace app {

// The advice the splash screen gives once when the screen is not 800 x 600 pixels: the
// message text, or nothing when the screen is exactly that size.
std::optional<QString> resolutionAdvice(const platform::Screen &screen);

} // namespace app
