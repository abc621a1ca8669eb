#pragma once

#include <map>
#include <string>

#include "core/Enums.h"

class TableRow;

// What one stat gains per hero level and per reinforcement, and the price of reinforcing it.
struct UpgradeData {
    UPGRADE_TYPE _type = UPGRADE_TYPE::POWER;
    int _maxLevel = 0;
    float _value = 0;
    float _reinValue = 0;
    int _cost = 0;
    float _costAdd = 0;

    void SetData(const TableRow& row);
};

// The energy drink of one stat and star.
struct EnergyData {
    UPGRADE_TYPE _upgrade = UPGRADE_TYPE::POWER;
    int _star = 0;
    int _maxLv = 0;
    int _cost = 0;
    int _costAdd = 0;
    float _value = 0;
    float _valueAdd = 0;
    int _upgradeCost = 0;

    void SetData(UPGRADE_TYPE upgrade, const TableRow& row);
};

// The price of one forge level.
struct CostData {
    MONEY_TYPE _type = MONEY_TYPE::COIN;
    int _cost = 0;

    int GetCoin() const { return _type == MONEY_TYPE::COIN ? _cost : 0; }
    int GetGem() const { return _type == MONEY_TYPE::GEM ? _cost : 0; }

    void SetData(const TableRow& row);
};

// One track of a forge upgrade: the levels bought with flasks, or those bought with gems.
struct ForgeUpgradeData {
    int _maxLevel = 0;
    float _value = 0;               // added by each level
    std::map<int, CostData> _cost;  // by the level held before buying

    void SetData(const TableRow& row);
};

// A forge upgrade. Its value is the default plus what each track's levels add.
struct ForgeData {
    FORGE_TYPE _type = FORGE_TYPE::NORMAL_SLOT;
    float _defaultValue = 0;
    std::map<MONEY_TYPE, ForgeUpgradeData> _data;  // FLASK and GEM

    // Null when the track has no price at that level, as at its maximum.
    const CostData* GetCost(MONEY_TYPE track, int level) const;
};

// One kind of barrier: its price, its strength and skill, and how they grow with its level.
struct BarrierData {
    BARRIER_TYPE _type = BARRIER_TYPE::BARRICADE;
    int _level = 0;
    MONEY_TYPE _moneyType = MONEY_TYPE::COIN;
    int _cost = 0;
    int _hp = 0;
    int _defence = 0;
    float _damage = 0;  // a speed factor, for FREEZING
    float _coolTime = 0;
    float _skillTime = 0;
    float _addHp = 0;
    float _addSkillTime = 0;
    int _addDamaage = 0;
    MONEY_TYPE _upgradeMoney = MONEY_TYPE::COIN;
    int _upgradeCost = 0;
    int _maxLv = 0;
    std::string _prefab;  // under "Object/Map/"
    std::string _icon;

    void SetData(const TableRow& row);
};
