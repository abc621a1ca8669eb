#pragma once

#include "platform/services/Analytics.h"

namespace desktop {

// On the desktop analytics events go to the log and no further.
class LoggedAnalytics : public Analytics {
public:
    void CheckDependencies(StartCallback callback) override;
    void EnableCollection() override {}
    void LogEvent(const std::string& name, const Parameters& parameters) override;
};

}  // namespace desktop
