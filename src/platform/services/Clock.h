#pragma once

#include <chrono>

#include "platform/base/Service.h"

// The device's wall clock. Its owner can set it, so it may jump either way.
class Clock : public Service<Clock> {
public:
    using TimePoint = std::chrono::sys_time<std::chrono::milliseconds>;

    // UTC.
    virtual TimePoint Now() const = 0;
    // What to add for local time.
    virtual std::chrono::seconds UtcOffset() const = 0;
};
