#pragma once

#include "core/popups/PopupBase.h"
#include "state/services/PlatformManager.h"

// A screen that has the banner advert up for as long as it is open.
class BannerPopup : public TapEndingPopup<PopupBase> {
public:
    void Close() override {
        PlatformManager::HideBannerAds();
        TapEndingPopup::Close();
    }

protected:
    virtual void OnOpened() = 0;

private:
    void OnShow() final {
        PlatformManager::ShowBannerAds();
        OnOpened();
    }
};
