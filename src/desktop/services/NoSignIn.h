#pragma once

#include "platform/services/GameServices.h"
#include "platform/services/SocialLogin.h"

namespace desktop {

// The desktop has no player account of its own, so nobody ever signs in.
class NoGameServices : public GameServices {
public:
    void Start() override {}
    void SignIn(Callback callback) override { callback(false); }
    void SignOut() override {}
    bool IsSignedIn() const override { return false; }
    std::string PlayerID() const override { return ""; }
    void ReportProgress(const std::string&, double, Callback callback) override { callback(false); }
    void ShowAchievements() override {}
};

// Nor does it talk to a social network: every login is refused at once.
class NoSocialLogin : public SocialLogin {
public:
    void Login(std::function<void(bool success)> callback) override { callback(false); }
    void Logout() override {}
    std::string AccessToken() const override { return ""; }
    void Share(const std::string&) override {}
};

}  // namespace desktop
