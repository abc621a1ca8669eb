/*
 * Signs the player in to the device's game services and reports achievements there. Apart from
 * Initialize, the methods that call the service first check for a handheld device, directly or
 * through IsSignedIn or Login. ShowAchievementUI goes through Login, so a signed-out player is
 * signed in before the list opens.
 */
#include "state/services/PlatformSocial.h"

#include "platform/base/Log.h"
#include "platform/services/Device.h"
#include "platform/services/GameServices.h"

namespace {

constexpr double COMPLETE_PERCENT = 100;

bool IsSignedIn() {
    // The device is checked first, so the service is not asked at all elsewhere.
    return Device::Facts().IsHandheld() && GameServices::Get().IsSignedIn();
}

}  // namespace

void PlatformSocial::Initialize() {
    Log::Info("social init");
    GameServices::Get().Start();
}

void PlatformSocial::Login(PlatformResultCallback callback) {
    if (!Device::Facts().IsHandheld()) return callback(false, "");
    // A player who is already signed in is answered within this call.
    if (IsSignedIn()) return callback(true, GameServices::Get().PlayerID());

    Log::Info("social login start");
    GameServices::Get().SignIn([this, callback = std::move(callback)](bool success) {
        Log::Info("social login {}", success ? "success" : "failure");
        if (success) _devicePlatformID = GameServices::Get().PlayerID();
        callback(success, success ? _devicePlatformID : "");
    });
}

void PlatformSocial::Logout() {
    if (IsSignedIn()) GameServices::Get().SignOut();
}

void PlatformSocial::UnlockAchievement(const std::string& id, PopupCallback callback) {
    if (!IsSignedIn()) return;
    GameServices::Get().ReportProgress(id, COMPLETE_PERCENT, [callback = std::move(callback)](bool success) {
        Log::Info("{}", success ? "Reported achievement" : "Failed to report achievement");
        if (callback) callback(success);
    });
}

void PlatformSocial::ShowAchievementUI() {
    Login([](bool signedIn, const std::string&) {
        if (signedIn) GameServices::Get().ShowAchievements();
    });
}
