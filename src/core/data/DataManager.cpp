/*
 * Answers queries about the game's records from one file-wide GameTables object. Initialize fills
 * that object, and the getters return pointers or references straight into it, so it must run
 * before them. Keyed tables are searched through Find and lists through FindFirst, while the
 * random picks draw from hero lists that were sorted out at load time. GetReward and GetPercent
 * first work out which row applies.
 */
#include "core/data/DataManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/Util.h"
#include "core/data/GameTables.h"
#include "core/data/TableRow.h"
#include "core/text/Unicode.h"
#include "platform/Resources.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/math/Math.h"

namespace {

constexpr int FIRST_REWARD_LEVEL = 4;
constexpr int LAST_EARLY_REWARD_LEVEL = 30;
constexpr int LAST_REWARD_LEVEL = 500;
constexpr int DEFAULT_WAVE_PERCENT = 10;

GameTables tables;

// On a map of pointers, such as the hero indexes, the result points to the stored pointer, so
// callers check it and then dereference once more. The id maps compare with std::less<>, which
// lets a string_view be looked up without building a string.
template <class Map, class Key>
const typename Map::mapped_type* Find(const Map& records, const Key& key) {
    const auto found = records.find(key);
    return found == records.end() ? nullptr : &found->second;
}

// Scans in table order, so the earliest of several matches wins. The field is a pointer to member
// that std::ranges::find applies to each product.
template <class Product, class Field>
const Product* FindFirst(const std::vector<Product>& products, Field field, std::string_view text) {
    const auto found = std::ranges::find(products, text, field);
    return found == products.end() ? nullptr : &*found;
}

// Rows that are not sold for money have no product id, and must not answer to an empty one.
template <class Product>
const Product* FindByProductId(const std::vector<Product>& products, std::string_view productId) {
    return productId.empty() ? nullptr : FindFirst(products, &Product::_tid, productId);
}

const HeroData* PickAny(const DataManager::HeroList& heroes) {
    if (heroes.empty()) return nullptr;
    // The upper bound is the list's size, one past the last index, so the draw relies on
    // Random::Int leaving it out.
    return heroes[static_cast<size_t>(Random::Int(0, static_cast<int>(heroes.size())))];
}

const HeroData* PickByScoutWeight(const DataManager::HeroList& heroes) {
    if (heroes.empty()) return nullptr;
    // One weight per hero in the same order, so the index drawn from the weights is also the
    // hero's index.
    std::vector<float> weights;
    for (const HeroData* hero : heroes) weights.push_back(hero->_scout);
    return heroes[static_cast<size_t>(Util::RandomCalculator(weights))];
}

}  // namespace

void DataManager::Initialize() {
    // Loading adds to what is there, so it has to start from empty tables. The reset destroys the
    // old records, which ends every record pointer taken earlier.
    tables = {};
    tables.Load();
    BadWordsLoad();
}

const std::vector<std::string>& DataManager::GetErrors() {
    return tables._errors;
}

const std::vector<std::string>& DataManager::GetSkippedTables() {
    return tables._skippedTables;
}

// There is no row to quote here, so the text itself goes into the error. During loading,
// GameTables::Read catches it, adds the table and row number and leaves the row out.
WEAPON_TYPE DataManager::GetWeaponType(std::string_view name) {
    if (const auto type = ParseEnum<WEAPON_TYPE>(name)) return *type;
    throw DataError(fmt::format("type=\"{}\" is not a weapon type", name));
}

ATTRIBUTE_TYPE DataManager::GetAttributeType(const TableRow& row) {
    return row.Enum<ATTRIBUTE_TYPE>("attribute");
}

FORGE_TYPE DataManager::GetForgeType(const TableRow& row) {
    return row.Enum<FORGE_TYPE>("name");
}

const WeaponData* DataManager::GetWeaponData(std::string_view id) {
    return Find(tables._weaponDic, id);
}

const DataManager::ById<WeaponData>& DataManager::GetWeaponData() {
    return tables._weaponDic;
}

const HeroData* DataManager::GetHeroData(std::string_view id) {
    const auto* hero = Find(tables._heroDic, id);
    return hero ? *hero : nullptr;
}

const DataManager::HeroList& DataManager::GetHeroData() {
    return tables._heroList;
}

const HeroData* DataManager::GetNormalHeroData(int level) {
    const auto* hero = Find(tables._normalHeroDic, level);
    return hero ? *hero : nullptr;
}

const std::map<int, const HeroData*>& DataManager::GetNormalHeroDic() {
    return tables._normalHeroDic;
}

const DataManager::HeroList& DataManager::GetSpeicalHeroList() {
    return tables._specialHeroList;
}

const ZombieData* DataManager::GetZobieData(std::string_view id) {
    return Find(tables._zombieDic, id);
}

const DataManager::ById<ZombieData>& DataManager::GetZobieData() {
    return tables._zombieDic;
}

const PreviewData* DataManager::GetPreviewData(std::string_view id) {
    return Find(tables._previewData, id);
}

// The row merge_1 belongs to the enumerator of value 0, and so on. Its min, value and max are the
// chances of rare, hero and legend, added up into limits for one roll: 60, 30 and 5 give 60, 90
// and 95, so 75 draws from the hero grade and 97 draws nothing. Null also comes from a missing row
// or an empty grade.
const HeroData* DataManager::GetRandomSpecialData(RARE_TYPE mergeRow) {
    const EtcData* percents = GetEtcData(fmt::format("merge_{}", static_cast<int>(mergeRow) + 1));
    if (!percents) return nullptr;

    const float upToRare = percents->_min;
    const float upToHero = upToRare + percents->_value;
    const float upToLegend = upToHero + percents->_max;
    const float roll = Random::Float(0, 100);
    if (roll < upToRare) return GetRandomRareData();
    if (roll < upToHero) return GetRandomHeroData();
    // The roll includes 100 itself, which is below no sum.
    return roll < upToLegend || roll >= 100 ? GetRandomLegendData() : nullptr;
}

const HeroData* DataManager::GetRandomRareData() {
    return PickAny(tables._rareHeroList);
}

const HeroData* DataManager::GetRandomHeroData() {
    return PickAny(tables._heroHeroList);
}

const HeroData* DataManager::GetRandomLegendData() {
    return PickAny(tables._legendHeroList);
}

const HeroData* DataManager::GetScoutHeroData() {
    return PickByScoutWeight(tables._heroList);
}

const HeroData* DataManager::GetNoScoutNormalHeroData() {
    return PickByScoutWeight(tables._normalHeroList);
}

const UpgradeData* DataManager::GetUpgradeData(UPGRADE_TYPE type) {
    return Find(tables._upgradeDic, type);
}

const std::map<UPGRADE_TYPE, UpgradeData>& DataManager::GetUpgradeDic() {
    return tables._upgradeDic;
}

const EnergyData* DataManager::GetEnergyData(UPGRADE_TYPE type, int star) {
    const auto* byStar = Find(tables._energyDic, type);
    return byStar ? Find(*byStar, star) : nullptr;
}

const ForgeData* DataManager::GetForgeData(FORGE_TYPE type) {
    return Find(tables._forgeDic, type);
}

const std::map<FORGE_TYPE, ForgeData>& DataManager::GetForgeData() {
    return tables._forgeDic;
}

const BarrierData* DataManager::GetBarrierData(BARRIER_TYPE type) {
    return Find(tables._barrierData, type);
}

const std::vector<ShopData>& DataManager::GetShopList() {
    return tables._shopList;
}

const ShopData* DataManager::GetShopDataByID(std::string_view id) {
    return FindFirst(tables._shopList, &ShopData::_id, id);
}

const ShopData* DataManager::GetShopDataByProductID(std::string_view productId) {
    return FindByProductId(tables._shopList, productId);
}

const ShopDefaultData* DataManager::GetShopDefaultData(std::string_view id) {
    return FindFirst(tables._shopDefaultData, &ShopDefaultData::_id, id);
}

const std::vector<ShopDefaultData>& DataManager::GetShopDefaultData() {
    return tables._shopDefaultData;
}

const ShopPackageData* DataManager::GetShopPackageData(std::string_view id) {
    return FindFirst(tables._shopPackageData, &ShopPackageData::_id, id);
}

const std::vector<ShopPackageData>& DataManager::GetShopPackageData() {
    return tables._shopPackageData;
}

const ShopPackageData* DataManager::GetShopPackageDataByProductID(std::string_view productId) {
    return FindByProductId(tables._shopPackageData, productId);
}

const ShopStarterData* DataManager::GetShopStarterData(std::string_view id) {
    return FindFirst(tables._shopStatereData, &ShopStarterData::_id, id);
}

const std::vector<ShopStarterData>& DataManager::GetShopStarterData() {
    return tables._shopStatereData;
}

const ShopStarterData* DataManager::GetShopStarterDataByProductID(std::string_view productId) {
    return FindByProductId(tables._shopStatereData, productId);
}

const LevelRewardData* DataManager::GetReward(int playerLevel) {
    if (playerLevel < FIRST_REWARD_LEVEL || playerLevel > LAST_REWARD_LEVEL) return nullptr;
    if (playerLevel <= LAST_EARLY_REWARD_LEVEL) {
        // Levels 4 to 30 cycle through rows 0 to 4: level 4 gives 0, 8 gives 4, 9 starts again at
        // 0 and 30 gives 1.
        return Find(tables._levelRewardData, (playerLevel - FIRST_REWARD_LEVEL) % 5);
    }
    // Row 3 is a help for beginners; later on the other four take turns.
    const int turn = (playerLevel - LAST_EARLY_REWARD_LEVEL) % 4;
    // Turn 3 becomes row 4: levels 31, 32, 33 and 34 give rows 1, 2, 4 and 0.
    return Find(tables._levelRewardData, turn == 3 ? 4 : turn);
}

const DailyData* DataManager::GetDailyData(DAILY_MISSION mission) {
    return Find(tables._dailyData, mission);
}

const AchievementData* DataManager::GetAchievementData(ACHIEVEMENT mission) {
    return Find(tables._achievementData, mission);
}

const TutorialData* DataManager::GetTutorialData(TUTORIAL_LIST step) {
    return Find(tables._tutorialData, step);
}

const AttendanceData* DataManager::GetAttendanceData(int day) {
    return Find(tables._attendanceData, day);
}

const BossData* DataManager::GetBossData(int level) {
    return Find(tables._bossData, level);
}

const PatternData* DataManager::GetPatternData(int number) {
    return Find(tables._patternData, number);
}

const PatternData* DataManager::GetBossPatternData(int number) {
    return Find(tables._bossPatternData, number);
}

int DataManager::GetPatternCount() {
    return static_cast<int>(tables._patternData.size());
}

int DataManager::GetBossPatternCount() {
    return static_cast<int>(tables._bossPatternData.size());
}

int DataManager::GetPercent(int stage) {
    // Searches from the last row back for the first that has already begun, so the rows must be in
    // ascending order of stage. With rows for stages 1, 10 and 20, stage 15 gets the row of 10.
    for (auto row = tables._patternCount.rbegin(); row != tables._patternCount.rend(); ++row) {
        if (row->_stage <= stage) return row->_percent;
    }
    return DEFAULT_WAVE_PERCENT;
}

int DataManager::GetLargestPercent() {
    // Starts from the default because stages before the first row use it.
    int largest = DEFAULT_WAVE_PERCENT;
    for (const PatternCountData& row : tables._patternCount) largest = std::max(largest, row._percent);
    return largest;
}

const EtcData* DataManager::GetEtcData(std::string_view name) {
    return Find(tables._etcData, name);
}

int DataManager::GetEtcAmount(std::string_view name) {
    const EtcData* row = GetEtcData(name);
    // Drops the fraction where EtcData::GetIntValue rounds: 2.7 gives 2 here and 3 there.
    return row ? Saturate(row->_value) : 0;
}

void DataManager::BadWordsLoad() {
    const auto text = Resources::Read("Data/badwords", ".txt");
    if (!text) {
        Log::Error("{}", tables._errors.emplace_back("Error Data : badwords"));
        return;
    }
    const std::vector<std::string_view> words = SplitWords(*text);
    // The split words are views into the text, so they are copied into strings before it goes
    // away. assign also drops the words of an earlier load.
    tables._badWords.assign(words.begin(), words.end());
}

bool DataManager::CheckBadWords(std::string_view text) {
    // Only the text is lowered; the words are compared as they were loaded, so they have to be in
    // lower case to match.
    const std::string lowered = LowerCaseLetters(text);
    for (const std::string& word : tables._badWords) {
        if (!Contains(lowered, word)) continue;
        Log::Info("find!!! : {}", word);
        return true;
    }
    return false;
}
