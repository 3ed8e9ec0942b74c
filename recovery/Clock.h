#pragma once

#include <QDateTime>

#include <functional>

namespace recovery {

// Where the keepers of old sermons (set-aside recovery files, versions) read the time, so that
// tests can let days and weeks pass.
using Clock = std::function<QDateTime()>;

inline Clock systemClock()
{
    return [] {
        return QDateTime::currentDateTime();
    };
}

} // namespace recovery
