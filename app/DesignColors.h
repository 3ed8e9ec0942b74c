#pragma once

#include <QColor>

namespace app::colors {

// The "active window border" system colour that the main window and its frame captions
// sit on. Here it is a deep slate, so that the yellow captions on it stay readable.
inline QColor activeBorder()
{
    return QColor(52, 62, 86);
}
inline QColor yellow()
{
    return QColor(255, 255, 0);
}
inline QColor lightGreen()
{
    return QColor(192, 255, 192);
}
inline QColor lightBlue()
{
    return QColor(192, 192, 255);
}
inline QColor midBlue()
{
    return QColor(128, 128, 255);
}
inline QColor lightCyan()
{
    return QColor(192, 255, 255);
}
inline QColor lightYellow()
{
    return QColor(255, 255, 192);
}
inline QColor pink()
{
    return QColor(255, 192, 255);
}
inline QColor darkPurple()
{
    return QColor(64, 0, 64);
}

} // namespace app::colors
