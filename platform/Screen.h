#pragma once

#include <QList>
#include <QRect>

namespace platform {

// The screen's size in twips and the twips in one pixel (1440 twips to the inch).
class Screen
{
public:
    virtual ~Screen() = default;
    virtual double width() const = 0;
    virtual double height() const = 0;
    virtual double twipsPerPixelX() const = 0;
    virtual double twipsPerPixelY() const = 0;
    // Every connected screen's area on the desktop in logical pixels, the primary first. One
    // screen of width() by height() at the origin unless a screen says otherwise.
    virtual QList<QRect> screenAreas() const;
};

// The primary screen as Qt reports it: logical pixels times 1440 / logical DPI.
class QtScreen final : public Screen
{
public:
    double width() const override;
    double height() const override;
    double twipsPerPixelX() const override;
    double twipsPerPixelY() const override;
    QList<QRect> screenAreas() const override;
};

// A screen of a given size, for tests and for machines without one; more screens beside it
// when a test sets them.
class FixedScreen final : public Screen
{
public:
    FixedScreen(double widthPixels, double heightPixels, double twipsPerPixel = 15)
        : m_widthPixels(widthPixels)
        , m_heightPixels(heightPixels)
        , m_twipsPerPixel(twipsPerPixel)
    { }
    // The areas of all screens, the primary first; empty for the one screen of the given size.
    void setScreenAreas(const QList<QRect> &areas) { m_areas = areas; }
    QList<QRect> screenAreas() const override
    {
        return m_areas.isEmpty() ? Screen::screenAreas() : m_areas;
    }
    double width() const override { return m_widthPixels * m_twipsPerPixel; }
    double height() const override { return m_heightPixels * m_twipsPerPixel; }
    double twipsPerPixelX() const override { return m_twipsPerPixel; }
    double twipsPerPixelY() const override { return m_twipsPerPixel; }

private:
    double m_widthPixels;
    double m_heightPixels;
    double m_twipsPerPixel;
    QList<QRect> m_areas;
};

} // namespace platform
