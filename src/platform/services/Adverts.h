#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/base/Service.h"

// One showing of a rewarded video. The service holds on to it while it loads or shows, so its events
// still arrive after the game has let go.
class RewardedAd {
public:
    struct Events {
        std::function<void(const std::string& message)> failedToLoad;
        std::function<void(const std::string& message)> failedToShow;
        std::function<void()> rewardEarned;
        std::function<void()> closed;
    };

    virtual ~RewardedAd() = default;

    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

// A strip across the whole width at the bottom of the screen.
class BannerAd {
public:
    struct Events {
        std::function<void()> loaded;
        std::function<void()> failedToLoad;
    };

    virtual ~BannerAd() = default;

    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

// The advertising service. Its events arrive on the main thread.
class Adverts : public Service<Adverts> {
public:
    virtual void Start(std::function<void()> done) = 0;
    virtual std::shared_ptr<RewardedAd> CreateRewarded(const std::string& unitId,
                                                       RewardedAd::Events events) = 0;
    virtual std::shared_ptr<BannerAd> CreateBanner(const std::string& unitId, BannerAd::Events events) = 0;
};
