#pragma once

#include <string>

// Reports the milestones of play to the analytics service.
class PlatformEventLog {
public:
    void Initialize();
    bool IsInitialized() const { return _inited; }

    void Log(const std::string& name);
    void LoginEvent();
    // Sends a test error, to see that reports get through.
    void MakeError();

private:
    bool _inited = false;
};
