#include "support/PlayTest.h"

namespace {

class BoostersTest : public PlayTest {
protected:
    static int64_t Left(TIMER_ITEM item) { return UserManager::GetTimerItemRemainTime(item); }

    void WatchAdvert() {
        Play("tap AutoPlayUI::OnClickedAutoAD\n wait 0.4\n tap OkCancelUI::OnClickOK\n wait 1.6");
    }
};

TEST_F(BoostersTest, ThreeAdvertsStackAndGemsTakeOverFromThem) {
    BeginVeteran(1, 1);
    UserManager::SetMoney(MONEY_TYPE::GEM, 60);
    Play("tap MainUI::OnClickedAutoPopUp\n wait 0.4");
    for (int advert = 0; advert < 3; ++advert) WatchAdvert();
    EXPECT_NEAR(Left(TIMER_ITEM::AUTO_PLAY), 3 * 600, 9);
    Play("expect AutoPlayUI::OnClickedAutoAD == disabled");

    Play("tap AutoPlayUI::OnClickedAutoGem");
    EXPECT_EQ(Money(MONEY_TYPE::GEM), 10);
    EXPECT_NEAR(Left(TIMER_ITEM::AUTO_PLAY), 3 * 600 + 3600, 9);
    Play("expect AutoPlayUI::OnClickedAutoAD == disabled");

    Play("tap AutoPlayUI::OnClickedAutoGem");
    EXPECT_EQ(Money(MONEY_TYPE::GEM), 10);
    EXPECT_LE(Left(TIMER_ITEM::AUTO_PLAY), 3 * 600 + 3600);
}

TEST_F(BoostersTest, TheFastPackageSpeedsTheGameUpAndShutsTheOtherWays) {
    BeginVeteran(1, 1);
    UserManager::SetMoney(MONEY_TYPE::GEM, 600);
    Play(R"(tap MainUI::OnClickedFastPopUp
            wait 0.4
            tap CreateFastUI::OnClickedFastPack
            within 5 popups lacks UI/CreateFastUI
            expect speed > 1
            tap MainUI::OnClickedFastPopUp
            wait 0.4
            expect CreateFastUI::OnClickedFastAD == disabled
            expect CreateFastUI::OnClickedFastGem == disabled)");
    EXPECT_GT(Left(TIMER_ITEM::FAST), 27 * 24 * 3600);
}

}  // namespace
