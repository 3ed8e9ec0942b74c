#include "app/BorderHandle.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace app {

BorderHandle::BorderHandle(Qt::Orientation orientation, const QString &accessibleName,
                           QWidget *parent)
    : QWidget(parent)
    , m_orientation(orientation)
{
    // A vertical border between two columns is dragged sideways, and the other way round.
    setCursor(orientation == Qt::Vertical ? Qt::SplitHCursor : Qt::SplitVCursor);
    setAccessibleName(accessibleName);
    setFocusPolicy(Qt::TabFocus);
}

void BorderHandle::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    m_pressedAt = event->globalPosition().toPoint();
    m_dragging = true;
    Q_EMIT pressed();
}

void BorderHandle::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging)
        return QWidget::mouseMoveEvent(event);
    const QPoint moved = event->globalPosition().toPoint() - m_pressedAt;
    Q_EMIT dragged(m_orientation == Qt::Vertical ? moved.x() : moved.y());
}

void BorderHandle::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_dragging || event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    m_dragging = false;
    Q_EMIT released();
}

void BorderHandle::keyPressEvent(QKeyEvent *event)
{
    const bool sideways = m_orientation == Qt::Vertical;
    int direction = 0;
    switch (event->key()) {
    case Qt::Key_Left:
        direction = sideways ? -1 : 0;
        break;
    case Qt::Key_Right:
        direction = sideways ? 1 : 0;
        break;
    case Qt::Key_Up:
        direction = sideways ? 0 : -1;
        break;
    case Qt::Key_Down:
        direction = sideways ? 0 : 1;
        break;
    default:
        break;
    }
    if (direction == 0)
        return QWidget::keyPressEvent(event);
    const int step = event->modifiers().testFlag(Qt::ControlModifier) ? 1 : kKeyStep;
    // One key press is a whole drag: the border is saved where it stops, as after a mouse drag.
    Q_EMIT pressed();
    Q_EMIT dragged(direction * step);
    Q_EMIT released();
}

void BorderHandle::paintEvent(QPaintEvent *)
{
    // Unseen unless it has the keyboard focus; then the usual focus frame shows where it is.
    if (!hasFocus())
        return;
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = rect();
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

} // namespace app
