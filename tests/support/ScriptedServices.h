#pragma once

#include <deque>
#include <utility>

#include "backend/client/Client.h"
#include "platform/services/Adverts.h"
#include "platform/services/GameServices.h"
#include "platform/services/SocialLogin.h"

// The services of a phone, which do what the test tells them and note what they are asked.

class ScriptedAdverts : public Adverts {
public:
    struct Video : RewardedAd {
        Events events;
        bool loaded = false;
        bool shown = false;

        void Load() override {}
        bool IsLoaded() const override { return loaded; }
        void Show() override { shown = true; }
    };

    struct Banner : BannerAd {
        Events events;
        bool visible = true;

        void Load() override {}
        void Show() override { visible = true; }
        void Hide() override { visible = false; }
    };

    // The newest of each unit.
    std::map<std::string, std::shared_ptr<Video>> videos;
    std::map<std::string, std::shared_ptr<Banner>> banners;

    void Start(std::function<void()> done) override { done(); }

    std::shared_ptr<RewardedAd> CreateRewarded(const std::string& unitId,
                                               RewardedAd::Events events) override {
        videos[unitId] = std::make_shared<Video>();
        videos[unitId]->events = std::move(events);
        return videos[unitId];
    }

    std::shared_ptr<BannerAd> CreateBanner(const std::string& unitId, BannerAd::Events events) override {
        banners[unitId] = std::make_shared<Banner>();
        banners[unitId]->events = std::move(events);
        return banners[unitId];
    }
};

class ScriptedGameServices : public GameServices {
public:
    std::string player;  // Whom a sign-in brings; it fails while this is empty.
    bool signedIn = false;
    std::map<std::string, double> progress;
    int listsShown = 0;

    void Start() override {}
    void SignIn(Callback callback) override { callback(signedIn = !player.empty()); }
    void SignOut() override { signedIn = false; }
    bool IsSignedIn() const override { return signedIn; }
    std::string PlayerID() const override { return player; }
    void ShowAchievements() override { ++listsShown; }

    void ReportProgress(const std::string& achievementID, double percent, Callback callback) override {
        progress[achievementID] = percent;
        callback(true);
    }
};

// Says yes to every login, even with no token to show for it.
class ScriptedSocialLogin : public SocialLogin {
public:
    std::string token;

    void Login(std::function<void(bool success)> callback) override { callback(true); }
    void Logout() override { token.clear(); }
    std::string AccessToken() const override { return token; }
    void Share(const std::string&) override {}
};

// The real backend inside the game, behind a wire on which a test can put answers of its own.
class ScriptedBackend : public backend::Client {
public:
    explicit ScriptedBackend(const std::filesystem::path& databaseFile);

    // The next request of that operation gets this, and does not reach the backend.
    void Refuse(const std::string& operation, BACKEND_ERROR error);
    void Answer(const std::string& operation, const std::string& resultJson);

    std::vector<std::string> operations;
    std::string lastRequest;

private:
    void Carry(const std::string& request, const std::function<void(const backend::Delivery&)>& deliver);

    backend::Transport _real;
    std::map<std::string, std::deque<std::string>> _answers;
};
