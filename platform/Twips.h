#pragma once

#include <QRect>

#include <cmath>

namespace platform {

// Design-time layouts are in twips; on screen 15 twips make one logical pixel (96 dpi).
inline constexpr double kTwipsPerLogicalPixel = 15.0;

inline int twipsToPixels(double twips)
{
    return static_cast<int>(std::lround(twips / kTwipsPerLogicalPixel));
}

inline QRect rectFromTwips(int left, int top, int width, int height)
{
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                 twipsToPixels(height));
}

} // namespace platform
