#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "core/data/DataManager.h"

// What DataManager knows: every table's records, and the indexes over them. Only the registry's own
// files include this.
struct GameTables {
    using HeroList = DataManager::HeroList;
    template <class Record>
    using ById = DataManager::ById<Record>;

    // Reads every table, weapons first: heroes and zombies look theirs up as they are read.
    void Load();

    ById<WeaponData> _weaponDic;
    ById<ZombieData> _zombieDic;
    ById<PreviewData> _previewData;

    std::deque<HeroData> _heroRows;  // a deque, so that the pointers below stay good as it grows
    ById<const HeroData*> _heroDic;
    std::map<int, const HeroData*> _normalHeroDic;
    HeroList _heroList;
    HeroList _normalHeroList;
    HeroList _specialHeroList;
    HeroList _rareHeroList;
    HeroList _heroHeroList;
    HeroList _legendHeroList;

    std::map<UPGRADE_TYPE, UpgradeData> _upgradeDic;
    std::map<UPGRADE_TYPE, std::map<int, EnergyData>> _energyDic;
    std::map<FORGE_TYPE, ForgeData> _forgeDic;
    std::map<BARRIER_TYPE, BarrierData> _barrierData;

    std::vector<ShopData> _shopList;
    std::vector<ShopDefaultData> _shopDefaultData;
    std::vector<ShopPackageData> _shopPackageData;
    std::vector<ShopStarterData> _shopStatereData;

    std::map<int, LevelRewardData> _levelRewardData;
    std::map<DAILY_MISSION, DailyData> _dailyData;
    std::map<ACHIEVEMENT, AchievementData> _achievementData;
    std::map<TUTORIAL_LIST, TutorialData> _tutorialData;
    std::map<int, AttendanceData> _attendanceData;
    std::map<int, BossData> _bossData;

    std::map<int, PatternData> _patternData;
    std::map<int, PatternData> _bossPatternData;
    std::vector<PatternCountData> _patternCount;

    ById<EtcData> _etcData;
    std::vector<std::string> _badWords;

    std::vector<std::string> _errors;
    std::vector<std::string> _skippedTables;

private:
    using RowReader = std::function<void(const TableRow&)>;

    // False when the table could not be opened at all.
    bool Read(const std::string& table, const RowReader& readRow);
    void Report(const std::string& table, std::string error);

    void AddHero(const TableRow& row);
    void AddEnergy(const TableRow& row);
    void LoadForge();
};
