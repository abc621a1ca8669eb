#pragma once

#include "platform/services/Adverts.h"

namespace desktop {

// The desktop shows no adverts. Its videos still report that they are loaded, because that is what lets
// the game hand out their rewards.
class NoAdverts : public Adverts {
public:
    void Start(std::function<void()> done) override;
    std::shared_ptr<RewardedAd> CreateRewarded(const std::string& unitId, RewardedAd::Events events) override;
    std::shared_ptr<BannerAd> CreateBanner(const std::string& unitId, BannerAd::Events events) override;
};

}  // namespace desktop
