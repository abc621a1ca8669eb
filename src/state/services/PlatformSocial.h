#pragma once

#include <string>

#include "core/Callbacks.h"

// Sign-in and achievements of the phone's game services. Off a phone the sign-in fails and the rest does
// nothing.
class PlatformSocial {
public:
    void Initialize();

    void Login(PlatformResultCallback callback);
    void Logout();
    const std::string& GetID() const { return _devicePlatformID; }

    // Does nothing, and does not call back, unless the player is signed in.
    void UnlockAchievement(const std::string& id, PopupCallback callback = nullptr);
    void ShowAchievementUI();

private:
    std::string _devicePlatformID;
};
