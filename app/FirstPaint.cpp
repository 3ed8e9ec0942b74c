#include "app/FirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace app {

namespace {

class FirstPaintWatch : public QObject
{
public:
    FirstPaintWatch(QWidget &widget, QObject *context, std::function<void()> then)
        : QObject(context)
        , m_then(std::move(then))
    {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // After this paint has reached the screen, not inside it.
            QTimer::singleShot(0, parent(), std::move(m_then));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_then;
};

} // namespace

void afterFirstPaint(QWidget &widget, QObject *context, std::function<void()> then)
{
    new FirstPaintWatch(widget, context, std::move(then));
}

} // namespace app
