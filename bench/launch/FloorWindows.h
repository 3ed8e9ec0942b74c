#pragma once

// The windows of the floor programs: what Qt and SQLite alone need to show what the
// program's splash and main windows show.

#include <QLabel>
#include <QWidget>

#include <memory>

namespace minimal {

// The splash window's picture in a window of its size (447 x 331), with its texts in its
// faces, its golden cross, its window icon and an ENTER button. Call
// platform::installFontSubstitutions() first, as the program does before its first window.
std::unique_ptr<QLabel> splashPicture();

// Opens the four reference databases in `dataFolder`, reads the first record of each (the
// one the program's views show when its main window opens) and shows a window of the
// program's main window size with five text views: the four records and an empty one.
std::unique_ptr<QWidget> fiveTextViews(const QString &dataFolder);

} // namespace minimal
