/*
 * Reports analytics as available through a posted callback, and writes each event as one log line.
 */
#include "desktop/services/LoggedAnalytics.h"

#include "platform/Engine.h"
#include "platform/base/Log.h"

namespace desktop {

void LoggedAnalytics::CheckDependencies(StartCallback callback) {
    Engine::Post([callback = std::move(callback)] { callback(true, "available"); });
}

void LoggedAnalytics::LogEvent(const std::string& name, const Parameters& parameters) {
    std::string details;
    // An event "won" with wave=3 is logged as "Event : won wave=3".
    for (const auto& [key, value] : parameters) details += fmt::format(" {}={}", key, value);
    Log::Info("Event : {}{}", name, details);
}

}  // namespace desktop
