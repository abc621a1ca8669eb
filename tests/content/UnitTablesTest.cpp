/*
 * Holds the hero, weapon, zombie and wave tables to what battles need: complete grades, weapons
 * that can work, enemies whose health fits its type, and merges that pay off. Most tests only read
 * rows from DataManager. The merge test goes further and asks PlayManager for the Power, which
 * depends on the level stored in UserManager, so it installs fake state hooks first and sets that
 * level before each reading. Bursts and DropChain are shared by the weapon, star and zombie
 * checks.
 */
#include <cmath>
#include <set>

#include <fmt/format.h>

#include "battle/PlayManager.h"
#include "content/ContentTest.h"
#include "state/UserManager.h"
#include "support/FakeStateHooks.h"

namespace {

// The types whose hit covers an area; the tests below demand a radius of them, and expect them
// where a star's effect relies on a burst.
bool Bursts(const WeaponData& weapon) {
    using enum WEAPON_TYPE;
    return std::set{RANGE, GRENADE, DROP, MULTIPLE, REGION}.contains(weapon._type);
}

// The weapon, what it drops, what that drops. It stops after as many as there are, should they form a ring.
std::vector<const WeaponData*> DropChain(const WeaponData* weapon) {
    std::vector<const WeaponData*> chain;
    // A chain without a ring cannot be longer than the table, so one entry more is proof of a
    // ring. With 50 weapons, a ring stops at 51 entries, and EveryWeaponWorks fails on that
    // length.
    while (weapon && chain.size() <= DataManager::GetWeaponData().size()) {
        chain.push_back(weapon);
        weapon = DataManager::GetWeaponData(weapon->_dropWeapon);
    }
    return chain;
}

// The Power that the field and the lists show for a hero of that kind, levelled that far.
int PowerAt(const HeroData& kind, int level) {
    // Adds the hero only if the user lacks it, then overwrites its level. Calls for the same kind
    // therefore do not disturb each other, as each sets the level it needs just before the
    // reading.
    if (!UserManager::GetUserHero(kind._id)) UserManager::AddUserHero(&kind, kind._star);
    UserManager::GetUserHero(kind._id)->_upgrade._level = level;
    return PlayManager::HeroAPower(&kind, kind._star);
}

TEST_F(Content, EveryTableLoadsWithoutAnError) {
    // Compared with an empty list, not just tested for emptiness, so that a failure prints the
    // errors themselves.
    EXPECT_EQ(DataManager::GetErrors(), std::vector<std::string>{});
}

TEST_F(Content, EveryGradeIsFullAndCoversAllElements) {
    for (int level = 1; level <= HeroData::MAX_NORMAL_LEVEL; ++level) {
        ASSERT_TRUE(DataManager::GetNormalHeroData(level)) << level;
        EXPECT_EQ(DataManager::GetNormalHeroData(level)->_id, fmt::format("normal_{}", level));
    }
    ASSERT_TRUE(DataManager::GetHeroData(HeroData::NORMAL_SPECIAL_ID));
    EXPECT_EQ(DataManager::GetHeroData(HeroData::NORMAL_SPECIAL_ID)->_level, HeroData::MAX_NORMAL_LEVEL);

    // Roles are collected over all three grades, while the elements start afresh for each one: a
    // grade must cover every element alone, but the roles only together.
    std::set<HERO_ATT_TYPE> roles;
    for (const auto& [name, count, level] :
         {std::tuple{"veteran", 6, 11}, {"hero", 8, 12}, {"legend", 4, 13}}) {
        std::set<ATTRIBUTE_TYPE> elements;
        for (int number = 1; number <= count; ++number) {
            const HeroData* hero = DataManager::GetHeroData(fmt::format("{}_{}", name, number));
            ASSERT_TRUE(hero) << name << number;
            EXPECT_EQ(hero->_level, level) << hero->_id;
            elements.insert(hero->_attribute);
            roles.insert(hero->_type);
        }
        // Four legends have to cover all the elements, so a fifth element would also need another
        // legend.
        EXPECT_EQ(elements.size(), EnumValues<ATTRIBUTE_TYPE>().size()) << name;
    }
    EXPECT_EQ(roles.size(), EnumValues<HERO_ATT_TYPE>().size());
}

TEST_F(Content, EveryHeroCanFightAndBeShown) {
    for (const HeroData* hero : DataManager::GetHeroData()) {
        SCOPED_TRACE(hero->_id);
        ASSERT_TRUE(hero->_weapon);
        EXPECT_NE(hero->_weapon->_type, WEAPON_TYPE::MELEE) << "a hero's melee does nothing";
        EXPECT_GT(hero->_weapon->_bulletCount, 0);
        for (const STATS stat : {STATS::HP, STATS::POWER, STATS::RELOAD})
            EXPECT_GT(hero->_stats.GetFloatValue(stat), 0);
        // Criticals are written as percents, 5 for five percent, while the three stats below are
        // fractions, 0.05 for the same. The bounds catch a value written in the wrong unit.
        EXPECT_GE(hero->_stats.GetFloatValue(STATS::CRITICAL), 1) << "a percent, not a fraction";
        for (const STATS fraction :
             {STATS::CRITICAL_DAMAGE, STATS::ATTRIBUTE_DAMAGE, STATS::IGNORE_DEFENCE}) {
            EXPECT_LE(hero->_stats.GetFloatValue(fraction), 1) << EnumName(fraction);
        }
        // All slots but the team's keep their level under their stat, so two of one stat would share it.
        const auto& slots = hero->_reinforcement;
        // The set drops repeats, so its size matches only if the stats differ. Four slots must
        // give three distinct stats, the last one being the team's.
        EXPECT_EQ(std::set(slots.begin(), slots.end() - 1).size(), slots.size() - 1);
        EXPECT_GT(hero->_cost, 0);
        EXPECT_GT(hero->_scoutValue, 0);

        EXPECT_TRUE(DataManager::GetPreviewData(hero->_id));
        EXPECT_TRUE(StringManager::HasString(hero->_id));
        // The description is looked up by the hero's ID with this suffix, so a new hero needs two
        // texts.
        EXPECT_TRUE(StringManager::HasString(hero->_id + "_info"));
    }
}

TEST_F(Content, AMergeNeverLowersThePowerShown) {
    // Must precede the first PowerAt, which changes the user's heroes.
    StateHooks::Install(std::make_unique<FakeStateHooks>());
    const HeroData& golden = *DataManager::GetHeroData(HeroData::NORMAL_SPECIAL_ID);
    const HeroData& top = *DataManager::GetNormalHeroData(HeroData::MAX_NORMAL_LEVEL);
    struct Merge {
        const HeroData* first;
        const HeroData* second;
        const HeroData* result;
    };
    // The one merge that leads to the golden hero from two of level 9, beside the usual one to a
    // plain level 10.
    std::vector<Merge> merges{
        {DataManager::GetNormalHeroData(9), DataManager::GetNormalHeroData(9), &golden}};
    for (int level = 1; level < HeroData::MAX_NORMAL_LEVEL; ++level) {
        const HeroData* twin = DataManager::GetNormalHeroData(level);
        merges.push_back({twin, twin, DataManager::GetNormalHeroData(level + 1)});
    }
    // None, one or two of the level-10 heroes are golden.
    for (const HeroData* special : DataManager::GetSpeicalHeroList()) {
        if (special->_level <= HeroData::MAX_NORMAL_LEVEL) continue;
        // Takes the grade from the level, with 10 as the highest normal one: a veteran at 11 gives
        // 0 golden heroes, a hero at 12 gives 1 and a legend at 13 gives 2.
        const int golds = special->_level - HeroData::MAX_NORMAL_LEVEL - 1;
        merges.push_back({golds > 1 ? &golden : &top, golds > 0 ? &golden : &top, special});
    }

    // Power grows in a straight line with the level, so what holds at both ends holds in between. A special
    // kind is met at the lowest level.
    const int highest = DataManager::GetUpgradeData(UPGRADE_TYPE::POWER)->_maxLevel;
    for (const auto& [first, second, result] : merges) {
        for (const int level : result->IsSpecial() ? std::vector{1} : std::vector{1, highest}) {
            // Compared with the sum of both and not with the stronger one, because the merge uses
            // up two heroes and leaves one. Equal Power fails as well.
            EXPECT_GT(PowerAt(*result, level), PowerAt(*first, level) + PowerAt(*second, level))
                << first->_id << " and " << second->_id << " into " << result->_id << " at level " << level;
        }
    }
}

TEST_F(Content, WhatStarsImproveByIdIsThere) {
    std::set<std::string> carried;
    // Gathers the weapons that special heroes really carry. A weapon that is in the table but in
    // nobody's hands would leave a star's improvement without effect.
    for (const HeroData* hero : DataManager::GetSpeicalHeroList()) carried.insert(hero->_weapon->_id);
    for (const char* id : {"sniper_riple", "laser", "taser_gun", "grenade_launcher", "minigun", "BigUTD"}) {
        EXPECT_TRUE(carried.contains(id)) << id;
    }
    for (const char* id : {"emp_launcher", "ice_launcher", "icetank", "nitrogen_launcher", "flame_missile"}) {
        ASSERT_TRUE(carried.contains(id)) << id;
        EXPECT_TRUE(Bursts(*DataManager::GetWeaponData(id))) << id;
        // These need a lasting effect besides the burst, as a time of 0 would leave nothing to
        // prolong or spread.
        EXPECT_GT(DataManager::GetWeaponData(id)->_dotTime, 0) << id;
    }
    for (const char* id :
         {"legend_1", "hero_2", "hero_3", "hero_6", "hero_7", "veteran_4", "veteran_5", "veteran_6"}) {
        EXPECT_TRUE(Bursts(*DataManager::GetHeroData(id)->_weapon)) << id;
    }
}

TEST_F(Content, EveryWeaponWorks) {
    for (const auto& [id, weapon] : DataManager::GetWeaponData()) {
        SCOPED_TRACE(id);
        EXPECT_GT(weapon._range, 0);
        EXPECT_GT(weapon._reload, 0);
        EXPECT_TRUE(weapon._slow > 0 && weapon._slow <= 1) << "write slow=\"1\" for no slow";
        // A factor below 1 needs a duration, so a slow of 0.6 with a dot_time of 0 fails.
        EXPECT_TRUE(weapon._slow == 1 || weapon._dotTime > 0) << "a slow lasts for the dot_time";
        EXPECT_TRUE(weapon._bullet.empty() || weapon._speed > 0 || weapon._type == WEAPON_TYPE::HEAL);
        EXPECT_TRUE(!Bursts(weapon) || weapon._bombRange > 0) << "a burst of no radius hits nobody";
        EXPECT_TRUE(weapon._type != WEAPON_TYPE::REGION || (weapon._regionTime > 0 && !weapon._end.empty()));

        // A weapon of the DROP type must name what it drops; other types may, and then the name
        // has to exist as well.
        const bool drops = weapon._type == WEAPON_TYPE::DROP || !weapon._dropWeapon.empty();
        EXPECT_TRUE(!drops || DataManager::GetWeaponData(weapon._dropWeapon));
        EXPECT_LE(DropChain(&weapon).size(), DataManager::GetWeaponData().size()) << "it drops itself";
    }
    EXPECT_TRUE(DataManager::GetWeaponData("auto_turret"));
}

TEST_F(Content, EveryTypeOfWeaponIsInUse) {
    std::set<WEAPON_TYPE> types;
    for (const HeroData* hero : DataManager::GetHeroData()) types.insert(hero->_weapon->_type);
    // Zombies are needed here too: heroes may not carry MELEE, so that type can only be found on a
    // zombie.
    for (const auto& [id, zombie] : DataManager::GetZobieData()) types.insert(zombie._weapon->_type);
    for (const WEAPON_TYPE type : EnumValues<WEAPON_TYPE>())
        EXPECT_TRUE(types.contains(type)) << EnumName(type);
}

TEST_F(Content, EveryZombieCanAttack) {
    using enum WEAPON_TYPE;
    for (const char* id : {"zombie_1", "zombie_2", "zombie_3", "zombie_4", "zombie_5", "zombie_6",
                           "zombie_boss", "daily_zombie"}) {
        SCOPED_TRACE(id);
        const ZombieData* zombie = DataManager::GetZobieData(id);
        ASSERT_TRUE(zombie && zombie->_weapon);
        EXPECT_TRUE((std::set{MELEE, RANGE, SINGLE, GRENADE}.contains(zombie->_weapon->_type)));
        EXPECT_GT(zombie->_speed, 0);
        EXPECT_GT(zombie->_stats.GetFloatValue(STATS::RELOAD), 0);
        // Heroes never tick an effect, so one would cling to them for good.
        for (const WeaponData* weapon : DropChain(zombie->_weapon)) EXPECT_EQ(weapon->_dotTime, 0);
    }
    for (const char* id : {"zombie_boss_melee", "zombie_jump", "zombie_jump_bullet"}) {
        ASSERT_TRUE(DataManager::GetWeaponData(id)) << id;
        EXPECT_EQ(DataManager::GetWeaponData(id)->_dotTime, 0) << id;
    }
    EXPECT_GT(DataManager::GetWeaponData("zombie_boss_melee")->_bombRange, 0);
    EXPECT_GT(DataManager::GetWeaponData("zombie_jump")->_bombRange, 0);
    EXPECT_GT(DataManager::GetWeaponData("zombie_jump")->_speed, 0);
}

TEST_F(Content, TheStrongestEnemiesFitThirtyTwoBits) {
    constexpr int LAST_STAGE = 1000;
    constexpr int LAST_BOSS_LEVEL = 25;
    for (const auto& [id, zombie] : DataManager::GetZobieData()) {
        // The daily boss grows by 45 percent a level, compounded: 1.45 to the power of 24 is about
        // 7,460, so its base health must stay below roughly 287,800. The others grow in a straight
        // line, and a _growth of 50 gives 1 + 50 * 1000 / 100 = 501 times the base at the last
        // stage.
        const double factor = id == "daily_zombie" ? std::pow(1.45, LAST_BOSS_LEVEL - 1)
                                                   : 1 + zombie._growth * LAST_STAGE / 100;
        EXPECT_LT(zombie._stats.GetFloatValue(STATS::HP) * factor, INT32_MAX) << id;
    }
}

TEST_F(Content, WavesAreNumberedFromOneAndNoneIsEmpty) {
    // Pairs each count with the function that reads that list, so normal and boss waves pass
    // through the same checks.
    for (const auto& [count, get] :
         {std::pair{DataManager::GetPatternCount(), &DataManager::GetPatternData},
          {DataManager::GetBossPatternCount(), &DataManager::GetBossPatternData}}) {
        EXPECT_GT(count, 0);
        for (int number = 1; number <= count; ++number) {
            const PatternData* wave = get(number);
            ASSERT_TRUE(wave) << number;
            // A wave may leave out some kinds, but a sum of zero would send no enemy at all.
            EXPECT_GT(wave->_zombie1 + wave->_zombie2 + wave->_zombie3 + wave->_zombie4 + wave->_zombie5 +
                          wave->_zombie6,
                      0);
        }
    }
    // Covers the same thousand stages as the health check above, and stops at the first one
    // without a positive percent.
    for (int stage = 1; stage <= 1000; ++stage) ASSERT_GT(DataManager::GetPercent(stage), 0) << stage;
}

}  // namespace
