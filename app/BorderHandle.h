#pragma once

#include <QPoint>
#include <QWidget>

namespace app {

// An invisible strip over the gap between two panels that the user drags to move the
// border between them. It reports how far it was dragged since the press. It takes the
// keyboard focus too (Tab reaches it), and the arrow keys along its axis move it a step at a
// time, so the border can be moved without a mouse.
class BorderHandle : public QWidget
{
    Q_OBJECT

public:
    BorderHandle(Qt::Orientation orientation, const QString &accessibleName, QWidget *parent);

    Qt::Orientation orientation() const { return m_orientation; }

    // Pixels one arrow key moves the border (Ctrl+arrow moves it one pixel).
    static constexpr int kKeyStep = 10;

Q_SIGNALS:
    void pressed();
    // Pixels moved along the handle's axis since the press (right or down is positive).
    void dragged(int delta);
    void released();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Qt::Orientation m_orientation;
    QPoint m_pressedAt;
    bool m_dragging = false;
};

} // namespace app
