#pragma once

#include <QDateTime>
#include <QString>

namespace app {

// How the preacher stands against the target length: in time, within two minutes of it, or
// past it.
enum class Pace { OnTime, NearTarget, PastTarget };

// The three times at the foot of the pulpit view, as shown.
struct PulpitTimes
{
    QString clock; // the time of day, "10:42"
    QString elapsed; // since the view opened, minutes and seconds, "12:05"
    QString left; // what the rest of the sermon needs at the speaking rate, "8 min left"
    Pace pace = Pace::OnTime;

    bool operator==(const PulpitTimes &) const = default;
};

// The elapsed time turns amber this long before the target.
inline constexpr qint64 kNearTargetSeconds = 2 * 60;

// The times for a view opened at `opened`, seen at `now`, with `wordsLeft` words still to be
// spoken at `wordsPerMinute`; `targetMinutes` 0 for no target (always on time).
PulpitTimes pulpitTimes(const QDateTime &opened, const QDateTime &now, qint64 wordsLeft,
                        int wordsPerMinute, int targetMinutes);

} // namespace app
