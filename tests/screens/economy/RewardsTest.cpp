/*
 * Checks that each reward is paid once, however the player and a late advert get in each other's
 * way. The usual pattern is to start an advert, claim the plain reward before the advert answers,
 * wait, and compare the balance. Other tests cover mail, the rounding of a return and the prices
 * in the forge.
 */
#include "platform/base/Strings.h"
#include "screens/economy/offline/OfflineUI.h"
#include "support/PlayTest.h"

namespace {

class RewardsTest : public PlayTest {
protected:
    void SetUp() override {
        BeginVeteran(47, 47);
        // With the battle stopped, every change of a balance is a screen's.
        PlayManager::SetStageStart(false);
        Play("tap MainUI::OnClickedMenuUI");
    }

    static void OpenOfflineEarnings(int coins) {
        // The amount is written to the stored reward before Initialize, which sets up the screen
        // from it.
        UserManager::GetOfflineReward()._coin = coins;
        PopupManager::Popup<OfflineUI>("UI/OfflineUI")->Initialize();
    }

    // Leaves the advert's answer still to come and the screen uncovered, as on a phone after the video.
    void StartAdvert(std::string_view button) {
        Play(fmt::format("tap {}\ntap OkCancelUI::OnClickOK\nwithin 1 popups lacks UI/OkCancelUI", button));
        PopupManager::DisableLoadingUI();
    }

    static int Gems() { return Money(MONEY_TYPE::GEM); }
};

TEST_F(RewardsTest, OfflineCoinsArePaidOnceHoweverTheScreenIsLeft) {
    const int before = Coins();
    OpenOfflineEarnings(1000);
    // The first back refuses the advert and the second leaves the screen, which still pays the
    // plain 1000.
    Play("tap OfflineUI::OnClickedReward(true)\nback\nwait 0.5\nback");
    EXPECT_EQ(Coins(), before + 1000) << "after a refused advert";

    OpenOfflineEarnings(1000);
    StartAdvert("OfflineUI::OnClickedReward(true)");
    Play("tap OfflineUI::OnClickedReward(false)\nwait 2");
    // Only the plain 1000 is added, and the advert that answers during the wait adds nothing.
    EXPECT_EQ(Coins(), before + 2000) << "claimed before the advert answered";

    OpenOfflineEarnings(1000);
    StartAdvert("OfflineUI::OnClickedReward(true)");
    Play("wait 2");
    // An advert watched to its end pays double, so this round adds 2000.
    EXPECT_EQ(Coins(), before + 4000);
}

TEST_F(RewardsTest, ALateAdvertDoesNotRunTheReturnAgain) {
    Play("tap MainUI::OnClickedReturnStage");
    StartAdvert("ResetUI::SpecialReturn");
    Play("tap ResetUI::NormalReturn\nwait 2");
    // The plain return pays 650 stones. A second run after the advert's answer would change that
    // number.
    EXPECT_EQ(UserManager::GetStone(ATTRIBUTE_TYPE::NORMAL), 650);
}

TEST_F(RewardsTest, AReturnIsReckonedInSinglePrecision) {
    // Under 90 % of the way to the record, a return pays the plain amount: 3,000 stones of the map's element,
    // which are worth 3,899 coins and not 3,900, since 1.3 is a little less than that in single precision.
    UserManager::SetMaxStage(330);
    UserManager::SetStage(295);
    const int before = Coins();
    Play("tap MainUI::OnClickedReturnStage\ntap ResetUI::NormalReturn");
    EXPECT_EQ(Coins(), before + 3899);
    EXPECT_EQ(UserManager::GetStone(ATTRIBUTE_TYPE::NORMAL), 3000);
    EXPECT_EQ(UserManager::GetStone(ATTRIBUTE_TYPE::BOLT), 1260);
}

TEST_F(RewardsTest, AMissionPaysOnceADayAndItsButtonsComeBack) {
    const int before = Gems();
    UserManager::CountDailyMission(DAILY_MISSION::RESET);
    Play("tap MainUI::OnClickedDailyUI");
    StartAdvert("DailyMissionUI::OnClickedADReward(reset)");
    // The plain claim comes while the advert is still out, so the 20 gems are paid once.
    Play("tap DailyMissionUI::OnClickedReward(reset)\nwait 2\nback\nback");
    EXPECT_EQ(Gems(), before + 20);

    UserManager::ResetDailyMission();
    UserManager::CountDailyMission(DAILY_MISSION::RESET);
    // With unlimited advert rewards the tap pays at once, without a confirmation: 40 gems, twice
    // the plain 20.
    UserManager::SetAdRewardUnlimited(true);
    Play("tap MainUI::OnClickedDailyUI\ntap DailyMissionUI::OnClickedADReward(reset)");
    EXPECT_EQ(Gems(), before + 60);
}

TEST_F(RewardsTest, ALateAdvertDoesNotRepeatTheAttendanceGift) {
    while (UserManager::GetAttendance() != 6) UserManager::CheckAttendance();
    // Offers the gift for the attendance reached above.
    PlayScene::CheckAttendance();
    StartAdvert("AttendanceUI::OnClickedReward(true)");
    Play("tap AttendanceUI::OnClickedReward(false)\nwait 2");
    EXPECT_EQ(UserManager::GetEnergyDrinkCount(ATTRIBUTE_TYPE::NORMAL, UPGRADE_TYPE::POWER, 1), 4);
}

TEST_F(RewardsTest, NoSaveHoldsBothAHeroAndItsMail) {
    for (const REWARD_LIST kind : {REWARD_LIST::HERO, REWARD_LIST::RANDOM_LEGEND}) {
        PopupManager::ResetAll();
        UserManager::AddMail("mail_hero_box", kind, 3);
        // Puts the mail into the save first. Otherwise its absence from the file later on would
        // prove nothing.
        UserManager::Save();
        Play("tap MainUI::OnClickedMailUI\ntap MailCellUI::GetReward");
        // Reads the file as the claim left it. The hero must be in it and the mail gone, so both
        // changes have to go into one save, or a restart could lose the hero or pay it twice.
        const SaveSections saved = SaveFile::Read();
        EXPECT_TRUE(Contains(saved.at("scout"), kind == REWARD_LIST::HERO ? "normal_3" : "legend_"));
        EXPECT_FALSE(Contains(saved.at("mail"), "mail_hero_box"));
    }
    // Popups were reset before the second mail, so these three are its three heroes.
    Play(R"(expect popups == ["UI/MergeResultUI","UI/MergeResultUI","UI/MergeResultUI"])");
}

TEST_F(RewardsTest, AMailThatCannotBeGrantedStays) {
    UserManager::AddMail("mail_big_box", REWARD_LIST::REINFORCE_DRINK, 5);
    Play(R"(tap MainUI::OnClickedMailUI
            tap MailCellUI::GetReward
            expect popups == ["UI/MailUI"])");
    // No popup reports a reward, and the mail is still there to be claimed.
    EXPECT_EQ(UserManager::GetMail().size(), 1u);
}

TEST_F(RewardsTest, TheForgeShowsThePricesOfWhoeverPlaysNow) {
    UserManager::SetReview(true);
    UserManager::SetMoney(MONEY_TYPE::FLASK, 1000);
    UserManager::AddForgeLevel(FORGE_TYPE::NORMAL_SLOT, MONEY_TYPE::FLASK, 10);
    Play("tap MenuUI::OnClickedForgeUI");
    // After ten levels the button takes no tap, even with 1000 flasks.
    EXPECT_THROW(Play("tap ForgeCellUI::LevelUp(flask) #1"), drive::Failure);

    Play("back");
    // Puts the levels back while the screen is closed. The reopened screen must show the first
    // price again, which is 5 flasks.
    UserManager::InitForge();
    Play("tap MenuUI::OnClickedForgeUI\ntap ForgeCellUI::LevelUp(flask) #1");
    EXPECT_EQ(Money(MONEY_TYPE::FLASK), 995);
}

using ForgeTutorialTest = PlayTest;

TEST_F(ForgeTutorialTest, TheTaskTakesOnlyAHeroSlot) {
    Begin(static_cast<int>(TUTORIAL_LIST::FORGE_UPGRADE));
    UserManager::SetMoney(MONEY_TYPE::FLASK, 100);
    Play(R"(tap MainUI::OnClickedMenuUI
            tap MenuUI::OnClickedForgeUI
            tap ForgeCellUI::LevelUp(flask) #3
            tap ForgeCellUI::LevelUp(flask) #1)");
    // Two slots are tapped but only one upgrade is charged, at 5 flasks, and the task counts one.
    EXPECT_EQ(Money(MONEY_TYPE::FLASK), 95);
    EXPECT_EQ(UserManager::GetTutorialList(TUTORIAL_LIST::FORGE_UPGRADE), 1);
}

}  // namespace
