// How each record is read from its row. The attribute names here are the tables' schema.

#include <cmath>

#include <fmt/format.h>

#include "core/data/DataManager.h"
#include "core/data/TableRow.h"
#include "platform/base/Random.h"
#include "platform/math/Math.h"

namespace {

// Levels up to 3 have one star, 4 to 6 have two, and 7 up to the highest normal level have three.
// Anything above that has four.
int StarOfLevel(int level) {
    if (level < 4) return 1;
    if (level < 7) return 2;
    return level <= HeroData::MAX_NORMAL_LEVEL ? 3 : 4;
}

// The name is a prefix: "pos" reads posX, posY and posZ.
Vec3 ReadVector(const TableRow& row, const std::string& name) {
    return {row.Float(name + "X"), row.Float(name + "Y"), row.Float(name + "Z")};
}

}  // namespace

int Stats::GetIntValue(STATS stat) const {
    return RoundToInt(GetFloatValue(stat));
}

void Stats::LoadXML(const TableRow& row) {
    // These three are whole numbers in the table but are stored as floats like the other stats.
    SetValue(STATS::HP, static_cast<float>(row.Int("hp")));
    SetValue(STATS::POWER, static_cast<float>(row.Int("power")));
    SetValue(STATS::DEFENCE, static_cast<float>(row.Int("defence")));
    SetValue(STATS::RELOAD, row.Float("reload"));
    SetValue(STATS::CRITICAL, row.Float("critical"));
    SetValue(STATS::CRITICAL_DAMAGE, row.Float("critical_damage"));
    SetValue(STATS::ATTRIBUTE_DAMAGE, row.Float("attribute_damage"));
    SetValue(STATS::IGNORE_DEFENCE, row.Float("ignore_defence"));
    // The present value is the fallback, so a row without a team stat keeps the default.
    _teamStat = row.Enum("team_stat", _teamStat);
}

void WeaponData::SetData(const TableRow& row) {
    _id = row.Text("id");
    // An unknown type throws, and the whole weapon is then left out of the registry.
    _type = DataManager::GetWeaponType(row.Text("type"));
    _bullet = row.Text("bullet");
    _trail = row.Text("trail");
    _end = row.Text("end");
    _damage = row.Text("damage");
    _sound = row.Text("sound");
    _hitSound = row.Text("hit_sound");
    _dotSound = row.Text("dot_sound");
    _speed = row.Float("speed");
    _range = row.Float("range");
    _curve = row.Bool("curve");
    _bombRange = row.Float("bomb_range");
    _bulletCount = row.Int("bullet_count");
    _reload = row.Float("reload");
    _dotTime = row.Float("dot_time");
    _slow = row.Float("slow");
    _regionTime = row.Float("region_time");
    _dropWeapon = row.Text("drop");
}

void HeroData::SetData(const TableRow& row) {
    _level = row.Int("lv");
    // Derived from the level, so that must be read first.
    _star = StarOfLevel(_level);
    _id = row.Text("id");
    _type = row.Enum<HERO_ATT_TYPE>("type");
    _prefab = row.Text("prefab");
    _icon = row.Text("icon");
    // Points into the weapon map, whose entries do not move when others are added, so it can be
    // kept. An id that is not there gives null and raises no error, which means that a hero may
    // have no weapon.
    _weapon = DataManager::GetWeaponData(row.Text("weapon"));
    _stats.LoadXML(row);
    _cost = row.Int("cost");
    _add = row.Int("add");
    _attribute = DataManager::GetAttributeType(row);
    _scout = row.Float("scout");
    _scoutRate = row.Int("scout_rate");
    _scoutValue = row.Int("scout_value");

    // The growth values stand in child elements. A hero without one keeps the defaults, and each
    // further one writes over the values of the one before.
    for (const TableRow& growth : row.Children()) {
        for (size_t slot = 0; slot < _reinforcement.size(); ++slot) {
            _reinforcement[slot] = growth.Enum<UPGRADE_TYPE>(fmt::format("value_{}", slot));
        }
        _buff = growth.Enum("buff", _buff);
        _allBuff = growth.Bool("all");
        for (size_t tier = 0; tier < _buffValue.size(); ++tier) {
            _buffValue[tier] = growth.Float(fmt::format("buff_{}", tier));
        }
    }
}

void ZombieData::SetData(const TableRow& row) {
    _id = row.Text("id");
    _prefab = row.Text("prefab");
    _weapon = DataManager::GetWeaponData(row.Text("weapon"));
    _stats.LoadXML(row);
    _growth = row.Float("growth");
    _speed = row.Float("speed");
    _attribute = DataManager::GetAttributeType(row);
}

void PreviewData::SetData(const TableRow& row) {
    _id = row.Text("id");
    _pos = ReadVector(row, "pos");
    _rot = ReadVector(row, "rot");
    _scale = ReadVector(row, "scale");
}

void UpgradeData::SetData(const TableRow& row) {
    _type = row.Enum<UPGRADE_TYPE>("name");
    _maxLevel = row.Int("max_level");
    _value = row.Float("value");
    _reinValue = row.Float("reinValue");
    _cost = row.Int("cost");
    _costAdd = row.Float("cost_add");
}

void EnergyData::SetData(UPGRADE_TYPE upgrade, const TableRow& row) {
    // The upgrade's name stands on the parent row, so AddEnergy passes it in; the other values
    // come from the drink's own row.
    _upgrade = upgrade;
    _star = row.Int("star");
    _maxLv = row.Int("max_level");
    _cost = row.Int("cost");
    _costAdd = row.Int("cost_add");
    _value = row.Float("value");
    _valueAdd = row.Float("value_add");
    _upgradeCost = row.Int("upgrade_cost");
}

void CostData::SetData(const TableRow& row) {
    // Any text other than "gem" counts as coins and raises no error.
    _type = row.Text("type") == "gem" ? MONEY_TYPE::GEM : MONEY_TYPE::COIN;
    _cost = row.Int("cost");
}

void ForgeUpgradeData::SetData(const TableRow& row) {
    _maxLevel = row.Int("max_level");
    _value = row.Float("value");
    // One child per forge level, filed under its lv. A repeated level overwrites the earlier
    // price, and a level without a child has no entry, which GetCost turns into null.
    for (const TableRow& price : row.Children()) _cost[price.Int("lv")].SetData(price);
}

// Uses find in both maps, because operator[] would add an empty entry and does not work on a const
// map. A track with no row and a level with no price both give null.
const CostData* ForgeData::GetCost(MONEY_TYPE track, int level) const {
    const auto upgrade = _data.find(track);
    if (upgrade == _data.end()) return nullptr;
    const auto price = upgrade->second._cost.find(level);
    return price == upgrade->second._cost.end() ? nullptr : &price->second;
}

void BarrierData::SetData(const TableRow& row) {
    _type = row.Enum<BARRIER_TYPE>("type");
    _level = row.Int("level");
    _moneyType = row.Enum<MONEY_TYPE>("money");
    _cost = row.Int("cost");
    _hp = row.Int("hp");
    _defence = row.Int("defence");
    _damage = row.Float("damage");
    _coolTime = row.Float("cool_time");
    _skillTime = row.Float("skill_time");
    _addHp = row.Float("add_hp");
    _addSkillTime = row.Float("add_skill_time");
    _addDamaage = row.Int("add_damage");
    // The spelling is that of the table's attribute, so it has to match the data and not the
    // dictionary.
    _upgradeMoney = row.Enum<MONEY_TYPE>("upgarade_money");
    _upgradeCost = row.Int("upgrade_cost");
    _maxLv = row.Int("max_level");
    _prefab = row.Text("prefab");
    _icon = row.Text("icon");
}

std::string ShopProduct::GetDisplayCost() const {
    // The price is held as the next whole dollar: a cost of 5 shows as USD 4.99 and 1 as USD 0.99.
    return fmt::format("USD {}.99", _cost - 1);
}

// The part that the four kinds of product share. Each of them calls this first and then reads its
// own attributes.
void ShopProduct::SetData(const TableRow& row) {
    _id = row.Text("id");
    _costType = row.Enum<COST_TYPE>("cost_type");
    _cost = row.Int("cost");
}

void ShopData::SetData(const TableRow& row) {
    ShopProduct::SetData(row);
    _type = row.Enum<MONEY_TYPE>("type");
    _origin = row.Int("origin");
    _bonus = row.Int("bonus");
    _tid = row.Text("tid");
}

// No tid is read here, so these products can be found only by id.
void ShopDefaultData::SetData(const TableRow& row) {
    ShopProduct::SetData(row);
    _heroID = row.Text("hero_id");
    _count = row.Int("count");
    _bonusID = row.Text("bonus_id");
    _bonusCount = row.Int("bonus_count");
}

void ShopPackageData::SetData(const TableRow& row) {
    ShopProduct::SetData(row);
    _gem = row.Int("gem");
    _dailyGem = row.Int("daily_gem");
    // auto and fast are read with Long, the other numbers of the package with Int.
    _auto = row.Long("auto");
    _dailyAuto = row.Int("daily_auto");
    _create = row.Int("create");
    _day = row.Int("day");
    _fast = row.Long("fast");
    _tid = row.Text("tid");
}

void ShopStarterData::SetData(const TableRow& row) {
    ShopProduct::SetData(row);
    _type = row.Enum<STARTER_TYPE>("type");
    _index = row.Int("index");
    _coin = row.Int("coin");
    _gem = row.Int("gem");
    _normal = row.Int("normal_10");
    _special = row.Int("special_10");
    _tid = row.Text("tid");
}

void LevelRewardData::SetData(const TableRow& row) {
    // The key that DataManager::GetReward works out from the player level, from 0 to 4.
    _id = row.Int("id");
    _type = row.Enum<REWARD_LIST>("type");
    _value = row.Int("value");
    _add = row.Int("add");
    _max = row.Int("max");
    _limitLv = row.Int("limit_level");
}

void DailyData::SetData(const TableRow& row) {
    _mission = row.Enum<DAILY_MISSION>("mission");
    _count = row.Int("count");
    _reward = row.Int("reward");
}

void AchievementData::SetData(const TableRow& row) {
    _mission = row.Enum<ACHIEVEMENT>("mission");
    _value = row.Int("value");
    _add = row.Int("add");
    _reward = row.Int("reward");
}

void BossData::SetData(const TableRow& row) {
    _level = row.Int("level");
    _min = row.Int("min");
    _max = row.Int("max");
    _reward = row.Int("reward");
    _gold = row.Int("gold");
}

void PatternData::SetData(const TableRow& row) {
    // The key in both the pattern and the boss_pattern table. Each refuses a second row with the
    // same number, but the two may share numbers because they fill separate maps.
    _pattern = row.Int("pattern");
    _zombie1 = row.Int("zombie_1");
    _zombie2 = row.Int("zombie_2");
    _zombie3 = row.Int("zombie_3");
    _zombie4 = row.Int("zombie_4");
    _zombie5 = row.Int("zombie_5");
    _zombie6 = row.Int("zombie_6");
}

void PatternCountData::SetData(const TableRow& row) {
    // The first stage this size applies to; it holds until a later row's stage is reached.
    _stage = row.Int("stage");
    _percent = row.Int("percent");
}

void TutorialData::SetData(const TableRow& row) {
    _mission = row.Enum<TUTORIAL_LIST>("mission");
    _value = row.Int("value");
    _reward = row.Enum<REWARD_LIST>("reward");
    _rewardValue = row.Int("reward_value");
}

void AttendanceData::SetData(const TableRow& row) {
    _day = row.Int("day");
    _reward = row.Enum<REWARD_LIST>("reward");
    _value = row.Int("value");
}

void EtcData::SetData(const TableRow& row) {
    _name = row.Text("name");
    _max = row.Float("max");
    _min = row.Float("min");
    _value = row.Float("value");
}

// RoundToInt sends halves to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int EtcData::GetMinValue() const {
    return RoundToInt(_min);
}

int EtcData::GetIntValue() const {
    return RoundToInt(_value);
}

int EtcData::GetMaxValue() const {
    return RoundToInt(_max);
}

float EtcData::GetRandomFloat() const {
    return Random::Float(_min, _max);
}

int EtcData::GetRandomInt() const {
    // Random::Int leaves out its upper bound, so 1 is added to include the maximum: 1 to 3 becomes
    // Int(1, 4), which gives 1, 2 or 3. Saturate drops fractions, so bounds of 1.5 and 3.9 draw
    // from the same range.
    return Random::Int(Saturate(_min), Saturate(_max) + 1);
}
