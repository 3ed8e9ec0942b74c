#pragma once

#include <functional>

class QObject;
class QWidget;

namespace app {

// Runs `then` once, in the event loop's pass after `widget` was first painted: for work a
// window can do once the user sees it. Nothing runs if `context` goes first.
void afterFirstPaint(QWidget &widget, QObject *context, std::function<void()> then);

} // namespace app
