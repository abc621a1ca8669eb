/*
 * Pins down the rules by which the player state changes during play: limits, thresholds, timers,
 * and what is reported to the outside. Each test starts from a freshly loaded new player, changes
 * the state through the static calls of `User`, and reads it back through its getters. Side
 * effects show up in the fixture, as notices on `_field`, as `_events`, as `_ranks` or as
 * achievements. Time moves only through `Pass`, so the remaining seconds are exact.
 */
#include <climits>

#include "state/PlayerTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class PlayerRules : public PlayerTest {
    void SetUp() override { ASSERT_TRUE(StartGame()); }
};

TEST_F(PlayerRules, SpendingIsAllOrNothing) {
    User::AddMoney(MONEY_TYPE::COIN, 99);
    EXPECT_FALSE(User::UseMoney(MONEY_TYPE::COIN, 100));
    EXPECT_EQ(User::GetMoney(MONEY_TYPE::COIN), 99);
    EXPECT_TRUE(User::UseMoney(MONEY_TYPE::COIN, 99));
    EXPECT_EQ(User::GetMoney(MONEY_TYPE::COIN), 0);

    // Each element has its own stock, so frost stones cannot pay for bolt.
    User::AddStone(ATTRIBUTE_TYPE::FROST, 5);
    EXPECT_FALSE(User::UseStone(ATTRIBUTE_TYPE::BOLT, 1));
    EXPECT_TRUE(User::UseStone(ATTRIBUTE_TYPE::FROST, 5));
}

// The first round brings the values to the limit and the second pushes past it, where a plain
// `int` addition would overflow.
TEST_F(PlayerRules, BalancesAndCountersSaturate) {
    for (int i = 0; i < 2; ++i) {
        User::AddMoney(MONEY_TYPE::GEM, INT_MAX);
        User::AddMoney(MONEY_TYPE::COIN, INT_MIN);
        User::AddStone(ATTRIBUTE_TYPE::BOLT, INT_MAX);
        User::AddAchievementValue(ACHIEVEMENT::MERGE, INT_MAX);
        User::AddDailyMission(DAILY_MISSION::MERGE, INT_MAX);
        User::AddRefillCount(INT_MAX);
        User::AddBossCount(INT_MAX);
        User::AddScoutReset(INT_MAX);
    }
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_THAT((std::array{User::GetMoney(MONEY_TYPE::GEM), User::GetStone(ATTRIBUTE_TYPE::BOLT),
                            User::GetAchievementValue(ACHIEVEMENT::MERGE),
                            User::GetDailyMissionCount(DAILY_MISSION::MERGE), User::GetRefillCount(),
                            User::GetBossCount(), User::GetScoutReset()}),
                testing::Each(INT_MAX));
    EXPECT_EQ(User::GetMoney(MONEY_TYPE::COIN), INT_MIN);
}

TEST_F(PlayerRules, RewardsGoWhereTheyBelong) {
    EXPECT_TRUE(User::GrantReward(REWARD_LIST::DNA, 4));
    EXPECT_TRUE(User::GrantReward(REWARD_LIST::ENERGY_DRINK, 6));
    EXPECT_TRUE(User::GrantReward(REWARD_LIST::FAST, 600));
    // A hero cannot be granted as a plain amount. The call reports false, and nothing may be left
    // in the scout queue, which is checked last.
    EXPECT_FALSE(User::GrantReward(REWARD_LIST::HERO, 3));

    EXPECT_EQ(User::GetMoney(MONEY_TYPE::SOUL_STONE), 4);
    EXPECT_EQ(User::GetEnergyDrinkCount(ATTRIBUTE_TYPE::NORMAL, UPGRADE_TYPE::POWER, 1), 6);
    EXPECT_EQ(User::GetTimerItemRemainTime(TIMER_ITEM::FAST), 600);
    EXPECT_FALSE(User::CallScoutExist());
}

TEST_F(PlayerRules, EnteringAStageRecordsTheOneBeforeIt) {
    User::SetStage(1);
    EXPECT_EQ(User::GetMaxStage(ATTRIBUTE_TYPE::NORMAL), 1);

    User::SetStageType(ATTRIBUTE_TYPE::FROST);
    // Entering 21 proves that 20 was cleared, so the record is 20 and the progress 21 / 20 = 1.05.
    // Stage 1 has none before it, and its record stays 1.
    User::SetStage(21);
    EXPECT_EQ(User::GetMaxStage(ATTRIBUTE_TYPE::FROST), 20);
    EXPECT_EQ(User::GetMaxStage(ATTRIBUTE_TYPE::NORMAL), 1);
    EXPECT_EQ(User::GetAchievementValue(ACHIEVEMENT::FROST_STAGE), 20);
    EXPECT_EQ(User::GetLevel(), 3);
    EXPECT_FLOAT_EQ(User::GetProgressPercent(), 1.05f);
    EXPECT_THAT(_events, IsEmpty());

    User::SetStage(50);
    User::SetStage(51);
    // Falling back lowers neither the level nor the rank, and adds no event.
    User::SetStage(5);
    EXPECT_EQ(User::GetLevel(), 6);
    EXPECT_THAT(_events, ElementsAre("frost_map_50", "Level_Up_6"));
    EXPECT_EQ(_ranks["rank_frost"], 50);
}

TEST_F(PlayerRules, AReturnPaysByHowCloseThePlayerIsToTheRecord) {
    // Entering 101 makes the record 100, so the stages below read as percentages of it. Each pair
    // of cases sits on the two sides of a threshold or at the ends of a band: 49 still pays 0.25,
    // while 50 already pays 0.6.
    User::SetStage(101);
    const std::pair<int, float> cases[] = {{49, 0.25f}, {50, 0.6f}, {74, 0.6f}, {75, 1.0f},
                                           {89, 1.0f},  {90, 1.1f}, {94, 1.1f}, {95, 1.3f}};
    for (const auto& [stage, factor] : cases) {
        User::SetStage(stage);
        EXPECT_EQ(User::GetResetReward(), factor) << stage;
    }

    User::SetResetTime();
    // Exactly half an hour is not enough; the wait has to be exceeded.
    Pass(User::HALF_HOUR);
    EXPECT_FALSE(User::AvailableReset());
    Pass(1);
    EXPECT_TRUE(User::AvailableReset());
}

// The worse times arrive after the best ones, 25 after 20 and 45 after 40, and must not replace
// them. The 50 comes first and has to give way to 40.
TEST_F(PlayerRules, OnlyBestTimesAreKept) {
    User::SetFirstStageTime(20);
    User::SetFirstStageTime(25);
    User::SetLastStageTime(7, 50);
    User::SetLastStageTime(7, 40);
    User::SetLastStageTime(7, 45);
    EXPECT_FLOAT_EQ(User::GetAverageTime(), 38);
}

TEST_F(PlayerRules, SystemAchievementsFollowTheState) {
    // Entering 500 makes the record 499, one short of the first stage achievement.
    User::SetStage(500);
    EXPECT_THAT(Achievements(), IsEmpty());

    for (int i = 1; i <= 6; ++i) Own("hero_" + std::to_string(i));
    Own("legend_1");
    while (!User::TutorialComplete()) User::NextTutorial();
    // The heroes owned above are not reported yet. Their achievements appear only after the stage
    // changes that follow the tutorial.
    EXPECT_THAT(Achievements(), ElementsAre("tutorial"));

    // Blaze enters 1000 and so has a record of 999, which earns `blaze_500` only. The others enter
    // 1001 and reach the full 1000.
    for (ATTRIBUTE_TYPE element : EnumValues<ATTRIBUTE_TYPE>()) {
        User::SetStageType(element);
        User::SetStage(element == ATTRIBUTE_TYPE::BLAZE ? 1000 : 1001);
    }
    EXPECT_THAT(Achievements(), testing::UnorderedElementsAre(
                                    "tutorial", "hero_1", "hero_6", "legend_1", "normal_500", "normal_1000",
                                    "blaze_500", "frost_500", "frost_1000", "bolt_500", "bolt_1000"));
}

TEST_F(PlayerRules, GoalsStopAtTheirTargets) {
    constexpr auto STEP = TUTORIAL_LIST::CREATE_HERO;
    const int target = DataManager::GetTutorialData(STEP)->_value;
    // Progress is cut off at the target, and a later, smaller value does not take it back. The
    // `COMPLETE` step has no progress to gain.
    User::AddTutorialList(STEP, target + 5);
    User::SetTutorialList(STEP, 0);
    EXPECT_EQ(User::GetTutorialList(STEP), target);
    User::AddTutorialList(TUTORIAL_LIST::COMPLETE, 1);
    EXPECT_EQ(User::GetTutorialList(TUTORIAL_LIST::COMPLETE), 0);

    // `CountDailyMission` stops at the mission's target, unlike `AddDailyMission`, which runs on
    // to the limit of an `int`.
    const int fights = DataManager::GetDailyData(DAILY_MISSION::BOSS)->_count;
    for (int i = 0; i < fights + 3; ++i) User::CountDailyMission(DAILY_MISSION::BOSS);
    EXPECT_EQ(User::GetDailyMissionCount(DAILY_MISSION::BOSS), fights);
    User::ResetDailyMission();
    EXPECT_FALSE(User::MissionIsComplete(DAILY_MISSION::BOSS));

    EXPECT_FALSE(User::GetRewardComplete(500));
    EXPECT_TRUE(User::GetRewardComplete(501));
}

TEST_F(PlayerRules, AttendanceGoesRoundInAWeek) {
    // The day moves on once the reward of the current one is marked as taken, and the mark is
    // cleared with it. After day 7 comes day 1.
    for (int day : {1, 2, 3, 4, 5, 6, 7, 1}) {
        User::SetAttendanceReward(true);
        User::CheckAttendance();
        EXPECT_EQ(User::GetAttendance(), day);
        EXPECT_FALSE(User::GetAttendanceReward());
    }
}

TEST_F(PlayerRules, OnlyTheFirstDashFromAFullStockStartsTheRecharge) {
    // The forge level raises the maximum, as the test needs a stock of more than one dash. The
    // nine increases then fill it, and the surplus is dropped.
    User::AddForgeLevel(FORGE_TYPE::DASH_MAX, MONEY_TYPE::FLASK, 1);
    for (int i = 0; i < 9; ++i) User::IncreaseDashCount(1);
    ASSERT_EQ(User::GetDashCount(), User::GetDashMax());
    ASSERT_GT(User::GetDashMax(), 1);

    // Sets the first dash apart from the moment the stock was filled, so that a clock started too
    // early would be noticed.
    Pass(100);
    const int64_t firstDash = Now();
    while (User::UseDashCount()) Pass(10);
    EXPECT_EQ(User::GetDashCount(), 0);
    EXPECT_EQ(User::GetDashTime(), firstDash);

    // A dash gained by recharging restarts the clock for the next one.
    User::AddDashCount();
    EXPECT_EQ(User::GetDashTime(), Now());
    EXPECT_THAT(_field.notices, Contains("dash"));
}

TEST_F(PlayerRules, BoughtTimeIsAddedToWhatIsLeft) {
    const auto buy = [] {
        User::AddTimerItem(TIMER_ITEM::FAST, 600);
        User::AddHeroBoxTicket(600);
        User::SetAdRewardTime(600);
    };
    const auto left = [] {
        return std::array{User::GetTimerItemRemainTime(TIMER_ITEM::FAST), User::RemainHeroBoxTicket(),
                          User::RemainADRewardTime()};
    };
    buy();
    Pass(500);
    buy();
    // 600 - 500 leaves 100, and the second purchase makes it 700.
    EXPECT_THAT(left(), testing::Each(700));
    EXPECT_TRUE(User::HasAdPass());

    Pass(800);
    // 700 - 800 is 100 s too late. The timer item stops at 0, while the other two go on below
    // zero.
    EXPECT_THAT(left(), ElementsAre(0, -100, -100));
    EXPECT_FALSE(User::HasAdPass());
    // Time that has run out is no debt: the purchase gives the full 600, not 500.
    buy();
    EXPECT_THAT(left(), testing::Each(600));
}

TEST_F(PlayerRules, TheShopCountsDownTimePacksThenLegendOffers) {
    EXPECT_EQ(User::GetShopTime(), 7 * DAY);
    // With every pack set, the seven days of the time packs no longer keep the shop open.
    for (int pack = 0; pack <= User::PACK_COUNT; ++pack) User::SetTimePack(pack, true);
    EXPECT_FALSE(User::IsShopTime());

    // Offers come at 0, 10, 20, 30 and 40 s, and the fifth is turned away because four are held.
    // At 50 s the newest one kept, from second 30, has 3 days less 20 s left. Once it is removed,
    // the one from second 20 sets the time.
    for (int i = 0; i < 5; ++i) {
        User::AddLegendOffer("legend_1");
        Pass(10);
    }
    EXPECT_EQ(User::GetLegendOffer().size(), 4u);
    EXPECT_TRUE(User::IsShopTime());
    EXPECT_EQ(User::GetShopTime(), 3 * DAY - 20);
    User::RemoveLegendOffer(User::GetLegendOffer().back());
    EXPECT_EQ(User::GetShopTime(), 3 * DAY - 30);
}

TEST_F(PlayerRules, AMailIsClaimedOnce) {
    User::AddMail("gift", REWARD_LIST::GEM, 5);
    // Has to be a copy, because the first removal ends the life of the element in the list.
    const MailData mail = User::GetMail().front();
    EXPECT_THAT(_field.notices, ElementsAre("mail"));
    EXPECT_TRUE(User::RemoveMail(mail));
    EXPECT_FALSE(User::RemoveMail(mail));
}

TEST_F(PlayerRules, ARandomNameCarriesTheServersTime) {
    const std::string name = User::RandomName();
    ASSERT_THAT(name, testing::MatchesRegex("U_[0-9A-F]{10,11}"));
    // Cuts off the `U_` and the last two digits. What remains is a hexadecimal number whose lowest
    // nine decimal digits are those of the server's time.
    const int64_t number = std::stoll(name.substr(2, name.size() - 4), nullptr, 16);
    EXPECT_EQ(number % 1'000'000'000, Now() % 1'000'000'000);
}

TEST_F(PlayerRules, TheCollectionRemembersEveryKind) {
    Own("normal_3");
    // This hero is neither marked as new nor announced, unlike the legend below.
    EXPECT_FALSE(User::GetUserHero("normal_3")->_new);
    EXPECT_THAT(_field.notices, IsEmpty());

    Own("legend_2");
    Own("legend_2");
    UserHeroData* legend = User::GetUserHero("legend_2");
    EXPECT_TRUE(legend->_new);
    EXPECT_EQ(legend->_count[4], 2);
    EXPECT_EQ(User::GetLegendOffer().size(), 1u);
    // A second copy brings no further announcement and no further offer, but the buffs are updated
    // again.
    EXPECT_THAT(_field.notices, ElementsAre("new hero", "buffs", "buffs"));

    for (const HeroData* kind : DataManager::GetHeroData()) Own(kind->_id);
    // Pointers to a hero must survive the growth of the collection, so its entries may not move.
    EXPECT_EQ(User::GetUserHero("legend_2"), legend);
    // Removing more than there are stops at zero, and an unknown name is ignored. The entry itself
    // stays, as `legend` is still read afterwards.
    User::RemoveUserHero("legend_2", 4, 9);
    User::RemoveUserHero("nobody", 4);
    EXPECT_EQ(legend->GetTotalCount(), 0);
    EXPECT_EQ(User::GetHeroCount(HeroData::LEGEND_LEVEL), 4);
}

TEST_F(PlayerRules, QueuedSpecialsTakeFreeSlotsAndTheRestJoinTheCollection) {
    User::HeroLoading();
    _field.heroes.clear();
    ASSERT_EQ(User::GetMaxSpecialSlot(), 2);
    for (const char* id : {"veteran_1", "veteran_1", "hero_1", "hero_2", "normal_5"}) {
        User::AddScoutHero(DataManager::GetHeroData(id));
    }
    // Nothing has called `Save` here, so queueing a hero must itself write the queue to the file.
    EXPECT_EQ(Json::parse(SaveFile::Read().at("scout"))["scout_hero"].size(), 5u);

    // Without a standing field the call does nothing, and the queue is kept for later.
    _field.standing = false;
    User::CallScoutHero();
    EXPECT_EQ(User::GetScountHeroCount(), 5);

    _field.standing = true;
    User::CallScoutHero();
    // The second `veteran_1` takes no slot, which leaves one for `hero_1`, and `hero_2` then finds
    // none. `normal_5` needs no special slot. The collection counts both veterans, the one on the
    // field included.
    EXPECT_THAT(FieldIds(), ElementsAre("veteran_1", "hero_1", "normal_5"));
    EXPECT_EQ(User::GetTeam().size(), 2u);
    EXPECT_EQ(User::GetUserHero("veteran_1")->_count[4], 2);
    EXPECT_EQ(User::GetUserHero("hero_2")->_count[4], 1);
    EXPECT_EQ(SaveFile::Read().at("scout"), R"({"scout_hero":[]})");
}

TEST_F(PlayerRules, ForgeLevelsRaiseCountsAndShortenTimes) {
    const ForgeData& slots = *DataManager::GetForgeData(FORGE_TYPE::NORMAL_SLOT);
    const ForgeUpgradeData& track = slots._data.at(MONEY_TYPE::FLASK);
    // Two levels more than the track allows, so the cap is hit even from level 0.
    for (int i = 0; i < track._maxLevel + 2; ++i) User::AddForgeLevel(slots._type, MONEY_TYPE::FLASK, 1);
    EXPECT_EQ(User::GetForgeLevel(slots._type, MONEY_TYPE::FLASK), track._maxLevel);
    EXPECT_EQ(User::GetMaxNormalSlot(),
              slots._defaultValue + track._value * static_cast<float>(track._maxLevel));

    const ForgeData& refill = *DataManager::GetForgeData(FORGE_TYPE::REFILL_TIME);
    // Levels bought with different currencies add up, each with the step of its own track.
    User::AddForgeLevel(refill._type, MONEY_TYPE::FLASK, 3);
    User::AddForgeLevel(refill._type, MONEY_TYPE::GEM, 2);
    EXPECT_FLOAT_EQ(User::GetRefillTime(), refill._defaultValue -
                                               3 * refill._data.at(MONEY_TYPE::FLASK)._value -
                                               2 * refill._data.at(MONEY_TYPE::GEM)._value);

    // The second call finds nothing left and must not go below zero. With the day's refills used
    // up, the forge no longer matters and the long fixed time applies.
    User::UseDailyRefill(User::GetDailyRefill());
    User::UseDailyRefill(1);
    EXPECT_EQ(User::GetDailyRefill(), 0);
    EXPECT_EQ(User::GetRefillTime(), DataManager::GetEtcData("daily_refill")->_max);
}

TEST_F(PlayerRules, DrinksAreTradedForLevels) {
    constexpr auto BOLT = ATTRIBUTE_TYPE::BOLT;
    constexpr auto HP = UPGRADE_TYPE::HP;
    // One drink short of the price. Having drinks gives level 1, and the refused trade leaves it
    // there.
    User::AddEnergyDrink(BOLT, HP, 4, DataManager::GetEnergyData(HP, 4)->_upgradeCost - 1);
    User::AddEnergyDrinkLevel(BOLT, HP, 4);
    EXPECT_EQ(User::GetEnergyDrinkLevel(BOLT, HP, 4), 1);

    User::AddEnergyDrink(BOLT, HP, 4);
    User::AddEnergyDrinkLevel(BOLT, HP, 4);
    EXPECT_EQ(User::GetEnergyDrinkLevel(BOLT, HP, 4), 2);
    // The price is taken from the stock, and the neighbouring tier 5 is untouched.
    EXPECT_EQ(User::GetEnergyDrinkCount(BOLT, HP, 4), 0);
    EXPECT_EQ(User::GetEnergyDrinkLevel(BOLT, HP, 5), 0);
}

TEST_F(PlayerRules, ABarrierRisesToItsMaximumAndIsRebuiltEachTime) {
    const int top = DataManager::GetBarrierData(BARRIER_TYPE::SAND)->_maxLv;
    // One call more than there are levels. The last one raises nothing but still rebuilds the
    // barrier, hence `top + 1` notices.
    for (int i = 0; i <= top; ++i) User::AddBarrierLevel(BARRIER_TYPE::SAND);
    EXPECT_EQ(User::GetBarrierLevel(BARRIER_TYPE::SAND), top);
    EXPECT_EQ(std::ranges::count(_field.notices, "barrier"), top + 1);
}

}  // namespace
