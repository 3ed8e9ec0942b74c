#include "widgets/RainButton.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace widgets {

namespace {

constexpr qreal kCornerRadius = 4.0;

// Pressing sinks the face; the pointer passing over lifts it.
QColor shade(const QColor &color, bool down, bool hot)
{
    if (down)
        return color.darker(125);
    if (hot)
        return color.lighter(118);
    return color;
}

} // namespace

RainButton::RainButton(QWidget *parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
}

void RainButton::setCaption(const QString &caption)
{
    setText(caption);
    setAccessibleName(caption);
}

void RainButton::setBackColor(const QColor &color)
{
    m_backColor = color;
    update();
}

void RainButton::setForeColor(const QColor &color)
{
    m_foreColor = color;
    update();
}

void RainButton::setBackFill(BackFillStyle style)
{
    m_backFill = style;
    update();
}

void RainButton::setBackGradient(const QColor &color)
{
    m_backGradient = color;
    update();
}

void RainButton::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    update();
}

void RainButton::setMouseTrack(bool on)
{
    m_mouseTrack = on;
    if (!on)
        m_hot = false;
    update();
}

QSize RainButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    return QSize(metrics.horizontalAdvance(text()) + 16, metrics.height() + 8);
}

void RainButton::enterEvent(QEnterEvent *event)
{
    if (m_mouseTrack) {
        m_hot = true;
        update();
    }
    QAbstractButton::enterEvent(event);
}

void RainButton::leaveEvent(QEvent *event)
{
    if (m_hot) {
        m_hot = false;
        update();
    }
    QAbstractButton::leaveEvent(event);
}

void RainButton::keyPressEvent(QKeyEvent *event)
{
    // Space is handled by QAbstractButton (press on key down, click on key up); Enter and
    // Return click at once, as a push button with the focus does.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (!event->isAutoRepeat())
            click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void RainButton::fillBackground(QPainter &painter, const QRectF &face) const
{
    const bool down = isDown();
    switch (m_backFill) {
    case bfVertGradient:
    case bfHorzGradient: {
        QLinearGradient gradient(
            face.topLeft(), m_backFill == bfVertGradient ? face.bottomLeft() : face.topRight());
        gradient.setColorAt(0.0, shade(m_backColor, down, m_hot));
        gradient.setColorAt(1.0, shade(m_backGradient, down, m_hot));
        painter.setBrush(gradient);
        break;
    }
    case bfPicture:
        if (!m_picture.isNull()) {
            painter.setBrush(QBrush(m_picture));
            break;
        }
        [[fallthrough]];
    case bfSolid:
        painter.setBrush(shade(m_backColor, down, m_hot));
        break;
    }
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(face, kCornerRadius, kCornerRadius);
}

void RainButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF outer = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QRectF face =
        outer.adjusted(1, 1, -1, -1).translated(isDown() ? 0.5 : 0, isDown() ? 0.5 : 0);

    fillBackground(painter, face);

    // A bevel: light on the top and left, dark on the bottom and right; reversed when down.
    const QColor light = QColor(255, 255, 255, isEnabled() ? 150 : 80);
    const QColor dark = QColor(0, 0, 0, isEnabled() ? 110 : 50);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(isDown() ? dark : light, 1));
    painter.drawLine(face.topLeft() + QPointF(2, 0.5), face.topRight() + QPointF(-2, 0.5));
    painter.drawLine(face.topLeft() + QPointF(0.5, 2), face.bottomLeft() + QPointF(0.5, -2));
    painter.setPen(QPen(isDown() ? light : dark, 1));
    painter.drawLine(face.bottomLeft() + QPointF(2, -0.5), face.bottomRight() + QPointF(-2, -0.5));
    painter.drawLine(face.topRight() + QPointF(-0.5, 2), face.bottomRight() + QPointF(-0.5, -2));
    painter.setPen(QPen(QColor(0, 0, 0, 160), 1));
    painter.drawRoundedRect(outer, kCornerRadius + 1, kCornerRadius + 1);

    QColor textColor = m_foreColor;
    if (!isEnabled())
        textColor.setAlpha(110);
    painter.setPen(textColor);
    painter.setFont(font());
    painter.drawText(face, Qt::AlignCenter | Qt::TextShowMnemonic, text());

    if (hasFocus()) {
        QPen focusPen(QColor(0, 0, 0, 170), 1, Qt::DotLine);
        painter.setPen(focusPen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(face.adjusted(2.5, 2.5, -2.5, -2.5), 2, 2);
    }
}

} // namespace widgets
