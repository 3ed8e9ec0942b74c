#pragma once

// The windows of the floor programs: what Qt and SQLite alone need to show what the
// program's splash and main windows show.

#include <QLabel>
#include <QMainWindow>
#include <QStringList>
#include <QWidget>

#include <memory>

namespace minimal {

// The splash window's picture in a window of its size (447 x 331), with its texts in its
// faces, its golden cross, its window icon and an ENTER button. Call
// platform::installFontSubstitutions() first, as the program does before its first window.
std::unique_ptr<QLabel> splashPicture();

// The main window's controls in plain Qt and Qt's layouts: the menu bar with the program's
// menus and items, the composition area under its buttons and label, four captioned frames
// each with its topic list (every topic, sorted, one row high) and text view, the two search
// rows and a status line. `texts` are the five views' texts: the composition area, then the
// Bible, the sermons, the quotations and the dictionaries.
std::unique_ptr<QMainWindow> plainMainWindow(const QStringList &texts);

// Opens the four reference databases in `dataFolder`, reads the first record of each (the
// one the program's views show when its main window opens) and shows them in a
// plainMainWindow of the program's main window size.
std::unique_ptr<QMainWindow> mainWindowOverFirstRecords(const QString &dataFolder);

} // namespace minimal
