/*
 * Holds the tables behind prices, rewards, goals and the shop to the limits that the rules need.
 * The helpers read rows through DataManager, which the fixture's constructor has filled before a
 * test body runs, and reduce them to plain numbers: the total of a forge, the price of some
 * levels, the size of a reward. The tests then compare those numbers across tables. An ASSERT ends
 * a test before a null row is dereferenced, while an EXPECT lets it go on and report further rows.
 * The tests only read, so their order does not matter.
 */
#include <set>

#include <fmt/format.h>

#include "content/ContentTest.h"

namespace {

// Throws on an unknown name, so callers can read a field straight from the result. GoogleTest
// reports the exception as a failure of the running test, with the name of the row in its text.
const EtcData& Etc(std::string_view name) {
    const EtcData* row = DataManager::GetEtcData(name);
    if (!row) throw std::runtime_error(fmt::format("etc.xml has no row \"{}\"", name));
    return *row;
}

// What all the levels of both tracks add up to.
float AllLevels(FORGE_TYPE type) {
    float sum = 0;
    // Each level of a track adds the same amount, so value times level count is the whole track.
    // Ten levels of 0.5 for flasks and four of 0.25 for gems make 5 + 1 = 6.
    for (const auto& [money, track] : DataManager::GetForgeData(type)->_data)
        sum += track._value * track._maxLevel;
    return sum;
}

// The value before any level is bought; together with AllLevels it gives the two ends of what a
// forge type can reach.
float ForgeDefault(FORGE_TYPE type) {
    return DataManager::GetForgeData(type)->_defaultValue;
}

// What a tutorial step gives of one kind.
int Gives(TUTORIAL_LIST step, REWARD_LIST kind) {
    // A step that rewards another kind counts as 0, so a reward changed from gold to gems fails
    // the price comparisons instead of being compared as if it were gold.
    const TutorialData& row = *DataManager::GetTutorialData(step);
    return row._reward == kind ? row._rewardValue : 0;
}

// The coins that take a hero from level 1 to the target of a tutorial step.
int LevelUpPrice(const HeroData& hero, TUTORIAL_LIST step) {
    int price = 0;
    for (int level = 1; level < DataManager::GetTutorialData(step)->_value; ++level) {
        // The step from level 1 costs the plain price, and each later one adds _add percent of
        // that base, not of the previous price. With a cost of 100, an _add of 10 and a target of
        // 4, the steps cost 100, 110 and 120, so 330 in all. A target of 1 costs nothing.
        price += hero._cost + hero._cost * hero._add * (level - 1) / 100;
    }
    return price;
}

TEST_F(Content, EveryTuningRowThatTheRulesReadIsThere) {
    for (const char* name :
         {"normal_special",    "weapon_parts",   "daily_refill", "offline_stage",    "offline_coin",
          "get_gold",          "get_gem",        "get_flask",    "tresure_ad",       "ticket_gem",
          "add_on_level",      "add_on_stat",    "auto_ad_time", "fast_gem_time",    "fast_create",
          "default_reinforce", "special_return", "reset_hero",   "evolution_soul_4", "evolution_soul_5",
          "evolution_soul_6",  "legend_offer"}) {
        EXPECT_GT(Etc(name)._value, 0) << name;
    }
    for (const char* name : {"merge_1", "merge_2", "merge_3"}) {
        // The three fields are shares of one hundred percent, such as 70, 30 and 0. A sum other
        // than 100 would leave part of the range without a result or push part of it out of reach.
        EXPECT_EQ(Etc(name)._min + Etc(name)._value + Etc(name)._max, 100) << name;
    }
}

TEST_F(Content, EveryStatHasItsUpgradeAndFourDrinks) {
    for (const UPGRADE_TYPE stat : EnumValues<UPGRADE_TYPE>()) {
        SCOPED_TRACE(EnumName(stat));
        ASSERT_TRUE(DataManager::GetUpgradeData(stat));
        EXPECT_GT(DataManager::GetUpgradeData(stat)->_cost, 0);
        // Drinks are looked up by stat and star together, so a gap at a single star fails here
        // under the name of its stat.
        for (int star = 1; star <= 4; ++star) {
            ASSERT_TRUE(DataManager::GetEnergyData(stat, star)) << star;
            EXPECT_GT(DataManager::GetEnergyData(stat, star)->_upgradeCost, 0) << star;
        }
    }
}

TEST_F(Content, EveryForgeLevelHasAPriceAndTheLastHasNone) {
    for (const FORGE_TYPE type : EnumValues<FORGE_TYPE>()) {
        const ForgeData* forge = DataManager::GetForgeData(type);
        ASSERT_TRUE(forge) << EnumName(type);
        for (const MONEY_TYPE money : {MONEY_TYPE::FLASK, MONEY_TYPE::GEM}) {
            SCOPED_TRACE(fmt::format("{} for {}", EnumName(type), EnumName(money)));
            ASSERT_TRUE(forge->_data.contains(money));
            const int last = forge->_data.at(money)._maxLevel;
            for (int level = 0; level <= last; ++level) {
                // The level passed in is the one already reached, counted from 0, and a null price
                // marks the end of the track. With a _maxLevel of 3, levels 0, 1 and 2 must have a
                // price and level 3 must have none.
                EXPECT_EQ(forge->GetCost(money, level) != nullptr, level < last) << level;
            }
        }
    }
}

TEST_F(Content, AFullForgeStaysWithinTheRules) {
    using enum FORGE_TYPE;
    for (const FORGE_TYPE time : {DASH_COOLTIME, REFILL_TIME, AUTO_REFILL, AUTO_MERGE}) {
        // For these types the levels shorten a time, so their total has to stay below the default.
        // A default of 5 with levels worth 4 still leaves 1, but levels worth 5 would bring the
        // time down to zero.
        EXPECT_GT(ForgeDefault(time), AllLevels(time)) << EnumName(time);
    }
    EXPECT_LT(ForgeDefault(REFILL_TIME), Etc("daily_refill")._max)
        << "the day's quick refills are the quicker";
    // Exact on purpose: the slots at the start and those that can be bought must come to six,
    // neither more nor fewer.
    EXPECT_EQ(ForgeDefault(SPECIAL_SLOT) + AllLevels(SPECIAL_SLOT), 6);
    // The comparison is strict because a field with more slots than there are normal levels must
    // hold two heroes of the same level once it is full of normal heroes, and so a pair to merge.
    EXPECT_GT(ForgeDefault(NORMAL_SLOT), HeroData::MAX_NORMAL_LEVEL)
        << "one hero of each level would fill the field";
    EXPECT_EQ(ForgeDefault(OFFLINE_SPEED), 40);
    EXPECT_EQ(ForgeDefault(OFFLINE_EFFICIENCY), 40);
    const float topSpeed = ForgeDefault(OFFLINE_SPEED) + AllLevels(OFFLINE_SPEED);
    // Keeps _value minus _min times the speed above zero even at top speed. If the levels add 60
    // to the default 40, the speed is 100, and a _min of 0.5 then needs a _value above 50.
    EXPECT_GT(Etc("offline_stage")._value, Etc("offline_stage")._min * topSpeed);
}

TEST_F(Content, EveryBarrierCanBeBuiltAndShown) {
    constexpr int LEVEL_THAT_OPENS_ADD_ONS = 10;
    for (const BARRIER_TYPE type : EnumValues<BARRIER_TYPE>()) {
        SCOPED_TRACE(EnumName(type));
        ASSERT_TRUE(DataManager::GetBarrierData(type));
        EXPECT_GT(DataManager::GetBarrierData(type)->_hp, 0);
        // Preview rows are keyed by the lower-case enum name, so renaming an enumerator also means
        // renaming its row.
        EXPECT_TRUE(DataManager::GetPreviewData(LowerEnumName(type)));
    }
    EXPECT_TRUE(DataManager::GetPreviewData("auto_turret"));
    EXPECT_GE(DataManager::GetBarrierData(BARRIER_TYPE::SAND)->_maxLv, LEVEL_THAT_OPENS_ADD_ONS);
    // For this barrier _damage is a factor on speed: 0.7 leaves 70 percent, while 1 or more would
    // not slow anything.
    EXPECT_LT(DataManager::GetBarrierData(BARRIER_TYPE::FREEZING)->_damage, 1) << "a speed factor";
}

TEST_F(Content, EveryGoalHasItsRow) {
    for (const DAILY_MISSION mission : EnumValues<DAILY_MISSION>()) {
        const DailyData* row = DataManager::GetDailyData(mission);
        EXPECT_TRUE(row && row->_count > 0) << EnumName(mission);
    }
    for (const ACHIEVEMENT achievement : EnumValues<ACHIEVEMENT>()) {
        const AchievementData* row = DataManager::GetAchievementData(achievement);
        EXPECT_TRUE(row && row->_value > 0) << EnumName(achievement);
    }
    for (const TUTORIAL_LIST step : EnumValues<TUTORIAL_LIST>()) {
        const TutorialData* row = DataManager::GetTutorialData(step);
        // Compares two truths, so it works in both directions: a step before the end needs a row
        // with a positive value, and COMPLETE must not have one.
        EXPECT_EQ(row && row->_value > 0, step != TUTORIAL_LIST::COMPLETE) << EnumName(step);
    }
    for (int level = 1; level <= 25; ++level) {
        const BossData* row = DataManager::GetBossData(level);
        // The bounds must be in order and lie within 1 to 4; a range from 3 to 2 fails although
        // both numbers are allowed.
        EXPECT_TRUE(row && 1 <= row->_min && row->_min <= row->_max && row->_max <= 4) << level;
    }
}

TEST_F(Content, GiftsAreOfKindsThatTheirScreensGrant) {
    using enum REWARD_LIST;
    for (int day = 1; day <= 7; ++day) {
        const AttendanceData* gift = DataManager::GetAttendanceData(day);
        ASSERT_TRUE(gift) << day;
        EXPECT_TRUE(
            (std::set{GOLD, GEM, FLASK, ENERGY_DRINK, SCOUT_TICKET, HERO, AUTO_PLAY}.contains(gift->_reward)))
            << day;
        // For a hero the value is a level, not an amount, hence the upper bound. The condition
        // reads as "if it is a hero, then"; other kinds pass here.
        EXPECT_TRUE(gift->_reward != HERO || (gift->_value >= 1 && gift->_value <= 10)) << day;
    }
    for (int level = 4; level <= 8; ++level) {
        const LevelRewardData* gift = DataManager::GetReward(level);
        ASSERT_TRUE(gift) << level;
        EXPECT_TRUE((std::set{GOLD, GEM, FLASK, SCOUT_TICKET, HERO}.contains(gift->_type))) << level;
        // The gift is a range from _value to _max, so the lower end may equal the upper but not
        // exceed it. For heroes the next check also caps the upper end at the highest normal
        // level.
        EXPECT_TRUE(gift->_value >= 1 && gift->_value <= gift->_max) << level;
        EXPECT_TRUE(gift->_type != HERO || gift->_max <= HeroData::MAX_NORMAL_LEVEL) << level;
    }
    const std::set tutorialKinds = {GOLD, GEM,       FLASK, ENERGY_DRINK, SCOUT_TICKET,
                                    HERO, AUTO_PLAY, FAST,  REFILL};
    // Stops before FINAL_REWARD, so the kind of that last reward is not restricted here.
    for (int step = 1; step < Index(TUTORIAL_LIST::FINAL_REWARD); ++step) {
        EXPECT_TRUE(tutorialKinds.contains(DataManager::GetTutorialData(TUTORIAL_LIST{step})->_reward))
            << step;
    }
}

TEST_F(Content, EachTutorialStepIsPaidForByTheOneBefore) {
    using enum TUTORIAL_LIST;
    using enum REWARD_LIST;
    // Level 0 is the price of the first slot bought, so the flasks from this step must cover that
    // purchase.
    EXPECT_GE(Gives(SCOUT_UI_CLICK, FLASK),
              DataManager::GetForgeData(FORGE_TYPE::NORMAL_SLOT)->GetCost(MONEY_TYPE::FLASK, 0)->_cost);
    EXPECT_GE(Gives(LEVEL_7_MERGE, GOLD), LevelUpPrice(*DataManager::GetNormalHeroData(8), LEVEL_8_UPGRADE));

    // The first special hero may be of any grade below legend, and has to beat the daily boss alone.
    EXPECT_EQ(Etc("merge_1")._max + Etc("merge_2")._max, 0);
    for (const HeroData* hero : DataManager::GetSpeicalHeroList()) {
        if (hero->_level == HeroData::LEGEND_LEVEL) continue;
        // Which hero the player gets is not known beforehand, so the gold has to cover the dearest
        // candidate. Checking them one by one names the hero that costs too much.
        EXPECT_GE(Gives(LEVEL_10_MERGE, GOLD), LevelUpPrice(*hero, SPECIAL_UPGRADE)) << hero->_id;
        // A healer deals no damage and could not beat the boss alone.
        EXPECT_NE(hero->_weapon->_type, WEAPON_TYPE::HEAL) << hero->_id;
    }

    const EnergyData& drink = *DataManager::GetEnergyData(UPGRADE_TYPE::POWER, 1);
    // Two currencies are needed here: the step before must give enough drinks for the upgrade, and
    // the first boss must drop enough gold for the drink's own cost.
    EXPECT_GE(Gives(DAILY_BOSS_CLEAR, ENERGY_DRINK), drink._upgradeCost);
    EXPECT_GE(DataManager::GetBossData(1)->_gold, drink._cost);
}

TEST_F(Content, WhatIsSoldForMoneyHasAProductIdOfItsOwn) {
    // Shared by all three lists, so an ID used once in the shop and once in a package counts as a
    // duplicate too.
    std::set<std::string> seen;
    const auto check = [&](const auto& products) {
        for (const auto& product : products) {
            if (product._costType != COST_TYPE::MONEY) continue;
            // The empty case is tested first, so a missing ID is reported as such and never enters
            // the set. The insertion yields false for an ID seen before.
            EXPECT_TRUE(!product._tid.empty() && seen.insert(product._tid).second) << product._id;
        }
    };
    check(DataManager::GetShopList());
    check(DataManager::GetShopPackageData());
    check(DataManager::GetShopStarterData());
}

TEST_F(Content, TheShopIsFullyStocked) {
    for (const char* id :
         {"gem_box", "big_box", "auto_box", "hero_box", "fast_box", "ad_box", "ad_complete_box"}) {
        const ShopPackageData* package = DataManager::GetShopPackageData(id);
        ASSERT_TRUE(package) << id;
        // A package may grant auto play at once or day by day, but not both; neither is fine too.
        EXPECT_FALSE(package->_auto > 0 && package->_dailyAuto > 0) << id;
    }

    std::set<std::pair<STARTER_TYPE, int>> packs;
    for (const ShopStarterData& pack : DataManager::GetShopStarterData()) {
        // A pack with a bad index is not inserted, and a repeated pair does not grow the set, so
        // either also shows in the count below.
        EXPECT_TRUE(pack._index >= 0 && pack._index < 4 && packs.emplace(pack._type, pack._index).second)
            << pack._id;
    }
    // With four indexes per type, eight distinct pairs fill two types completely.
    EXPECT_EQ(packs.size(), 8u);

    EXPECT_FALSE(DataManager::GetShopList().empty());
    for (const ShopData& bundle : DataManager::GetShopList()) {
        EXPECT_TRUE(bundle._type == MONEY_TYPE::COIN || bundle._type == MONEY_TYPE::GEM) << bundle._id;
    }
    EXPECT_FALSE(DataManager::GetShopDefaultData().empty());
    for (const ShopDefaultData& pack : DataManager::GetShopDefaultData()) {
        EXPECT_TRUE(DataManager::GetHeroData(pack._heroID) && pack._count > 0) << pack._id;
        EXPECT_TRUE(pack._bonusID.empty() || DataManager::GetHeroData(pack._bonusID)) << pack._id;
        // These packs are not among the lists checked for product IDs, so one sold for money would
        // slip past that test.
        EXPECT_NE(pack._costType, COST_TYPE::MONEY) << pack._id;
    }
}

}  // namespace
