/*
 * Gives the current time, rounded down to whole milliseconds, and the local offset from UTC.
 */
#pragma once

#include <ctime>

#include "platform/services/Clock.h"

namespace desktop {

// The machine's own clock and time zone.
class SystemClock : public Clock {
public:
    TimePoint Now() const override {
        return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
    }

    std::chrono::seconds UtcOffset() const override {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        // The offset includes daylight saving time: Berlin gives 3600 in winter and 7200 in
        // summer.
        return std::chrono::seconds(local.tm_gmtoff);
    }
};

}  // namespace desktop
