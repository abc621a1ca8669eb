/*
 * An interface of pure virtual calls in which signing in and reporting progress tell their outcome
 * through a callback, while the other calls take none and give no sign of failure.
 */
#pragma once

#include <functional>
#include <string>

#include "platform/base/Service.h"

// The phone's own player account, with its list of achievements.
class GameServices : public Service<GameServices> {
public:
    using Callback = std::function<void(bool success)>;

    virtual void Start() = 0;
    virtual void SignIn(Callback callback) = 0;
    virtual void SignOut() = 0;
    virtual bool IsSignedIn() const = 0;
    virtual std::string PlayerID() const = 0;
    virtual void ReportProgress(const std::string& achievementID, double percent, Callback callback) = 0;
    virtual void ShowAchievements() = 0;
};
