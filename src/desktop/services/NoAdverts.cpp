/*
 * Stands in for an advert provider by keeping the event callbacks it is given and posting the few
 * that apply to the engine. A video counts as loaded after Load but fails on Show, while a banner
 * reports loading and draws nothing.
 */
#include "desktop/services/NoAdverts.h"

#include "platform/Engine.h"

namespace desktop {
namespace {

class EmptyVideo : public RewardedAd {
public:
    explicit EmptyVideo(Events events) : _events(std::move(events)) {}

    void Load() override { _loaded = true; }
    bool IsLoaded() const override { return _loaded; }
    void Show() override {
        // Copies just this callback, so the posted call does not depend on the video still
        // existing.
        Engine::Post([failed = _events.failedToShow] { failed("the desktop shows no adverts"); });
    }

private:
    Events _events;
    bool _loaded = false;
};

class InvisibleBanner : public BannerAd {
public:
    explicit InvisibleBanner(Events events) : _events(std::move(events)) {}

    void Load() override { Engine::Post(_events.loaded); }
    void Show() override {}
    void Hide() override {}

private:
    Events _events;
};

}  // namespace

void NoAdverts::Start(std::function<void()> done) {
    Engine::Post(std::move(done));
}

std::shared_ptr<RewardedAd> NoAdverts::CreateRewarded(const std::string&, RewardedAd::Events events) {
    return std::make_shared<EmptyVideo>(std::move(events));
}

std::shared_ptr<BannerAd> NoAdverts::CreateBanner(const std::string&, BannerAd::Events events) {
    return std::make_shared<InvisibleBanner>(std::move(events));
}

}  // namespace desktop
