#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/Enums.h"
#include "core/data/ProgressRecords.h"
#include "core/data/ShopRecords.h"
#include "core/data/UnitRecords.h"
#include "core/data/UpgradeRecords.h"

class TableRow;

// The registry of the game's tables. It reads them once at boot and never changes a record afterwards,
// so anyone may keep a pointer to one for good. A lookup that finds nothing gives null.
class DataManager {
public:
    static constexpr int MAX_STAR = 7;

    using HeroList = std::vector<const HeroData*>;
    template <class Record>
    using ById = std::map<std::string, Record, std::less<>>;

    // A damaged table stays empty and a malformed row is left out; both are logged, and the boot goes on.
    static void Initialize();
    // What went wrong while loading, each with its table, row and attribute. Shipped data has none.
    static const std::vector<std::string>& GetErrors();
    // The tables that are missing, damaged or short of a row. A save must not be loaded against those.
    static const std::vector<std::string>& GetSkippedTables();

    static WEAPON_TYPE GetWeaponType(std::string_view name);
    static ATTRIBUTE_TYPE GetAttributeType(const TableRow& row);
    static FORGE_TYPE GetForgeType(const TableRow& row);

    // Units
    static const WeaponData* GetWeaponData(std::string_view id);
    static const ById<WeaponData>& GetWeaponData();
    static const HeroData* GetHeroData(std::string_view id);
    static const HeroList& GetHeroData();  // every hero, in table order
    static const HeroData* GetNormalHeroData(int level);
    static const std::map<int, const HeroData*>& GetNormalHeroDic();
    static const HeroList& GetSpeicalHeroList();  // with "normal_special"
    static const ZombieData* GetZobieData(std::string_view id);
    static const ById<ZombieData>& GetZobieData();
    static const PreviewData* GetPreviewData(std::string_view id);

    // Random heroes
    static const HeroData* GetRandomSpecialData(RARE_TYPE mergeRow);  // draws the grade, then the hero
    static const HeroData* GetRandomRareData();
    static const HeroData* GetRandomHeroData();
    static const HeroData* GetRandomLegendData();
    static const HeroData* GetScoutHeroData();          // by scout weight, among all
    static const HeroData* GetNoScoutNormalHeroData();  // by scout weight, among the ten normal heroes

    // Upgrades
    static const UpgradeData* GetUpgradeData(UPGRADE_TYPE type);
    static const std::map<UPGRADE_TYPE, UpgradeData>& GetUpgradeDic();
    static const EnergyData* GetEnergyData(UPGRADE_TYPE type, int star);
    static const ForgeData* GetForgeData(FORGE_TYPE type);
    static const std::map<FORGE_TYPE, ForgeData>& GetForgeData();
    static const BarrierData* GetBarrierData(BARRIER_TYPE type);

    // Shop
    static const std::vector<ShopData>& GetShopList();
    static const ShopData* GetShopDataByID(std::string_view id);
    static const ShopData* GetShopDataByProductID(std::string_view productId);
    static const ShopDefaultData* GetShopDefaultData(std::string_view id);
    static const std::vector<ShopDefaultData>& GetShopDefaultData();
    static const ShopPackageData* GetShopPackageData(std::string_view id);
    static const std::vector<ShopPackageData>& GetShopPackageData();
    static const ShopPackageData* GetShopPackageDataByProductID(std::string_view productId);
    static const ShopStarterData* GetShopStarterData(std::string_view id);
    static const std::vector<ShopStarterData>& GetShopStarterData();
    static const ShopStarterData* GetShopStarterDataByProductID(std::string_view productId);

    // Progress
    static const LevelRewardData* GetReward(int playerLevel);
    static const DailyData* GetDailyData(DAILY_MISSION mission);
    static const AchievementData* GetAchievementData(ACHIEVEMENT mission);
    static const TutorialData* GetTutorialData(TUTORIAL_LIST step);
    static const AttendanceData* GetAttendanceData(int day);
    static const BossData* GetBossData(int level);

    // Waves
    static const PatternData* GetPatternData(int number);
    static const PatternData* GetBossPatternData(int number);
    static int GetPatternCount();
    static int GetBossPatternCount();
    static int GetPercent(int stage);  // the wave size
    // The largest wave size of any stage, in percent.
    static int GetLargestPercent();

    static const EtcData* GetEtcData(std::string_view name);
    // The whole part of that row's value; 0 without the row.
    static int GetEtcAmount(std::string_view name);

    // Nicknames
    static void BadWordsLoad();
    static bool CheckBadWords(std::string_view text);
};
