#pragma once

#include <functional>
#include <string_view>

#include "core/popups/PopupManager.h"
#include "state/UserManager.h"
#include "state/services/PlatformManager.h"

// Asks the question, and runs `grant` once the player has agreed to an advert and watched it. The answer
// comes late and the screen stays usable meanwhile, so `grant` must check that it is still due.
inline void OfferAdvert(std::string_view question, const std::function<void()>& grant) {
    PopupManager::OKCancelPopup(question, [grant](bool ok) {
        if (!ok) return;
        PlatformManager::ShowRewardAds([grant](bool watched) {
            if (watched) grant();
        });
    });
}

// The same for a reward that the advert pass gives at once.
inline void AfterAdvert(const std::function<void()>& grant) {
    if (UserManager::HasAdPass()) return grant();
    OfferAdvert("ad_popup", grant);
}
