#include "platform/FormGeometry.h"

#include "platform/Screen.h"

#include <QWidget>

#include <cmath>

namespace platform {

namespace {

int toPixels(double twips, double twipsPerPixel)
{
    return static_cast<int>(std::lround(twips / twipsPerPixel));
}

} // namespace

double FormGeometry::left() const
{
    return m_window.frameGeometry().x() * m_screen.twipsPerPixelX();
}
double FormGeometry::top() const
{
    return m_window.frameGeometry().y() * m_screen.twipsPerPixelY();
}
double FormGeometry::width() const
{
    return m_window.frameGeometry().width() * m_screen.twipsPerPixelX();
}
double FormGeometry::height() const
{
    return m_window.frameGeometry().height() * m_screen.twipsPerPixelY();
}

void FormGeometry::setLeft(double twips)
{
    m_window.move(toPixels(twips, m_screen.twipsPerPixelX()), m_window.frameGeometry().y());
}

void FormGeometry::setTop(double twips)
{
    m_window.move(m_window.frameGeometry().x(), toPixels(twips, m_screen.twipsPerPixelY()));
}

void FormGeometry::setWidth(double twips)
{
    const int frameExtra = m_window.frameGeometry().width() - m_window.width();
    m_window.resize(std::max(0, toPixels(twips, m_screen.twipsPerPixelX()) - frameExtra),
                    m_window.height());
}

void FormGeometry::setHeight(double twips)
{
    const int frameExtra = m_window.frameGeometry().height() - m_window.height();
    m_window.resize(m_window.width(),
                    std::max(0, toPixels(twips, m_screen.twipsPerPixelY()) - frameExtra));
}

void FormGeometry::centreOnScreen()
{
    setTop(m_screen.height() / 2 - height() / 2);
    setLeft(m_screen.width() / 2 - width() / 2);
}

} // namespace platform
