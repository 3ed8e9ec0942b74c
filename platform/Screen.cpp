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

QList<QRect> Screen::screenAreas() const
{
    return { QRect(0, 0, qRound(width() / twipsPerPixelX()), qRound(height() / twipsPerPixelY())) };
}

QList<QRect> QtScreen::screenAreas() const
{
    QList<QRect> areas;
    if (const QScreen *first = primary())
        areas << first->geometry();
    for (const QScreen *screen : QGuiApplication::screens())
        if (screen != primary())
            areas << screen->geometry();
    return areas;
}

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
