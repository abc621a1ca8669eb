/*
 * Checks the arithmetic behind heroes: power and defence by star and level, buffs, prices and list
 * orders. The made-up hero _kind has round numbers, so its results can be worked out by hand,
 * while the special heroes come from the game's data. SetBuffValue works out the buffs that
 * GetBuffValue and the formulas read, so it has to run again after a change to what the player
 * owns.
 */
#include <climits>

#include "support/BattleTest.h"

namespace {

class HeroFormulasTest : public BattleTest {
protected:
    HeroFormulasTest() {
        _kind._stats.SetValue(STATS::HP, 1000);
        _kind._stats.SetValue(STATS::POWER, 100);
        _kind._stats.SetValue(STATS::DEFENCE, 50);
        _kind._stats.SetValue(STATS::RELOAD, 0.5f);
        _kind._stats.SetValue(STATS::CRITICAL, 5);
    }

    // Adds another copy at star 1 on each call and gives the upgrade record kept for the kind, so
    // levels set through it count in the formulas.
    HeroUpgradeData& Own() {
        UserManager::AddUserHero(&_kind, 1);
        return UserManager::GetUserHero(_kind._id)->_upgrade;
    }

    // The game's data has to hold such a hero, since the entry found is dereferenced at once.
    static const HeroData& SpecialWith(bool allBuff) {
        return **std::ranges::find_if(DataManager::GetHeroData(), [&](const HeroData* hero) {
            return hero->IsSpecial() && hero->_allBuff == allBuff;
        });
    }

    static float Buff(ATTRIBUTE_TYPE element, const HeroData& giver) {
        PlayManager::SetBuffValue();
        return PlayManager::GetBuffValue(element, giver._buff);
    }

    WeaponData _weapon{._slow = 1};
    HeroData _kind{._id = "kind", ._level = 5, ._weapon = &_weapon, ._cost = 200, ._add = 25};
};

TEST_F(HeroFormulasTest, StarsRaisePowerAndDefence) {
    EXPECT_FLOAT_EQ(PlayManager::HeroPower(&_kind, 4), 100);
    EXPECT_FLOAT_EQ(PlayManager::HeroPower(&_kind, 6), 143);
    // Star 7 gives half as much again as star 6: 143 * 1.5 = 214.5. Hit points do not grow with
    // the star.
    EXPECT_FLOAT_EQ(PlayManager::HeroPower(&_kind, 7), 214.5f);
    EXPECT_FLOAT_EQ(PlayManager::HeroDefence(&_kind, 6), 112);
    EXPECT_FLOAT_EQ(PlayManager::HeroHp(&_kind, 7), 1000);
    EXPECT_EQ(PlayManager::HeroAPower(&_kind, 4), 1250);
    _weapon._slow = 0;
    EXPECT_EQ(PlayManager::HeroAPower(&_kind, 4), 1875);
}

TEST_F(HeroFormulasTest, LevelsReinforcementsAndDrinksCombine) {
    HeroUpgradeData& upgrade = Own();
    upgrade._level = 10;
    upgrade._upgradeDic.fill(3);
    const UpgradeData& power = *DataManager::GetUpgradeData(UPGRADE_TYPE::POWER);
    const UpgradeData& critical = *DataManager::GetUpgradeData(UPGRADE_TYPE::CRITICAL);
    const EnergyData& drink = *DataManager::GetEnergyData(UPGRADE_TYPE::POWER, 2);
    // Runs until level 3 is reached, so the test need not know how many drinks a level takes.
    while (UserManager::GetEnergyDrinkLevel(ATTRIBUTE_TYPE::NORMAL, UPGRADE_TYPE::POWER, 2) < 3) {
        UserManager::AddEnergyDrink(ATTRIBUTE_TYPE::NORMAL, UPGRADE_TYPE::POWER, 2);
        UserManager::AddEnergyDrinkLevel(ATTRIBUTE_TYPE::NORMAL, UPGRADE_TYPE::POWER, 2);
    }
    PlayManager::SetBuffValue();

    const float buff = drink._value + 2 * drink._valueAdd;
    EXPECT_FLOAT_EQ(PlayManager::GetEnergyDrinkBuff(ATTRIBUTE_TYPE::NORMAL, UPGRADE_TYPE::POWER), buff);
    EXPECT_EQ(PlayManager::GetBuffValue(ATTRIBUTE_TYPE::FROST, UPGRADE_TYPE::POWER), 0);
    // Levels and reinforcements add to the base, and the drink multiplies the sum. With a _value
    // of 2, a _reinValue of 5 and a buff of 20 it would be 1.2 * (100 + 20 + 15) = 162.
    EXPECT_FLOAT_EQ(PlayManager::HeroPower(&_kind, 1),
                    (1 + buff / 100) * (100 + 10 * power._value + 3 * power._reinValue));
    EXPECT_FLOAT_EQ(PlayManager::HeroCritical(&_kind, 1), 5 + 3 * critical._reinValue / 100);
}

TEST_F(HeroFormulasTest, ASpecialKindBuffsByItsBestStar) {
    const HeroData& giver = SpecialWith(false);
    const auto other = static_cast<ATTRIBUTE_TYPE>((Index(giver._attribute) + 1) % 4);
    // The stars pile up in this loop: in the last turn 4, 5 and 7 are owned, and star 7 decides
    // with entry 3.
    for (const auto& [star, entry] : {std::pair{4, 0u}, {5, 2u}, {7, 3u}}) {
        UserManager::AddUserHero(&giver, star);
        EXPECT_EQ(Buff(giver._attribute, giver), giver._buffValue[entry]) << star;
        EXPECT_EQ(Buff(other, giver), 0);
    }

    UserManager::GetUserHero(giver._id)->_upgrade._teamLevel = 2;
    // The team level works across elements: this one gets nothing from the giver's stars, but
    // twice the row's _value at team level 2.
    EXPECT_EQ(Buff(other, giver), 2 * DataManager::GetUpgradeData(giver._reinforcement[5])->_value);

    UserManager::Clear();
    const HeroData& generous = SpecialWith(true);
    UserManager::AddUserHero(&generous, 6);
    for (const ATTRIBUTE_TYPE element : EnumValues<ATTRIBUTE_TYPE>()) {
        EXPECT_EQ(Buff(element, generous), generous._buffValue[3]);
    }
}

TEST_F(HeroFormulasTest, PricesGrowAndNeverWrapAround) {
    EXPECT_EQ(PlayManager::LevelCoin(&_kind, 50), 200) << "not owned";
    Own()._level = 5;
    EXPECT_EQ(PlayManager::LevelCoin(&_kind), 400);

    UserManager::SetFirstMergeID(_kind._id);
    const int asked = DataManager::GetTutorialData(TUTORIAL_LIST::SPECIAL_UPGRADE)->_value;
    // During the tutorial the first merged hero costs nothing just below the asked level; from
    // that level on, or once the tutorial is finished, there is a price.
    EXPECT_EQ(PlayManager::LevelCoin(&_kind, asked - 1), 0);
    EXPECT_GT(PlayManager::LevelCoin(&_kind, asked), 0);
    FinishTutorial();
    EXPECT_EQ(PlayManager::LevelCoin(&_kind, 1), 200);

    // The price would pass the range of int here and must stop at INT_MAX instead of turning
    // negative.
    Own()._level = INT_MAX;
    EXPECT_EQ(PlayManager::LevelCoin(&_kind), INT_MAX);
    EXPECT_EQ(PlayManager::HeroAPower(&_kind, 7), INT_MAX);
}

TEST_F(HeroFormulasTest, ListsSortByEachKey) {
    HeroData higher = _kind;
    higher._level = 6;
    // Told apart by their stars.
    const std::vector<SortHeroData> entries{{&_kind, 5, 1, 30}, {&higher, 4, 2, 20}, {&_kind, 7, 3, 25}};
    using enum SORT_TYPE;
    // RARE follows the kind's _level, 6 for the four-star entry and 5 for the others, which stay 5
    // before 7 in both directions. LEVEL follows the last number of an entry and GET the one
    // before it: GET_UPPER takes 3, 2, 1 and so gives 745.
    for (const auto& [type, stars] : {std::pair{RARE_UPPER, "457"},
                                      {RARE_LOWER, "574"},
                                      {POWER_UPPER, "754"},
                                      {POWER_LOWER, "457"},
                                      {LEVEL_UPPER, "574"},
                                      {LEVEL_LOWER, "475"},
                                      {GET_UPPER, "745"},
                                      {GET_LOWER, "547"}}) {
        std::vector<SortHeroData> list = entries;
        std::string order;
        for (const SortHeroData& entry : PlayManager::SortList(list, type))
            order += std::to_string(entry._star);
        EXPECT_EQ(order, stars) << EnumName(type);
    }
}

}  // namespace
