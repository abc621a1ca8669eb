/*
 * Checks the boss lobby: which elements are open on which day, which levels can be fought or
 * cleared, and how tickets are spent, bought and refilled. The schedule is tested as a plain
 * function of time. The other tests begin with a best level of 5 and three tickets, and compare
 * tickets, rewards and popups after each action. Some call the handlers of a cell directly, to
 * reach them when a button would no longer take a tap.
 */
#include "screens/economy/boss/BossCellUI.h"
#include "screens/economy/boss/BossUI.h"
#include "state/server/ServerManager.h"
#include "support/PlayTest.h"

namespace {

using namespace std::chrono;

TEST(BossSchedule, EachWeekdayOpensItsElementsNineHoursEarly) {
    // 15:00 UTC on Sunday is midnight on Monday nine hours further east, which is where the
    // bosses' day begins.
    sys_seconds time = sys_days{2027y / January / 3} + 15h;  // Monday begins.
    for (const std::string_view expected : {"1000", "0100", "0010", "0001", "1100", "0011", "1111"}) {
        // The first and the last second of the day must give the same answer. Each digit of the
        // expected text is one element, in the order of the enum.
        for (const sys_seconds moment : {time, time + 24h - 1s}) {
            std::string open;
            for (const ATTRIBUTE_TYPE type : EnumValues<ATTRIBUTE_TYPE>())
                open += BossUI::IsOpen(type, moment) ? '1' : '0';
            EXPECT_EQ(open, expected);
        }
        time += 24h;
    }
}

class BossLobbyTest : public PlayTest {
protected:
    void SetUp() override {
        BeginVeteran(1, 1);
        UserManager::SetBossStage(ATTRIBUTE_TYPE::NORMAL, 5);
        UserManager::SetBossCount(3);
    }

    void OpenList() { Play("open UI/BossUI\n wait 0.3\n tap BossUI::OnClickedScroll(normal)"); }
    static void MakeTeam() { UserManager::AddBossTeam({DataManager::GetHeroData("hero_1"), 4}); }

    static int Drinks() {
        // Adding up all the upgrades makes the result independent of which of them a reward falls
        // on.
        int drinks = 0;
        for (const UPGRADE_TYPE upgrade : EnumValues<UPGRADE_TYPE>()) {
            drinks += UserManager::GetEnergyDrinkCount(ATTRIBUTE_TYPE::NORMAL, upgrade, 1);
        }
        return drinks;
    }
};

TEST_F(BossLobbyTest, TheBestLevelDecidesWhatCanBeFoughtAndClearedAtOnce) {
    MakeTeam();
    OpenList();
    // With a best level of 5, level 6 can be fought but 7 cannot, and level 3 can be cleared at
    // once but 4 cannot. Play throws when a button cannot be tapped.
    EXPECT_THROW(Play("tap BossCellUI::OnClickedBossBattle #7"), drive::Failure);
    EXPECT_THROW(Play("tap BossCellUI::OnClickedComplete #4"), drive::Failure);

    const int drinks = Drinks();
    Play("tap BossCellUI::OnClickedComplete #3");
    EXPECT_EQ(Drinks(), drinks + DataManager::GetBossData(3)->_reward);
    EXPECT_EQ(UserManager::GetBossCount(), 2);
    // Clearing at once spends a ticket and counts for the achievement, but leaves the best level
    // where it was.
    EXPECT_EQ(UserManager::GetBossStage(ATTRIBUTE_TYPE::NORMAL), 5);
    EXPECT_EQ(UserManager::GetAchievementValue(ACHIEVEMENT::NORMAL_BOSS), 1);
    Play("back\n tap BossCellUI::OnClickedBossBattle #6\n within 1 scene == BossScene");
}

TEST_F(BossLobbyTest, ARefusalSpendsNothing) {
    OpenList();
    Play("tap BossCellUI::OnClickedBossBattle #1\n expect text contains Your boss team is empty\n back");
    EXPECT_EQ(UserManager::GetBossCount(), 3);

    UserManager::SetBossCount(0);
    UserManager::UseMoney(MONEY_TYPE::GEM, Money(MONEY_TYPE::GEM));
    // With no ticket and no gems, the purchase is refused by a third popup over the ticket offer
    // and the boss screen.
    Play("tap BossCellUI::OnClickedBossBattle #1\n tap TicketAddUI::TicketAdd\n expect popups.length == 3");
    EXPECT_EQ(UserManager::GetBossCount(), 0);

    Play("back\n back\n expect BossCellUI::OnClickedBossBattle == enabled");
    // The list is not a popup of its own: the first back closes it and the second closes the
    // screen.
    Play("back\n expect BossCellUI::OnClickedBossBattle == absent\n back\n expect popups.length == 0");
}

TEST_F(BossLobbyTest, ABoughtTicketGoesBeyondTheRefills) {
    UserManager::SetMoney(MONEY_TYPE::GEM, DataManager::GetEtcAmount("ticket_gem"));
    Play(R"(open UI/BossUI
            tap BossUI::AddTicket
            tap TicketAddUI::TicketAdd
            expect popups == ["UI/BossUI"]
            expect text contains 4/3)");
    // Three is the limit for refills only, so a bought ticket makes it 4/3.
    EXPECT_EQ(UserManager::GetBossCount(), 4);
    EXPECT_EQ(Money(MONEY_TYPE::GEM), 0);
}

TEST_F(BossLobbyTest, StartingAFightSpendsOneTicketAndClearsNoStage) {
    MakeTeam();
    OpenList();
    // Waits for enemies, so that a battle is under way when the boss fight interrupts it.
    ASSERT_TRUE(_game.RunUntil(10, ObjectManager::GetZombieCount));
    const int coins = Coins();
    BossCellUI* cell = Object::FindAllShown<BossCellUI>().front();
    // The direct calls repeat the action before the scene has changed. Only the first may count,
    // so the tickets go from 3 to 2 and no further.
    cell->OnClickedBossBattle();
    cell->OnClickedBossBattle();
    cell->OnClickedComplete();
    Play("wait 2\n expect scene == BossScene\n expect popups.length == 0");
    EXPECT_EQ(UserManager::GetBossCount(), 2);
    EXPECT_EQ(Coins(), coins);
}

TEST_F(BossLobbyTest, AClosedElementCanNeitherBeOpenedNorFought) {
    MakeTeam();
    // The bosses' Friday ends at 15:00 UTC, and their Saturday opens only frost and bolt.
    Play("clock 2027-01-08T14:59:30Z\n wait 0.5");
    OpenList();
    // The third and the sixth cell are ones that a best level of 5 allows, so only the closed
    // element can be the reason for a refusal.
    BossCellUI* instant = Object::FindAllShown<BossCellUI>()[2];
    BossCellUI* fight = Object::FindAllShown<BossCellUI>()[5];
    const int drinks = Drinks();

    // Moves the time to 15:00:10, just past the change of day, while the list is still the one
    // opened before it.
    Play("clock +40");
    instant->OnClickedComplete();
    fight->OnClickedBossBattle();
    Play(R"(wait 1.2
            expect popups lacks UI/BossRewardUI
            expect scene == PlayScene
            expect BossCellUI::OnClickedBossBattle == absent
            expect BossUI::OnClickedScroll(normal) == disabled
            expect BossUI::OnClickedScroll(frost) == enabled)");
    EXPECT_THROW(Play("tap BossUI::OnClickedScroll(normal)"), drive::Failure);
    // Goes past the disabled button, because the handler itself has to refuse as well.
    PopupManager::FindOpen<BossUI>()->OnClickedScroll(ATTRIBUTE_TYPE::NORMAL);
    Play("expect BossCellUI::OnClickedBossBattle == absent");
    EXPECT_EQ(UserManager::GetBossCount(), 3);
    EXPECT_EQ(Drinks(), drinks);
    EXPECT_EQ(UserManager::GetAchievementValue(ACHIEVEMENT::NORMAL_BOSS), 0);

    Play("tap BossUI::OnClickedScroll(frost)\n expect BossCellUI::OnClickedBossBattle == enabled");
}

TEST_F(BossLobbyTest, OneTicketComesJustAfterTwoHoursHoweverLongTheWait) {
    struct Case {
        int64_t waited;
        int before, after;
        const char* countdown;
    };
    // A refill needs more than 7200 seconds: at 7200 the countdown shows zero but no ticket has
    // come. 90000 seconds would hold twelve refills, yet only one is given. A count of 4, above
    // the limit, is neither raised nor cut.
    for (const Case& each : {Case{7199, 2, 2, "00:00:01"},
                             {7200, 2, 2, "00:00:00"},
                             {7201, 2, 3, "00:00:00"},
                             {90000, 0, 1, "00:00:00"},
                             {90000, 4, 4, "00:00"}}) {
        UserManager::SetBossCount(each.before);
        UserManager::SetBossTime(ServerManager::GetNetworkTime(true) - each.waited);
        // Opening the screen grants the refill, so the count is read right after it.
        PopupManager::Popup("UI/BossUI");
        EXPECT_EQ(UserManager::GetBossCount(), each.after) << each.waited;
        Play(fmt::format("expect text contains {}", each.countdown));
        PopupManager::ResetAll();
    }
}

}  // namespace
