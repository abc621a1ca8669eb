/*
 * Turns the data tables and the player's progress into hero stats, level prices and the order of
 * hero lists. SetBuffValue rebuilds the sums of what owned special kinds, team levels and energy
 * drinks give to each attribute and stat. The stat methods join the percentage from GetBuffValue
 * with the kind's own training, and HeroAPower folds several of them into one rating, which the
 * sorting by power uses as well. Buffs and training are held as percentages and become fractions
 * at the point of use.
 */
#include <algorithm>
#include <array>

#include "battle/PlayManager.h"
#include "battle/units/StarBonus.h"
#include "core/data/DataManager.h"
#include "state/UserManager.h"

namespace {

constexpr float PERCENT = 0.01f;

// What stars 5, 6 and 7 each multiply a stat by, on top of the stars before.
using StarSteps = std::array<float, 3>;
constexpr StarSteps POWER_STEPS{1.1f, 1.3f, 1.5f};
constexpr StarSteps DEFENCE_STEPS{1.4f, 1.6f, 1.8f};

// The steps multiply up to the given star. For POWER_STEPS, star 6 gives 1.1 * 1.3 = 1.43 and star
// 7 gives 1.43 * 1.5 = 2.145, while a star below 5 leaves the factor at 1.
float StarFactor(const StarSteps& steps, int star) {
    float factor = 1;
    int reached = StarBonus::BASE_STAR;
    for (const float step : steps) {
        if (++reached <= star) factor *= step;
    }
    return factor;
}

// The buff that a special kind gives goes by its best copy. Star 7 adds nothing to star 6.
float OwnershipBuff(const HeroData& data, const UserHeroData& owned) {
    // _count is indexed by star. The number of copies does not matter: one copy at star 5 gives
    // entry 2, and ten copies below it give entry 0.
    if (owned._count[7] > 0 || owned._count[6] > 0) return data._buffValue[3];
    return data._buffValue[owned._count[5] > 0 ? 2 : 0];
}

// A team level is worth a hero level of the stat in the last reinforcement slot.
float TeamBuff(const HeroData& data, const UserHeroData& owned) {
    const UpgradeData* upgrade = DataManager::GetUpgradeData(data._reinforcement.back());
    return upgrade ? upgrade->_value * static_cast<float>(owned._upgrade._teamLevel) : 0;
}

float DrinkBuff(ATTRIBUTE_TYPE attribute, UPGRADE_TYPE type, int star) {
    const EnergyData* drink = DataManager::GetEnergyData(type, star);
    const int level = UserManager::GetEnergyDrinkLevel(attribute, type, star);
    // Level 1 is worth _value and each further level adds _valueAdd: with 5 and 2, level 3 gives 5
    // + 2 * 2 = 9. A drink that is not in the table, or is still at level 0, adds nothing.
    return drink && level > 0 ? drink->_value + drink->_valueAdd * static_cast<float>(level - 1) : 0;
}

// The fractions that a kind's levels and its reinforcements add to one stat; none for a kind not owned.
struct Training {
    float level = 0;
    float reinforcement = 0;
};

Training TrainingOf(const HeroData& data, UPGRADE_TYPE type) {
    const UserHeroData* owned = UserManager::GetUserHero(data._id);
    const UpgradeData* upgrade = DataManager::GetUpgradeData(type);
    if (!owned || !upgrade) return {};
    // With a _value of 2, level 10 becomes the fraction 0.2. The two parts stay apart because
    // RaisedStat takes the reinforcement without the level.
    return {upgrade->_value * static_cast<float>(owned->_upgrade._level) * PERCENT,
            upgrade->_reinValue * static_cast<float>(owned->_upgrade._upgradeDic[type]) * PERCENT};
}

// Hit points, power and defence are multiplied by what the player has put into them.
float GrownStat(const HeroData& data, STATS stat, UPGRADE_TYPE type) {
    const Training training = TrainingOf(data, type);
    // Level and reinforcement add up before they multiply, whereas the buff is a factor of its
    // own. A base of 100 with a buff of 20, a level part of 0.5 and a reinforcement of 0.1 gives
    // 1.2 * 1.6 * 100 = 192.
    return (1 + PlayManager::GetBuffValue(data._attribute, type) * PERCENT) *
           (1 + training.level + training.reinforcement) * data._stats.GetFloatValue(stat);
}

// The chances and shares are added to instead, and levels leave them alone.
float RaisedStat(const HeroData& data, STATS stat, UPGRADE_TYPE type) {
    // The base is already a fraction here, so it is not scaled: 0.1 with a reinforcement of 0.05
    // and a buff of 10 gives 0.25.
    return data._stats.GetFloatValue(stat) + TrainingOf(data, type).reinforcement +
           PlayManager::GetBuffValue(data._attribute, type) * PERCENT;
}

int PriceAt(const HeroData& data, int level) {
    // The surcharge grows by _add percent of the base cost for each level past the first. With a
    // cost of 200 and an _add of 10, level 1 costs 200 and level 4 costs 200 + 30% of 200 = 260.
    const auto percent = static_cast<float>(SaturatingMultiply(data._add, SaturatingAdd(level, -1)));
    return SaturatingAdd(data._cost, Saturate(percent * PERCENT * static_cast<float>(data._cost)));
}

bool IsTutorialGift(const HeroData& data, int level) {
    const TutorialData* step = DataManager::GetTutorialData(TUTORIAL_LIST::SPECIAL_UPGRADE);
    // The gift ends just below the step's value: with 5, levels up to 4 are free and level 5 is
    // paid for.
    return step && !UserManager::TutorialComplete() && data._id == UserManager::GetFirstMergeID() &&
           level < step->_value;
}

// The order is ascending in this key.
int64_t SortKey(const SortHeroData& entry, SORT_TYPE type) {
    // Descending orders negate the value, and it is widened first because the smallest int has no
    // positive counterpart in its own type.
    switch (type) {
        case SORT_TYPE::RARE_UPPER: return -int64_t{entry._data->_level};
        case SORT_TYPE::RARE_LOWER: return entry._data->_level;
        case SORT_TYPE::POWER_UPPER: return -int64_t{PlayManager::HeroAPower(entry._data, entry._star)};
        case SORT_TYPE::POWER_LOWER: return PlayManager::HeroAPower(entry._data, entry._star);
        case SORT_TYPE::LEVEL_UPPER: return -int64_t{entry._level};
        case SORT_TYPE::LEVEL_LOWER: return entry._level;
        case SORT_TYPE::GET_UPPER: return -int64_t{entry._count};
        case SORT_TYPE::GET_LOWER: return entry._count;
    }
    return 0;
}

}  // namespace

void PlayManager::SetBuffValue() {
    // Everything below adds to what is there, so without clearing both tables a second call would
    // count each buff twice.
    _buffDic = {};
    _energyBuffDic = {};

    for (const UserHeroData& owned : UserManager::GetUserHero()) {
        const HeroData* data = DataManager::GetHeroData(owned._id);
        if (!data || !data->IsSpecial()) continue;
        for (const ATTRIBUTE_TYPE attribute : EnumValues<ATTRIBUTE_TYPE>()) {
            float& buff = _buffDic[attribute][data->_buff];
            // The ownership buff stays with the kind's own attribute unless _allBuff is set, but
            // the team buff on the next line goes to every attribute.
            if (data->_allBuff || attribute == data->_attribute) buff += OwnershipBuff(*data, owned);
            buff += TeamBuff(*data, owned);
        }
    }

    for (const ATTRIBUTE_TYPE attribute : EnumValues<ATTRIBUTE_TYPE>()) {
        for (const UPGRADE_TYPE type : EnumValues<UPGRADE_TYPE>()) {
            for (int star = 1; star <= UserManager::MAX_DRINK_STAR; ++star) {
                const float buff = DrinkBuff(attribute, type, star);
                // Drinks go into both tables, so _energyBuffDic shows their share alone while
                // _buffDic holds the whole sum.
                _buffDic[attribute][type] += buff;
                _energyBuffDic[attribute][type] += buff;
            }
        }
    }
}

// The star is unnamed because it has no part in hit points; power and defence are the stats that
// grow with it.
float PlayManager::HeroHp(const HeroData* data, int) {
    return GrownStat(*data, STATS::HP, UPGRADE_TYPE::HP);
}

float PlayManager::HeroPower(const HeroData* data, int star) {
    return GrownStat(*data, STATS::POWER, UPGRADE_TYPE::POWER) * StarFactor(POWER_STEPS, star);
}

float PlayManager::HeroDPS(const HeroData* data, int star) {
    return HeroPower(data, star) / data->_stats.GetFloatValue(STATS::RELOAD);
}

float PlayManager::HeroDefence(const HeroData* data, int star) {
    return GrownStat(*data, STATS::DEFENCE, UPGRADE_TYPE::DEFENCE) * StarFactor(DEFENCE_STEPS, star);
}

float PlayManager::HeroCritical(const HeroData* data, int) {
    return RaisedStat(*data, STATS::CRITICAL, UPGRADE_TYPE::CRITICAL);
}

float PlayManager::HeroCriticalDamage(const HeroData* data, int) {
    return RaisedStat(*data, STATS::CRITICAL_DAMAGE, UPGRADE_TYPE::CRITICAL_DAMAGE);
}

float PlayManager::HeroAttributeDamage(const HeroData* data, int) {
    return RaisedStat(*data, STATS::ATTRIBUTE_DAMAGE, UPGRADE_TYPE::ATTRIBUTE_DAMAGE);
}

float PlayManager::HeroIgnoreDefence(const HeroData* data, int) {
    return RaisedStat(*data, STATS::IGNORE_DEFENCE, UPGRADE_TYPE::IGNORE_DEFENCE);
}

int PlayManager::HeroAPower(const HeroData* data, int star) {
    // A weapon that holds its victims still counts half as much again.
    const float slow = data->_weapon ? data->_weapon->_slow : 1;
    // The last factor runs from 1 at a slow of 1, also used for a hero without a weapon, to 1.5 at
    // a slow of 0; a slow of 0.5 gives 1.25.
    return Saturate((HeroDPS(data, star) + HeroHp(data, star) + HeroDefence(data, star)) *
                    (1.5f - 0.5f * slow));
}

int PlayManager::LevelCoin(const HeroData* data) {
    const UserHeroData* owned = UserManager::GetUserHero(data->_id);
    return owned ? PriceAt(*data, owned->_upgrade._level) : data->_cost;
}

int PlayManager::LevelCoin(const HeroData* data, int level) {
    // Asked before ownership, so a gift level is free whatever the price below would be.
    if (IsTutorialGift(*data, level)) return 0;
    return UserManager::GetUserHero(data->_id) ? PriceAt(*data, level) : data->_cost;
}

std::vector<SortHeroData>& PlayManager::SortList(std::vector<SortHeroData>& list, SORT_TYPE type) {
    // Sorts in place and returns the same list. Being stable, it leaves entries with equal keys in
    // the order they had.
    std::ranges::stable_sort(list, {}, [type](const SortHeroData& entry) { return SortKey(entry, type); });
    return list;
}
