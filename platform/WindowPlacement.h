#pragma once

class QWidget;

namespace platform {

// Puts a secondary window (Search All, the Scripture check, ...) over the window it serves:
// centred on the owner's outer rectangle and kept inside the available part of the owner's
// screen. A window the user has already placed is where they put it: call this only before
// its first show.
void placeOver(QWidget &window, const QWidget &owner);

} // namespace platform
