#pragma once

#include "platform/services/Clock.h"

// A clock that moves only when it is told to. It starts on a Monday morning.
class VirtualClock : public Clock {
public:
    TimePoint Now() const override { return std::chrono::floor<std::chrono::milliseconds>(_now); }
    std::chrono::seconds UtcOffset() const override { return {}; }

    void Set(TimePoint now) { _now = now; }
    void Advance(double seconds) {
        _now += std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(seconds));
    }

private:
    std::chrono::sys_time<std::chrono::microseconds> _now =
        std::chrono::sys_days(std::chrono::year(2027) / 1 / 4) + std::chrono::hours(3);
};
