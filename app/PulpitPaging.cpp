#include "app/PulpitPaging.h"

#include <algorithm>

namespace app {

std::optional<PulpitCommand> pulpitCommandFor(int key, Qt::KeyboardModifiers modifiers)
{
    // Ctrl+= and Ctrl+- size the text; the keypad's and Shift's variants count the same.
    const bool control = modifiers & Qt::ControlModifier;
    if (control) {
        switch (key) {
        case Qt::Key_Equal:
        case Qt::Key_Plus:
            return PulpitCommand::LargerText;
        case Qt::Key_Minus:
            return PulpitCommand::SmallerText;
        default:
            return std::nullopt;
        }
    }
    switch (key) {
    case Qt::Key_PageDown:
    case Qt::Key_Space:
    case Qt::Key_Right:
    case Qt::Key_Down:
        return PulpitCommand::PageForward;
    case Qt::Key_PageUp:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Backspace:
        return PulpitCommand::PageBack;
    case Qt::Key_N:
        return PulpitCommand::NextHeading;
    case Qt::Key_P:
        return PulpitCommand::PreviousHeading;
    case Qt::Key_Home:
        return PulpitCommand::Start;
    case Qt::Key_End:
        return PulpitCommand::End;
    case Qt::Key_B:
    case Qt::Key_Period:
        return PulpitCommand::Blank;
    case Qt::Key_S:
        return PulpitCommand::Scroll;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return PulpitCommand::ScrollFaster;
    case Qt::Key_Minus:
        return PulpitCommand::ScrollSlower;
    case Qt::Key_D:
        return PulpitCommand::SwitchColours;
    case Qt::Key_Escape:
    case Qt::Key_F5:
        return PulpitCommand::Close;
    default:
        return std::nullopt;
    }
}

int scrollAfter(PulpitCommand move, int current, const PulpitPage &page)
{
    const int reading = current + page.readingLine;
    int target = current;
    switch (move) {
    case PulpitCommand::PageForward:
        target = current + std::max(page.lineHeight, page.viewHeight - 2 * page.lineHeight);
        break;
    case PulpitCommand::PageBack:
        target = current - std::max(page.lineHeight, page.viewHeight - 2 * page.lineHeight);
        break;
    case PulpitCommand::NextHeading: {
        const auto next =
            std::upper_bound(page.headingTops.begin(), page.headingTops.end(), reading);
        if (next != page.headingTops.end())
            target = *next - page.readingLine;
        break;
    }
    case PulpitCommand::PreviousHeading: {
        // The heading of the section being read, or the one before when it is at the line.
        const auto at = std::lower_bound(page.headingTops.begin(), page.headingTops.end(), reading);
        if (at != page.headingTops.begin())
            target = *std::prev(at) - page.readingLine;
        break;
    }
    case PulpitCommand::Start:
        target = 0;
        break;
    case PulpitCommand::End:
        target = page.maximum;
        break;
    default:
        break;
    }
    return std::clamp(target, 0, std::max(0, page.maximum));
}

int sectionAt(int current, const PulpitPage &page)
{
    const auto after = std::upper_bound(page.headingTops.begin(), page.headingTops.end(),
                                        current + page.readingLine);
    return int(after - page.headingTops.begin()) - 1;
}

QRect pulpitScreen(const QList<QRect> &screens, QPoint mainWindowCentre, bool otherScreen)
{
    if (screens.isEmpty())
        return {};
    qsizetype holding = 0;
    for (qsizetype i = 0; i < screens.size(); ++i)
        if (screens[i].contains(mainWindowCentre)) {
            holding = i;
            break;
        }
    if (otherScreen && screens.size() > 1)
        return screens[holding == 0 ? 1 : 0];
    return screens[holding];
}

} // namespace app
