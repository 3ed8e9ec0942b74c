#pragma once

namespace platform {

// The design's font names are kept in the code; families missing on this system are
// substituted once, at start-up, by faces that are installed.
void installFontSubstitutions();

} // namespace platform
