#include "platform/WindowPlacement.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace platform {

void placeOver(QWidget &window, const QWidget &owner)
{
    const QRect ownerFrame = owner.frameGeometry();
    // The window's own size before its first show; the frame the desktop adds comes later.
    const QSize size = window.size().expandedTo(window.minimumSizeHint());
    QRect placed(QPoint(0, 0), size);
    placed.moveCenter(ownerFrame.center());
    if (const QScreen *screen = owner.screen()) {
        const QRect room = screen->availableGeometry();
        placed.moveLeft(std::clamp(placed.left(), room.left(),
                                   std::max(room.left(), room.right() - placed.width() + 1)));
        placed.moveTop(std::clamp(placed.top(), room.top(),
                                  std::max(room.top(), room.bottom() - placed.height() + 1)));
    }
    window.move(placed.topLeft());
}

} // namespace platform
