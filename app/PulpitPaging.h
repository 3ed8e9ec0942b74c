#pragma once

#include <QKeyEvent>
#include <QList>
#include <QRect>

#include <optional>
#include <vector>

namespace app {

// What a key (or a presentation clicker, which sends keys) asks of the pulpit view.
enum class PulpitCommand {
    PageForward,
    PageBack,
    NextHeading,
    PreviousHeading,
    Start,
    End,
    Blank,
    Scroll, // starts or stops scrolling at the speaking rate
    ScrollFaster,
    ScrollSlower,
    SwitchColours,
    LargerText,
    SmallerText,
    Close,
};

// The key table of the pulpit view; nothing for a key it does not use.
std::optional<PulpitCommand> pulpitCommandFor(int key, Qt::KeyboardModifiers modifiers);

// The view's text as the reading position sees it, in pixels of the laid-out document: the
// height of what shows, of one line, the furthest the view scrolls, where the reading line
// sits below the top of the view, and the tops of the headings in document order.
struct PulpitPage
{
    int viewHeight = 0;
    int lineHeight = 0;
    int maximum = 0;
    int readingLine = 0;
    std::vector<int> headingTops;
};

// Where the view scrolls to for a move from `current` (the top of the view in the document);
// moves other than paging, headings, start and end leave it where it is. A page is the view
// less two lines, so the last two lines read stay in sight; a heading move brings the
// heading to the reading line.
int scrollAfter(PulpitCommand move, int current, const PulpitPage &page);

// The index of the heading whose section holds the reading line (the last heading at or
// above it), or -1 before the first heading.
int sectionAt(int current, const PulpitPage &page);

// The screen the pulpit view covers: the one holding `mainWindowCentre` (the first when none
// does), or another one when `otherScreen` is asked for and there is more than one.
QRect pulpitScreen(const QList<QRect> &screens, QPoint mainWindowCentre, bool otherScreen);

} // namespace app
