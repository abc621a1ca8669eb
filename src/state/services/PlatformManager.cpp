/*
 * Routes adverts between two providers and starts the other services. Initialize finds or creates
 * the one component, and its Start sets the services up. The services are static, so callers reach
 * them without the instance. The primary provider is preferred, and the secondary steps in when
 * the primary has nothing to show.
 */
#include "state/services/PlatformManager.h"

#include "core/popups/PopupManager.h"
#include "platform/base/Log.h"
#include "platform/scene/Object.h"
#include "platform/services/Device.h"
#include "platform/services/Settings.h"

void PlatformManager::Initialize() {
    if (!_instance) _instance = &FindOrCreateManager<PlatformManager>("PlatformManager");
}

void PlatformManager::Start() {
    Log::Info("Platform Start");
    // Both providers get their ids only when the adverts service calls back.
    Adverts::Get().Start([this] {
        _primaryAds.Initialize(*this, Settings::Get("primary_rewarded_ad"),
                               Settings::Get("primary_banner_ad"));
        _secondaryAds.Initialize(*this, Settings::Get("secondary_rewarded_ad"),
                                 Settings::Get("secondary_banner_ad"));
    });
    _facebook.Initialize();
    _eventLog.Initialize();
    _social.Initialize();
}

void PlatformManager::ShowRewardAds(PlatformCallback callback) {
    if (!_instance) return;

    if (!Device::Facts().online) {
        PopupManager::OKPopup("ad_not_internet", nullptr);
        callback(false);
    } else if (_primaryAds.IsReady() || _secondaryAds.IsReady()) {
        PlatformAds& provider = _primaryAds.IsReady() ? _primaryAds : _secondaryAds;
        _instance->Run(provider.ShowAd(std::move(callback)));
    } else if (Device::Facts().platform == DevicePlatform::EDITOR) {
        // In the editor the reward is granted without an advert if none is ready.
        callback(true);
    } else {
        PopupManager::OKPopup("ad_not_ready", nullptr);
        callback(false);
    }
}

void PlatformManager::ShowBannerAds() {
    if (!_primaryAds.ShowBanner()) _secondaryAds.ShowBanner();
}

void PlatformManager::HideBannerAds() {
    _primaryAds.ReleaseBanner();
    _secondaryAds.ReleaseBanner();
}
