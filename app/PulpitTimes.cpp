#include "app/PulpitTimes.h"

#include "editor/TextCounts.h"

#include <algorithm>

namespace app {

PulpitTimes pulpitTimes(const QDateTime &opened, const QDateTime &now, qint64 wordsLeft,
                        int wordsPerMinute, int targetMinutes)
{
    // A clock set back while the view is open shows 0:00 rather than a negative time.
    const qint64 seconds = std::max<qint64>(0, opened.secsTo(now));
    PulpitTimes times;
    times.clock = now.time().toString(QStringLiteral("H:mm"));
    times.elapsed =
        QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
    times.left = QStringLiteral("%1 min left")
                     .arg(editor::speakingMinutes(std::max<qint64>(0, wordsLeft), wordsPerMinute));
    if (targetMinutes > 0) {
        const qint64 target = qint64(targetMinutes) * 60;
        if (seconds > target)
            times.pace = Pace::PastTarget;
        else if (seconds >= target - kNearTargetSeconds)
            times.pace = Pace::NearTarget;
    }
    return times;
}

} // namespace app
