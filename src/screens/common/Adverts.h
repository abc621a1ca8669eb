#pragma once

#include <functional>

#include "core/popups/PopupManager.h"
#include "state/UserManager.h"
#include "state/services/PlatformManager.h"

// Runs `grant` once the player has agreed to an advert and watched it, or at once with the advert pass.
// The answer comes late and the screen stays usable meanwhile, so `grant` must check that it is still due.
inline void AfterAdvert(const std::function<void()>& grant) {
    if (UserManager::HasAdPass()) return grant();
    PopupManager::OKCancelPopup("ad_popup", [grant](bool ok) {
        if (!ok) return;
        PlatformManager::ShowRewardAds([grant](bool watched) {
            if (watched) grant();
        });
    });
}
