/*
 * Holds the save format in place from both sides: what User writes for a player, and what its
 * loaders make of missing, broken or impossible values. The tests that check writing compare
 * section texts with literal keys and values, while the others feed hand-written JSON to the
 * User::Load functions and read the result back through getters. The loaders are called on User
 * itself, so the loads within one test act on the same player and build on one another. A section
 * is JSON text of its own, kept as a string under its name.
 */
#include <climits>

#include "state/PlayerTest.h"

namespace {

using testing::ElementsAre;

// A failed ASSERT in SetUp makes the framework skip the test body, so no test runs on a game that
// did not start.
class Sections : public PlayerTest {
    void SetUp() override { ASSERT_TRUE(StartGame()); }
};

// Joins the top-level names with single spaces in the order Json iterates them, so {"a":1,"b":2}
// gives "a b". One comparison then catches a renamed, moved, missing or extra key.
std::string Keys(const std::string& text) {
    std::string keys;
    const Json object = Json::parse(text);
    for (const auto& item : object.items()) keys += (keys.empty() ? "" : " ") + item.key();
    return keys;
}

// Saves in players' hands depend on every one of these spellings.
TEST_F(Sections, HaveTheirKeysInOrder) {
    // A new player has no play section, as OfANewPlayer shows, so some play must come before the
    // save for all nine names to appear.
    PlayForAWhile();
    User::Save();
    EXPECT_EQ(Keys(*Util::ReadStringFromFile("kq_dat.dat")),
              "default hero forge play energy shop barrier scout mail");

    SaveSections saved = SaveFile::Read();
    EXPECT_EQ(
        Keys(saved["default"]),
        "unregister level attendance attendance_reward tutorial first_merge first_merge_id daily_refill "
        "lv_reward daily_time daily_mission_count daily_mission_reward achievement_level "
        "achievement_current tutorial_list stage hold_pos timer_item max_stage_normal max_stage_blaze "
        "max_stage_frost max_stage_bolt discon_time refill firstTime last lastTime coin gem flask energy "
        "weapon_parts special_weapon_parts soul_stone reinforce_normal reinforce_blaze reinforce_frost "
        "reinforce_bolt dash_count dash_time special_merge stage_type reset_time saveTime scout_time "
        "scout_reset scout_id_0 scout_id_1 scout_complete_0 scout_complete_1 scout_count_0 scout_count_1 "
        "scout_fail boss_time boss_count boss_stage review");
    EXPECT_EQ(
        Keys(saved["hero"]),
        "user_list count_list battle_list lock_list child_list child1_list child2_list level_list team_list "
        "power_list def_list hp_list critical_list cdmg_list admg_list indf_list new_list boss_list "
        "boss_star_list");
    EXPECT_EQ(Keys(saved["forge"]), "flask_list gem_list");
    EXPECT_EQ(Keys(saved["play"]), "hero_list hero_x hero_z star shero_list sstar");
    EXPECT_EQ(Keys(saved["energy"]), "energy_drink");
    EXPECT_EQ(Keys(saved["shop"]),
              "gemBox bigBox auto_ticket hero fast_ticket time starter timeAtt offID offTime "
              "ad_reward_time ad_unlimited purchased_gem");
    // Small sections are compared as whole text, which fixes values, order and spacing along with
    // the names.
    EXPECT_EQ(saved["barrier"],
              R"({"current":"tesla","lv":[1,0,0,0,0,1],"open1":false,"open2":true,"lv1":0,"lv2":7})");
    EXPECT_EQ(saved["scout"], R"({"scout_hero":["hero_3"]})");
    // Quotes inside a title must come out escaped, while the Korean letters stay as they are.
    EXPECT_EQ(saved["mail"], R"({"title":["선물 \"1\""],"reward":[3],"value":[12]})");
    EXPECT_EQ(Json::parse(saved["energy"])["energy_drink"][2][1][3], Json({5, 1}));
    EXPECT_EQ(Json::parse(saved["hero"])["count_list"][1], Json({0, 0, 0, 1, 0, 0, 2}));
    EXPECT_EQ(Json::parse(saved["hero"])["def_list"][1], 13);
}

TEST_F(Sections, OfANewPlayer) {
    PlayForAWhile();
    // Building the sections of a new player must not touch the one who is playing, hence the copy
    // taken before and the comparison after.
    const SaveSections veteran = User::GetSections();
    SaveSections fresh = User::GetNewPlayerSections();
    EXPECT_EQ(User::GetSections(), veteran);

    EXPECT_FALSE(fresh.contains("play"));
    EXPECT_FALSE(Json::parse(fresh["hero"]).contains("boss_list"));
    EXPECT_THAT(
        fresh["default"],
        testing::StartsWith(
            R"({"unregister":false,"level":1,"attendance":0,"attendance_reward":false,"tutorial":1,)"));
    Json section = Json::parse(fresh["default"]);
    // With 501 entries the last valid index is 500, the one FromOlderSavesLoadWithZeros asks for.
    EXPECT_EQ(section["lv_reward"].size(), 501u);
    EXPECT_EQ(section["tutorial_list"].size(), 21u);
    EXPECT_EQ(section["timer_item"][1], Json({{"index", 1}, {"type", "AD"}, {"ad", 0}, {"end", Now()}}));
    // Dividing by DAY and multiplying again cuts the time down to the start of the day.
    EXPECT_EQ(section["daily_time"], Now() / DAY * DAY);
    EXPECT_EQ(section["refill"], 10);
    EXPECT_EQ(section["boss_stage"], Json({1, 1, 1, 1}));
}

TEST_F(Sections, ThatAreNoObjectsChangeNothing) {
    PlayForAWhile();
    const SaveSections before = User::GetSections();
    for (auto load :
         {User::LoadDefault, User::LoadHero, User::LoadForge, User::LoadPlayHero, User::LoadEnergyDrink,
          User::LoadShop, User::LoadBarrier, User::LoadScout, User::LoadMail}) {
        // The last text begins like a good object and then breaks off, so a loader has to parse
        // the whole text before it changes anything. One comparison after the loops covers all 45
        // calls.
        for (const char* text : {"", "[]", "7", "null", R"({"level":)"}) EXPECT_FALSE(load(text)) << text;
    }
    EXPECT_EQ(User::GetSections(), before);
}

TEST_F(Sections, FromOlderSavesLoadWithZeros) {
    PlayForAWhile();
    // The list has three entries, so index 2 is read from it and index 500 lies past its end and
    // counts as false. Absent values are not zero throughout: the tutorial falls back to 1 and the
    // review flag to true.
    ASSERT_TRUE(User::LoadDefault(R"({"lv_reward":[false,false,true],"gem":5})"));
    EXPECT_EQ(User::GetMoney(MONEY_TYPE::GEM), 5);
    EXPECT_EQ(User::GetMoney(MONEY_TYPE::COIN), 0);
    EXPECT_EQ(User::GetTutorial(), 1);
    EXPECT_TRUE(User::GetRewardComplete(2));
    EXPECT_FALSE(User::GetRewardComplete(500));
    EXPECT_TRUE(User::GetReview());
    EXPECT_GT(User::GetTimerItemRemainTime(TIMER_ITEM::FAST), 0);

    ASSERT_TRUE(User::LoadShop(R"({"auto_ticket":77})"));
    EXPECT_EQ(User::GetAutoBoxTicket(), 77);
    EXPECT_EQ(User::GetFastTicket(), 0);

    // The nesting is attribute, upgrade type, grade, then a pair. Grade 1 finds the first pair,
    // [2,3], and its level is the second number, 3; whatever the short lists leave out reads as 0.
    ASSERT_TRUE(User::LoadEnergyDrink(R"({"energy_drink":[[[[2,3]]]]})"));
    EXPECT_EQ(User::GetEnergyDrinkLevel(ATTRIBUTE_TYPE::NORMAL, UPGRADE_TYPE::POWER, 1), 3);
    EXPECT_EQ(User::GetEnergyDrinkLevel(ATTRIBUTE_TYPE::FROST, UPGRADE_TYPE::HP, 4), 0);
}

TEST_F(Sections, ImpossibleValuesTakeTheirDefaults) {
    LoadDefaultWith(Json::parse(R"({
        "stage_type": 4, "stage": -3, "max_stage_bolt": 2e9, "attendance": 8, "tutorial": 99,
        "coin": 1e30, "gem": "many", "hold_pos": 1, "scout_id_0": "nobody", "scout_id_1": "hero_1",
        "timer_item": [{"index": 2, "ad": 3}, 7, {"index": 1, "type": "STOLEN", "ad": 2}]})"));
    EXPECT_EQ(User::GetStageType(), ATTRIBUTE_TYPE::NORMAL);
    EXPECT_EQ(User::GetStage(), 1);
    // 2e9 would fit an int, yet the stage falls back to 1 instead of being cut to a limit. Coins
    // behave differently: 1e30 ends at INT_MAX.
    EXPECT_EQ(User::GetMaxStage(ATTRIBUTE_TYPE::BOLT), 1);
    EXPECT_EQ(User::GetAttendance(), 0);
    EXPECT_EQ(User::GetCurrentTutorial(), TUTORIAL_LIST::COMPLETE);
    EXPECT_EQ(User::GetMoney(MONEY_TYPE::COIN), INT_MAX);
    EXPECT_EQ(User::GetMoney(MONEY_TYPE::GEM), 0);
    EXPECT_FALSE(User::GetHoldPos());
    EXPECT_THAT(User::GetScoutID(0), testing::StartsWith("normal_"));
    EXPECT_EQ(User::GetScoutID(1), "hero_1");
    // Entries go by their index field and not by their place in the list: the third one has index
    // 1 and gives FAST its count of 2. Its unknown type becomes AD, and the bare 7 is passed over.
    EXPECT_EQ(User::GetTimerItem(TIMER_ITEM::AUTO_PLAY)._adCount, 0);
    EXPECT_EQ(User::GetTimerItem(TIMER_ITEM::FAST)._adCount, 2);
    EXPECT_EQ(User::GetTimerItem(TIMER_ITEM::FAST)._currentType, TIMER_ITEM_TYPE::AD);

    User::LoadBarrier(R"({"current":"moat","lv":[-1]})");
    EXPECT_EQ(User::GetBarrierType(), BARRIER_TYPE::BARRICADE);
    EXPECT_EQ(User::GetBarrierLevel(BARRIER_TYPE::BARRICADE), 1);
    // Here the quotes are part of the value itself, and the name must still be recognised.
    User::LoadBarrier(R"({"current":"\"solid_barricade\""})");
    EXPECT_EQ(User::GetBarrierType(), BARRIER_TYPE::SOLID_BARRICADE);

    User::LoadForge(R"({"flask_list":[0,99,0,99999],"gem_list":[0,99]})");
    EXPECT_EQ(User::GetMaxSpecialSlot(), 6);
    EXPECT_GT(User::GetDashCoolTime(), 0);
}

TEST_F(Sections, ImpossibleEntriesAreDropped) {
    // The lists run in parallel, so a dropped entry must not shift the others. The second hero_1
    // wins with level 5 from index 3, and hero_2 takes its counts from index 2. Saved count i
    // lands in _count[i + 1]: the 1 at index 4 arrives at 5, the -2 becomes 0 and the 9 falls off
    // the end.
    User::LoadHero(R"({"user_list":["hero_1","nobody","hero_2","hero_1"], "level_list":[2,3,4,5],
                       "count_list":[[],[],[0,0,0,-2,1,0,0,9]],
                       "boss_list":["nobody","hero_2","hero_2","hero_1"], "boss_star_list":[4,5,6,8]})");
    ASSERT_EQ(User::GetUserHero().size(), 2u);
    EXPECT_EQ(User::GetUserHero("hero_1")->_upgrade._level, 5);
    EXPECT_THAT(User::GetUserHero("hero_2")->_count, ElementsAre(0, 0, 0, 0, 0, 1, 0, 0));
    // In the boss team the first of two equal heroes stays, so hero_2 has 5 stars and not 6.
    EXPECT_THAT(User::GetBossTeam(), ElementsAre(SelectHeroData{DataManager::GetHeroData("hero_2"), 5},
                                                 SelectHeroData{DataManager::GetHeroData("hero_1"), 4}));

    User::LoadPlayHero(R"({"hero_list":[7,"normal_4"],"hero_x":[0,1e99],"hero_z":[0,-2.5],"star":[1,7],
                           "shero_list":["nobody"]})");
    ASSERT_THAT(FieldIds(), ElementsAre("normal_4"));
    EXPECT_EQ(_field.heroes[0]._star, 2);
    // 1e99 is too large for a float and becomes 0, while the good z beside it is kept.
    EXPECT_EQ(_field.heroes[0]._position, (Vec3{0, 0, -2.5f}));
    EXPECT_TRUE(User::GetTeam().empty());

    User::LoadMail(R"({"title":["a","b","c","d"],"reward":[17,-1,10,1],"value":[1,1,11,30]})");
    // The one mail left takes title, reward and value from index 3, although the three before it
    // are gone.
    EXPECT_THAT(User::GetMail(), ElementsAre(MailData{"d", REWARD_LIST::GEM, 30}));
    User::LoadScout(R"({"scout_hero":["nobody","hero_1"]})");
    EXPECT_EQ(User::GetScountHeroCount(), 1);
    User::LoadShop(R"({"offID":["nobody","legend_1"],"offTime":[5,6]})");
    EXPECT_THAT(User::GetLegendOffer(), ElementsAre(LegendOffer{"legend_1", 6}));
}

}  // namespace
