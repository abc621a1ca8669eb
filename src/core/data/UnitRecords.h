#pragma once

#include <array>
#include <string>

#include "core/Enums.h"
#include "core/data/Stats.h"
#include "platform/math/Vector.h"

class TableRow;

// How a unit attacks, and what that looks and sounds like. The damage is the unit's own POWER.
struct WeaponData {
    std::string _id;
    WEAPON_TYPE _type = WEAPON_TYPE::MELEE;
    std::string _bullet;  // under "Object/Bullet/"
    std::string _trail;   // under "Effect/", as are the next two
    std::string _end;     // where the projectile ends
    std::string _damage;  // on whoever is hit
    std::string _sound;
    std::string _hitSound;
    std::string _dotSound;
    float _speed = 0;
    float _range = 0;
    bool _curve = false;
    float _bombRange = 0;
    int _bulletCount = 0;  // seconds, for a SPRAY
    float _reload = 0;
    float _dotTime = 0;
    float _slow = 0;  // the victim's speed factor: 1 is no slow
    float _regionTime = 0;
    std::string _dropWeapon;

    void SetData(const TableRow& row);
};

// One kind of hero. Its level is its grade: 1 to 10 are the normal heroes, 11 to 13 the special ones.
struct HeroData {
    static constexpr int MAX_NORMAL_LEVEL = 10;
    static constexpr int RARE_LEVEL = 11;
    static constexpr int HERO_LEVEL = 12;
    static constexpr int LEGEND_LEVEL = 13;
    // The lucky level-10 hero, whose merges give better grades.
    static constexpr const char* NORMAL_SPECIAL_ID = "normal_special";

    std::string _id;
    HERO_ATT_TYPE _type = HERO_ATT_TYPE::NORMAL;
    int _level = 0;
    int _star = 0;
    std::string _prefab;
    std::string _icon;  // under "Image/Character/"
    const WeaponData* _weapon = nullptr;
    Stats _stats;
    int _cost = 0;  // coins for the first level-up
    int _add = 0;   // percent of that added with each level
    ATTRIBUTE_TYPE _attribute = ATTRIBUTE_TYPE::NORMAL;
    std::array<UPGRADE_TYPE, 6> _reinforcement{};
    UPGRADE_TYPE _buff = UPGRADE_TYPE::HP;
    bool _allBuff = false;  // the buff reaches every element, not only the hero's own
    std::array<float, 4> _buffValue{};
    float _scout = 0;     // weight in the random picks
    int _scoutRate = 0;   // percent chance that a free recruitment succeeds
    int _scoutValue = 0;  // gem price of a paid one

    bool IsSpecial() const { return _level > MAX_NORMAL_LEVEL; }
    bool IsNormalSpecial() const { return _id == NORMAL_SPECIAL_ID; }

    void SetData(const TableRow& row);
};

// One kind of zombie, as it is before a stage's growth.
struct ZombieData {
    std::string _id;
    std::string _prefab;
    const WeaponData* _weapon = nullptr;
    Stats _stats;
    float _growth = 0;  // percent of the base stats added per stage
    float _speed = 0;
    ATTRIBUTE_TYPE _attribute = ATTRIBUTE_TYPE::NORMAL;

    void SetData(const TableRow& row);
};

// Where a model stands in the preview views.
struct PreviewData {
    std::string _id;
    Vec3 _pos{};
    Vec3 _rot{};
    Vec3 _scale{};

    void SetData(const TableRow& row);
};
