#include "platform/Screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {

namespace {

constexpr double kTwipsPerInch = 1440.0;

const QScreen *primary()
{
    return QGuiApplication::primaryScreen();
}

} // namespace

double QtScreen::width() const
{
    return primary()->size().width() * twipsPerPixelX();
}
double QtScreen::height() const
{
    return primary()->size().height() * twipsPerPixelY();
}
double QtScreen::twipsPerPixelX() const
{
    return kTwipsPerInch / primary()->logicalDotsPerInchX();
}
double QtScreen::twipsPerPixelY() const
{
    return kTwipsPerInch / primary()->logicalDotsPerInchY();
}

} // namespace platform
