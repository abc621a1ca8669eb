#pragma once

#include <memory>
#include <string>

#include "core/Callbacks.h"
#include "platform/scene/Component.h"
#include "platform/services/Adverts.h"

// One advertising provider: a rewarded video that is loaded anew after each showing, and a banner that is
// loaded once.
class PlatformAds {
public:
    // Starts loading both. `parent` runs the provider's timed sequences.
    void Initialize(Component& parent, std::string rewardId, std::string bannerId);

    void LoadAds();
    bool IsReady() const { return _rewardedAd && _rewardedAd->IsLoaded(); }
    Sequence ShowAd(PlatformCallback callback);

    void LoadBanner();
    // False when there is no banner to show.
    bool ShowBanner();
    void ReleaseBanner();

private:
    void OnFailedToLoad(const std::string& message);
    void OnFailedToShow(const std::string& message);
    void OnRewardEarned();
    void OnClosed();
    void Answer(bool rewarded) const;

    Component* _parent = nullptr;

    std::string _rewardId = "unexpected_platform";
    std::shared_ptr<RewardedAd> _rewardedAd;
    PlatformCallback _callback;

    std::string _bannerId = "unexpected_platform";
    std::shared_ptr<BannerAd> _bannerView;
    bool _bannerLoaded = false;
    bool _bannerVisible = false;
};
