/*
 * Turns analytics collection on once the dependency check succeeds, and sends named events that
 * carry no parameters.
 */
#include "state/services/PlatformEventLog.h"

#include "platform/base/Log.h"
#include "platform/services/Analytics.h"

void PlatformEventLog::Initialize() {
    Analytics::Get().CheckDependencies([this](bool available, const std::string& status) {
        if (!available) return ::Log::Error("Analytics cannot start: {}", status);
        // Stays false when the check fails; the failure is logged and collection is not enabled.
        _inited = true;
        ::Log::Info("Analytics started");
        Analytics::Get().EnableCollection();
    });
}

void PlatformEventLog::Log(const std::string& name) {
    Analytics::Get().LogEvent(name, {});
}

void PlatformEventLog::LoginEvent() {
    Log("login");
}

void PlatformEventLog::MakeError() {
    Log("test_error");
}
