/*
 * Checks the adverts, sign-ins, event log and achievements behind PlatformManager, first as a
 * desktop offers them and then as a phone does. The desktop tests need nothing but game time,
 * since the advert there is a wait. The phone tests play the part of the advert provider: they
 * mark fake videos and banners as loaded, fire their events by hand and watch the player's answer,
 * the volume and the popups.
 */
#include <gmock/gmock.h>

#include "core/popups/PopupManager.h"
#include "platform/headless/SilentAudio.h"
#include "platform/services/Settings.h"
#include "state/services/PlatformManager.h"
#include "support/OnlineTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DesktopServices : public OnlineTest {
protected:
    auto Note() {
        return [this](bool success, const std::string& = "") { _answers.push_back(success); };
    }

    std::vector<bool> _answers;
};

TEST_F(DesktopServices, AnAdvertPaysAfterASecondInWhichNothingCanBeClicked) {
    Step(3);
    // The second round shows that one advert leaves nothing behind that would block or pay the
    // next.
    for (int round = 0; round < 2; ++round) {
        _answers.clear();
        PlatformManager::ShowRewardAds(Note());
        RunFor(0.9f);
        EXPECT_THAT(_answers, IsEmpty());
        EXPECT_TRUE(PopupManager::IsLoading());
        RunFor(0.2f);
        EXPECT_THAT(_answers, ElementsAre(true));
        EXPECT_FALSE(PopupManager::IsLoading());
    }
}

TEST_F(DesktopServices, SignInsFailAtOnceAndEventsGoToTheLog) {
    Step(2);
    PlatformManager::Social().Login(Note());
    PlatformManager::Facebook().Login(Note());
    // No frame runs between the calls and this check, so both failures must be answered within the
    // call.
    EXPECT_THAT(_answers, ElementsAre(false, false));

    PlatformManager::EventLog().Log("review");
    EXPECT_TRUE(PlatformManager::EventLog().IsInitialized());
    EXPECT_TRUE(Logged("Event : review"));
}

class PhoneServices : public DesktopServices {
protected:
    // The frame after the switch gives the phone services time to request their adverts. Without
    // these the lookups below would find nothing.
    PhoneServices() {
        BecomePhone();
        Step();
    }

    // Looks up the video that is current at the moment of the call. A closed video is replaced by
    // a new one, so a test that wants to fire events on the old one has to keep its pointer.
    auto Video(const std::string& provider) {
        return _adverts->videos.at(Settings::Get(provider + "_rewarded_ad"));
    }
    auto Banner(const std::string& provider) {
        return _adverts->banners.at(Settings::Get(provider + "_banner_ad"));
    }
    static float Volume() { return dynamic_cast<SilentAudio&>(Audio::Get()).Volume(); }
};

TEST_F(PhoneServices, AVideoPlaysInSilenceAndPaysHalfASecondAfterItsReward) {
    const auto video = Video("primary");
    // With both videos ready the primary one is preferred.
    video->loaded = Video("secondary")->loaded = true;
    PlatformManager::ShowRewardAds(Note());
    EXPECT_TRUE(video->shown);
    EXPECT_FALSE(Video("secondary")->shown);
    EXPECT_EQ(Volume(), 0);

    // The reward comes before the close, and the close alone brings the sound back. Payment
    // follows between 0.4 and 0.6 seconds later.
    video->events.rewardEarned();
    video->events.closed();
    EXPECT_EQ(Volume(), 1);
    EXPECT_NE(Video("primary"), video) << "the next one is loading";
    RunFor(0.4f);
    EXPECT_THAT(_answers, IsEmpty());
    RunFor(0.2f);
    EXPECT_THAT(_answers, ElementsAre(true));
}

TEST_F(PhoneServices, AVideoThatIsClosedEarlyOrFailsPaysNothing) {
    auto video = Video("secondary");
    video->loaded = true;
    PlatformManager::ShowRewardAds(Note());
    ASSERT_TRUE(video->shown);
    // Closing without a reward gives no answer at all, not even false, whereas a video that fails
    // to show answers false at once.
    video->events.closed();
    RunFor(2);
    EXPECT_THAT(_answers, IsEmpty());

    video = Video("secondary");
    video->loaded = true;
    PlatformManager::ShowRewardAds(Note());
    video->events.failedToShow("no player");
    EXPECT_THAT(_answers, ElementsAre(false));
    EXPECT_EQ(Volume(), 1);
}

TEST_F(PhoneServices, WithoutAVideoOrANetworkThePlayerIsToldWhy) {
    Video("primary")->events.failedToLoad("no fill");
    PlatformManager::ShowRewardAds(Note());
    EXPECT_TRUE(Shows("ad_not_ready"));

    // A loaded video does not help without a network, and the message then names the network as
    // the reason.
    Video("secondary")->loaded = true;
    _device.EditFacts().online = false;
    PlatformManager::ShowRewardAds(Note());
    EXPECT_TRUE(Shows("ad_not_internet"));
    EXPECT_THAT(_answers, ElementsAre(false, false));
}

TEST_F(PhoneServices, TheFirstLoadedBannerShows) {
    const auto visible = [&] { return std::pair(Banner("primary")->visible, Banner("secondary")->visible); };
    // Loading alone shows no banner; that waits for ShowBannerAds. The secondary one steps in
    // while the primary has failed, and once both are loaded the primary goes first.
    Banner("primary")->events.failedToLoad();
    Banner("secondary")->events.loaded();
    EXPECT_EQ(visible(), std::pair(false, false));
    PlatformManager::ShowBannerAds();
    EXPECT_EQ(visible(), std::pair(false, true));

    PlatformManager::HideBannerAds();
    Banner("primary")->events.loaded();
    PlatformManager::ShowBannerAds();
    EXPECT_EQ(visible(), std::pair(true, false));
}

TEST_F(PhoneServices, AchievementsNeedASignInWhichTheirListAsksFor) {
    PlatformSocial& social = PlatformManager::Social();
    // Without a player the list does not open, and the unlock is dropped without an answer. It is
    // not made up for later either: after the sign-in the progress holds "second" alone.
    social.ShowAchievementUI();
    social.UnlockAchievement("first", Note());
    EXPECT_EQ(_gameServices->listsShown, 0);
    EXPECT_THAT(_answers, IsEmpty());

    _gameServices->player = "g-1";
    social.ShowAchievementUI();
    social.UnlockAchievement("second", Note());
    EXPECT_EQ(_gameServices->listsShown, 1);
    EXPECT_EQ(social.GetID(), "g-1");
    EXPECT_THAT(_gameServices->progress, ElementsAre(std::pair("second", 100)));
    EXPECT_THAT(_answers, ElementsAre(true));
}

}  // namespace
