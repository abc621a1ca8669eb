/*
 * Checks the timed boosters: how adverts, gems and store packages add time, and which buttons each
 * of them shuts. Some tests press the real buttons, while the table test writes a timer directly
 * and then opens the screen to read it.
 */
#include "state/server/ServerManager.h"
#include "support/PlayTest.h"

namespace {

class BoostersTest : public PlayTest {
protected:
    static int64_t Left(TIMER_ITEM item) { return UserManager::GetTimerItemRemainTime(item); }

    void WatchAdvert() {
        // The first wait lets the confirmation appear, the second lets the advert finish and pay.
        Play("tap AutoPlayUI::OnClickedAutoAD\n wait 0.4\n tap OkCancelUI::OnClickOK\n wait 1.6");
    }
};

TEST_F(BoostersTest, ThreeAdvertsStackAndGemsTakeOverFromThem) {
    BeginVeteran(1, 1);
    UserManager::SetMoney(MONEY_TYPE::GEM, 60);
    Play("tap MainUI::OnClickedAutoPopUp\n wait 0.4");
    for (int advert = 0; advert < 3; ++advert) WatchAdvert();
    // Each advert adds 600 seconds. The margin of 9 covers the time that runs off while the
    // adverts play.
    EXPECT_NEAR(Left(TIMER_ITEM::AUTO_PLAY), 3 * 600, 9);
    Play("expect AutoPlayUI::OnClickedAutoAD == disabled");

    Play("tap AutoPlayUI::OnClickedAutoGem");
    // An hour costs 50 gems and is added to what is left: 1800 + 3600 = 5400 seconds. The 10 gems
    // that remain cannot pay for the next tap, so neither the gems nor the time may change then.
    EXPECT_EQ(Money(MONEY_TYPE::GEM), 10);
    EXPECT_NEAR(Left(TIMER_ITEM::AUTO_PLAY), 3 * 600 + 3600, 9);
    Play("expect AutoPlayUI::OnClickedAutoAD == absent");

    Play("tap AutoPlayUI::OnClickedAutoGem");
    EXPECT_EQ(Money(MONEY_TYPE::GEM), 10);
    EXPECT_LE(Left(TIMER_ITEM::AUTO_PLAY), 3 * 600 + 3600);
}

TEST_F(BoostersTest, BoughtTimeTakesThePlaceOfTheWaysThatItShuts) {
    BeginVeteran(1, 1);
    struct Case {
        TIMER_ITEM_TYPE source;
        int64_t seconds;
        const char *advert, *gems, *clock, *wrong;
    };
    // Time bought with gems shuts the advert only, and time from the store shuts both ways. 5000
    // seconds read 83:20 in minutes for gems but 01:23:20 for the store, where the hours appear
    // only from one hour on: 3000 seconds read 50:00. The last column is the same time in the
    // other form.
    for (const Case& each :
         {Case{TIMER_ITEM_TYPE::GEM, 5000, "absent", "enabled", "83:20", "01:23:20"},
          {TIMER_ITEM_TYPE::IAP, 5000, "absent", "absent", "01:23:20 | +60 min | 01:23:20", "83:20"},
          {TIMER_ITEM_TYPE::IAP, 3000, "absent", "absent", "50:00 | +60 min | 50:00", "00:50:00"},
          {TIMER_ITEM_TYPE::AD, 600, "enabled", "enabled", "10:00", "00:10:00"}}) {
        // A reference to the player's own timer, so the two writes take effect without any
        // purchase.
        TimerItemData& timer = UserManager::GetTimerItem(TIMER_ITEM::AUTO_PLAY);
        timer._currentType = each.source;
        timer._endTime = ServerManager::GetNetworkTime(true) + each.seconds;
        Play(fmt::format(R"(open UI/AutoPlayUI
                            expect AutoPlayUI::OnClickedAutoAD == {}
                            expect AutoPlayUI::OnClickedAutoGem == {}
                            expect text contains {}
                            expect text lacks {})",
                         each.advert, each.gems, each.clock, each.wrong));
        PopupManager::ResetAll();
    }
}

TEST_F(BoostersTest, TheFastPackageSpeedsTheGameUpAndShutsTheOtherWays) {
    Play("setting store sandbox");
    BeginVeteran(1, 1);
    UserManager::SetMoney(MONEY_TYPE::GEM, 600);
    Play(R"(tap MainUI::OnClickedFastPopUp
            wait 0.4
            tap CreateFastUI::OnClickedFastPack
            within 5 popups lacks UI/CreateFastUI
            expect speed > 1
            tap MainUI::OnClickedFastPopUp
            wait 0.4
            expect CreateFastUI::OnClickedFastAD == absent
            expect CreateFastUI::OnClickedFastGem == absent)");
    // The package lasts for weeks, so more than 27 days must be left.
    EXPECT_GT(Left(TIMER_ITEM::FAST), 27 * 24 * 3600);
}

}  // namespace
