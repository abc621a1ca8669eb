/*
 * Runs one rewarded video and one banner through the advert callbacks. The steps share
 * _rewardedAd: LoadAds creates it, a failure or an earned reward clears it, and OnClosed loads the
 * next one. ShowAd keeps the caller's callback in _callback, because after Show the outcome
 * arrives in OnRewardEarned or OnFailedToShow. The sound is muted for the video and comes back
 * when it closes or fails to show.
 */
#include "state/services/PlatformAds.h"

#include "core/popups/PopupManager.h"
#include "platform/base/Log.h"
#include "platform/services/Audio.h"
#include "platform/services/Device.h"

namespace {

constexpr float REWARD_DELAY = 0.5f;
constexpr float WAIT_WITHOUT_VIDEO = 1;

}  // namespace

void PlatformAds::Initialize(Component& parent, std::string rewardId, std::string bannerId) {
    _parent = &parent;
    _rewardId = std::move(rewardId);
    _bannerId = std::move(bannerId);
    LoadAds();
    LoadBanner();
}

void PlatformAds::LoadAds() {
    // The callbacks hold this, so the object must not move or die while the advert can still call.
    _rewardedAd = Adverts::Get().CreateRewarded(
        _rewardId, {.failedToLoad = [this](const std::string& message) { OnFailedToLoad(message); },
                    .failedToShow = [this](const std::string& message) { OnFailedToShow(message); },
                    .rewardEarned = [this] { OnRewardEarned(); },
                    .closed = [this] { OnClosed(); }});
    _rewardedAd->Load();
}

Sequence PlatformAds::ShowAd(PlatformCallback callback) {
    _callback = callback;
    if (!Device::Facts().IsHandheld()) {
        // With no video to cover the screen, a second click during the wait would earn the reward twice.
        PopupManager::EnableLoadingUI();
        co_yield Seconds{WAIT_WITHOUT_VIDEO};
        PopupManager::DisableLoadingUI();
        callback(true);
        co_return;
    }

    // An earlier failed load leaves no advert, so another try is made here.
    if (!_rewardedAd) LoadAds();
    while (_rewardedAd && !_rewardedAd->IsLoaded()) co_yield NextFrame{};
    // OnFailedToLoad clears the advert during the wait, which ends the loop; without this test
    // Show would be called on nothing.
    if (!_rewardedAd) {
        Audio::Get().SetVolume(1);
        callback(false);
        co_return;
    }
    Audio::Get().SetVolume(0);
    _rewardedAd->Show();
}

void PlatformAds::OnFailedToLoad(const std::string& message) {
    Log::Info("ad load failure : {}", message);
    _rewardedAd.reset();
}

void PlatformAds::OnFailedToShow(const std::string& message) {
    Log::Info("ad failure : {}", message);
    _rewardedAd.reset();
    Audio::Get().SetVolume(1);
    Answer(false);
}

void PlatformAds::OnRewardEarned() {
    Log::Info("ad reward success");
    _rewardedAd.reset();
    _parent->RunAfter(REWARD_DELAY, [this] { Answer(true); });
}

void PlatformAds::OnClosed() {
    Audio::Get().SetVolume(1);
    Log::Info("ad close");
    LoadAds();
}

void PlatformAds::Answer(bool rewarded) const {
    // A copy, since the callback may ask for the next advert.
    if (const PlatformCallback callback = _callback) callback(rewarded);
}

void PlatformAds::LoadBanner() {
    // Cleared before the banner is created, so that a load result arriving early is not
    // overwritten.
    _bannerLoaded = false;
    _bannerVisible = false;
    _bannerView = Adverts::Get().CreateBanner(_bannerId, {.loaded = [this] { _bannerLoaded = true; },
                                                          .failedToLoad = [this] { _bannerLoaded = false; }});
    _bannerView->Load();
    _bannerView->Hide();
}

bool PlatformAds::ShowBanner() {
    if (!_bannerLoaded) return false;
    _bannerVisible = true;
    _bannerView->Show();
    return true;
}

void PlatformAds::ReleaseBanner() {
    if (!_bannerVisible) return;
    // Hidden but kept, so ShowBanner can bring it back without another load.
    _bannerView->Hide();
    _bannerVisible = false;
}
