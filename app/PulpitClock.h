#pragma once

#include <QDateTime>

namespace app {

// Where the pulpit view reads the time of day; tests hand it a clock they move by hand.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

class SystemClock final : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

} // namespace app
