#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/base/Service.h"

// Where the milestones of play are reported.
class Analytics : public Service<Analytics> {
public:
    using Parameters = std::map<std::string, std::string>;
    using StartCallback = std::function<void(bool available, const std::string& status)>;

    // Answers on the main thread.
    virtual void CheckDependencies(StartCallback callback) = 0;
    virtual void EnableCollection() = 0;
    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
};
