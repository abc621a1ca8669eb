#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "state/UserManager.h"

// The data behind UserManager, for its own source files only. The initial values are a new player's;
// those that depend on the clock or the tables are set by the sections' Init operations.

template <class T>
using PerElement = EnumArray<ATTRIBUTE_TYPE, T>;

struct Identity {
    std::string _nickname;  // The backend keeps it, not the save.
    bool _review = false;
    bool _unregister = false;
    bool _holdPos = false;
};

struct Wallet {
    EnumArray<MONEY_TYPE, int> _money{};
    PerElement<int> _reinforceStone{};
};

struct Progress {
    int _level = 1;
    ATTRIBUTE_TYPE _stageType = ATTRIBUTE_TYPE::NORMAL;
    int _stage = 1;
    PerElement<int> _maxStage{1, 1, 1, 1};
    PerElement<int> _bossStage{1, 1, 1, 1};
    int64_t _resetTime = 0;
    float _firstStageTime = 30;
    int _lastStage = 1;
    float _lastStageTime = 30;
    int _spMerge = 0;

    float _progressPercent = 0;
    float _resetReward = 0;

    // Works the two values above out from the stage.
    void Derive();
};

struct MissionCheck {
    int _count = 0;
    bool _reward = false;
};

struct AchievementCheck {
    int _level = 0;
    int _current = 0;
};

struct Goals {
    static constexpr int TUTORIAL_END = Index(TUTORIAL_LIST::COMPLETE);

    int _tutorial = 1;
    std::array<int, TUTORIAL_END> _tutorialList{};  // By step: slot 0 is unused.
    bool _firstMerge = false;
    std::string _firstMergeID;
    int _attendance = 0;
    bool _attendanceReward = false;
    std::array<bool, UserManager::MAX_REWARD_LEVEL + 1> _lvReward{};
    int64_t _dailyTime = 0;
    EnumArray<DAILY_MISSION, MissionCheck> _dailyMission{};
    EnumArray<ACHIEVEMENT, AchievementCheck> _achievement{};
};

struct Charges {
    static constexpr int FULL_TICKETS = 3;

    int _refillCount = 10;
    int _dailyRefill = 0;
    int _dashCount = 1;
    int64_t _dashTime = 0;
    int _scoutResetCount = FULL_TICKETS;
    int64_t _scoutResetTime = 0;
    std::array<std::string, UserManager::SCOUT_SLOTS> _scoutID;
    std::array<bool, UserManager::SCOUT_SLOTS> _scoutComplete{};
    std::array<int, UserManager::SCOUT_SLOTS> _scoutCount{2, 2};
    int _scoutFail = 0;
    int _bossCount = FULL_TICKETS;
    int64_t _bossTime = 0;
};

struct Purchases {
    int64_t _gemBoxTicket = 0;
    int64_t _gemBigBoxTicket = 0;
    int64_t _autoPlayTicket = 0;
    int64_t _heroTicket = 0;
    int64_t _fastTicket = 0;
    std::array<bool, UserManager::PACK_COUNT> _starterPack{};
    std::array<bool, UserManager::PACK_COUNT> _timePack{};
    int64_t _timePackTime = 0;
    std::vector<LegendOffer> _legendOffer;
    int64_t _adRewardTime = 0;
    bool _adRewardUnlimited = false;
    std::vector<std::string> _shopGemPurchasedList;
};

struct Roster {
    std::deque<UserHeroData> _heroData;  // A deque, because screens hold on to entries while it grows.
    std::vector<SelectHeroData> _team;
    std::vector<SelectHeroData> _bossTeam;
    std::vector<const HeroData*> _scoutHero;
};

using ForgeLevel = EnumArray<FORGE_TYPE, int>;

struct Forge {
    ForgeLevel _flaskLevel{};
    ForgeLevel _gemLevel{};

    // Worked out from the levels, and not saved.
    int _maxNormal = 0;
    int _maxSpecial = 0;
    int _refillMax = 0;
    int _highCreate = 0;
    int _mergePlus = 0;
    int _dashMax = 0;
    int _startStage = 0;
    float _refillTime = 0;
    float _autoRefill = 0;
    float _autoMerge = 0;
    int64_t _dashCoolTime = 0;

    // Null for a currency that buys no levels.
    ForgeLevel* Track(MONEY_TYPE money);
};

struct DrinkLevel {
    int _count = 0;
    int _level = 0;  // 0 until the first drink of the kind.
};

using DrinkUpgradeType = std::array<DrinkLevel, UserManager::MAX_DRINK_STAR>;  // Star 1 first.
using EnergyDrinkData = EnumArray<UPGRADE_TYPE, DrinkUpgradeType>;

struct Barriers {
    BARRIER_TYPE _currentBarrier = BARRIER_TYPE::BARRICADE;
    EnumArray<BARRIER_TYPE, int> _barrierLV{1};  // Everyone owns the barricade.
    std::array<bool, UserManager::ADD_ON_SLOTS> _addOnOpen{};
    std::array<int, UserManager::ADD_ON_SLOTS> _addOnLv{};
};

struct PlayerState {
    Identity _identity;
    Wallet _wallet;
    Progress _progress;
    Goals _goals;
    Charges _charges;
    Purchases _purchases;
    Roster _roster;
    Forge _forge;
    Barriers _barriers;
    PerElement<EnergyDrinkData> _energyDrinkData{};
    EnumArray<TIMER_ITEM, std::optional<TimerItemData>> _timerItem{};
    std::vector<MailData> _mailData;

    int64_t _disconnectTime = 0;
    int64_t _saveTime = 0;
    OfflineReward _offlineReward;
};
