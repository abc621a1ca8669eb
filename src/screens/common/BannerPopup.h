#pragma once

#include "core/popups/PopupBase.h"
#include "platform/scene/Input.h"
#include "state/services/PlatformManager.h"

// A screen that has the banner advert up for as long as it is open.
class BannerPopup : public PopupBase {
public:
    void Close() override {
        PlatformManager::HideBannerAds();
        PopupBase::Close();
        Input::Reset();
    }

protected:
    virtual void OnOpened() = 0;

private:
    void OnShow() final {
        PlatformManager::ShowBannerAds();
        OnOpened();
    }
};
