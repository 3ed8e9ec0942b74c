#include "app/ResolutionCheck.h"

#include "app/NumberText.h"
#include "platform/Screen.h"

#include <cmath>
#include <cstdint>

namespace app {

std::optional<QString> resolutionAdvice(const platform::Screen &screen)
{
    const double width = screen.width() / screen.twipsPerPixelX();
    const double height = screen.height() / screen.twipsPerPixelY();
    // Rounded half to even, as a 16-bit integer.
    const auto widthPixels = static_cast<std::int16_t>(std::nearbyint(width));
    const auto heightPixels = static_cast<std::int16_t>(std::nearbyint(height));
    if (widthPixels == 800 && heightPixels == 600)
        return std::nullopt;
    return QStringLiteral("This program works best at 800x600 resolution and the current "
                          "resolution is: ")
        + shortestSingleText(static_cast<float>(width)) + QLatin1Char('x')
        + shortestSingleText(static_cast<float>(height));
}

} // namespace app
