/*
 * Checks what a player gains while away: stages, coins and refilled tickets. The tests write an
 * earlier time into the `default` section and load it again, since the load is what settles the
 * absence. The clock stands still meanwhile, so the seconds can be compared exactly.
 */
#include "state/PlayerTest.h"

namespace {

class Offline : public PlayerTest {
protected:
    void SetUp() override {
        Retune("offline_stage", 1, 100);
        Retune("offline_coin", 0.5f, 10);
        ASSERT_TRUE(StartGame());
    }

    const OfflineReward& ComeBack(int64_t away, int stage, int record) {
        LoadDefaultWith({{"discon_time", Now() - away}, {"stage", stage}, {"max_stage_normal", record}});
        return User::GetOfflineReward();
    }
};

TEST_F(Offline, HeroesAdvanceUpToTheRecordAndEarnCoins) {
    struct Case {
        int64_t away;
        int stage, record, after, repeat, coin;
        int64_t counted;
    };
    // At 40 percent speed a stage takes 100 - 40 × 1 = 60 s. Three hours give 180 stages, so stage
    // 10 ends at 190; with a record of 50 the other 140 become `repeat`. Coins follow the whole
    // minutes, two payouts of 10 each and one more: (180 × 2 + 1) × 10 = 3610. An absence counts
    // for a day at most, and a negative one as zero.
    const Case cases[] = {
        {3 * HOUR, 10, 1000, 190, 0, 3610, 3 * HOUR},
        {3 * HOUR, 10, 50, 50, 140, 3610, 3 * HOUR},
        {125 * 60 + 59, 1, 1000, 126, 0, 2510, 125 * 60 + 59},
        {9 * DAY, 1, 5000, 1441, 0, 28810, DAY},
        {0, 21, 20, 20, 1, 10, 0},
        {-HOUR, 10, 50, 10, 0, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.away << " s at stage " << c.stage << " of " << c.record);
        const OfflineReward& reward = ComeBack(c.away, c.stage, c.record);
        EXPECT_EQ(reward._before, c.stage);
        EXPECT_EQ(reward._after, c.after);
        EXPECT_EQ(reward._repeat, c.repeat);
        EXPECT_EQ(reward._coin, c.coin);
        EXPECT_EQ(reward._time, c.counted);
        EXPECT_EQ(User::GetStage(), c.after);
        EXPECT_FLOAT_EQ(User::GetProgressPercent(),
                        static_cast<float>(c.after) / static_cast<float>(c.record));
        EXPECT_EQ(User::GetBackgroundPlayTime(50), std::clamp<int64_t>(c.away / 2, 0, DAY));
        // The load only works the reward out; its coins are not in the balance yet.
        EXPECT_EQ(User::GetMoney(MONEY_TYPE::COIN), 0);
    }
}

TEST_F(Offline, AStageTakesASecondAtLeast) {
    // 40 percent at 2.5 or 10 s each would leave 0 or -300 s per stage, so the floor of one second
    // applies.
    for (float savedPerPercent : {2.5f, 10.0f}) {
        Retune("offline_stage", savedPerPercent, 100);
        EXPECT_EQ(ComeBack(100, 1, 1000)._after, 101);
    }
}

TEST_F(Offline, TheForgeIsLoadedInTimeToCount) {
    User::AddForgeLevel(FORGE_TYPE::OFFLINE_SPEED, MONEY_TYPE::GEM, 5);
    User::Save();
    ASSERT_TRUE(StartGame());
    const float step = DataManager::GetForgeData(FORGE_TYPE::OFFLINE_SPEED)->_data.at(MONEY_TYPE::GEM)._value;
    EXPECT_EQ(User::GetOfflineReward()._speed, 40 + 5 * step);
    EXPECT_EQ(User::GetOfflineReward()._efficiency, 40);
}

TEST_F(Offline, TicketsRefillAndKeepTheRemainder) {
    struct Case {
        int had;
        int64_t ago;
        int scout;
        int64_t scoutAgo;
        int boss;
        int64_t bossAgo;
    };
    // A scout ticket takes 6 h and a boss ticket 3 h, up to a stock of 3. After 5 h there is one
    // boss ticket and 2 h stay on its clock. Reaching 3 sets the clock to now, while a stock
    // already above 3 or a time in the future is left as it is.
    const Case cases[] = {
        {0, 5 * HOUR, 0, 5 * HOUR, 1, 2 * HOUR},    {1, 7 * HOUR, 2, HOUR, 3, 0}, {1, 13 * HOUR, 3, 0, 3, 0},
        {5, 13 * HOUR, 5, 13 * HOUR, 5, 13 * HOUR}, {1, -DAY, 1, -DAY, 1, -DAY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.had << " tickets, " << c.ago << " s ago");
        const int64_t then = Now() - c.ago;
        LoadDefaultWith(
            {{"scout_reset", c.had}, {"scout_time", then}, {"boss_count", c.had}, {"boss_time", then}});
        EXPECT_EQ(User::GetScoutReset(), c.scout);
        EXPECT_EQ(Now() - User::GetScoutResetTime(), c.scoutAgo);
        EXPECT_EQ(User::GetBossCount(), c.boss);
        EXPECT_EQ(Now() - User::GetBossTime(), c.bossAgo);
    }
}

}  // namespace
