#pragma once

#include <string>

#include "core/Enums.h"

class TableRow;

// One of the rewards that player levels take turns to give.
struct LevelRewardData {
    int _id = 0;
    REWARD_LIST _type = REWARD_LIST::GOLD;
    int _value = 0;
    int _add = 0;
    int _max = 0;
    int _limitLv = 0;

    void SetData(const TableRow& row);
};

struct DailyData {
    DAILY_MISSION _mission = DAILY_MISSION::REFILL;
    int _count = 0;
    int _reward = 0;  // gems

    void SetData(const TableRow& row);
};

struct AchievementData {
    ACHIEVEMENT _mission = ACHIEVEMENT::REFILL;
    int _value = 0;  // the first target
    int _add = 0;    // how far each claim moves it; 0 for an achievement earned once
    int _reward = 0;

    void SetData(const TableRow& row);
};

// One level of the daily boss.
struct BossData {
    int _level = 0;
    int _min = 0;
    int _max = 0;
    int _reward = 0;
    int _gold = 0;

    void SetData(const TableRow& row);
};

// The make-up of a wave: how many zombies of each kind, before the wave size scales them.
struct PatternData {
    int _pattern = 0;
    int _zombie1 = 0;
    int _zombie2 = 0;
    int _zombie3 = 0;
    int _zombie4 = 0;
    int _zombie5 = 0;
    int _zombie6 = 0;

    void SetData(const TableRow& row);
};

// The wave size, in percent, from a stage on.
struct PatternCountData {
    int _stage = 0;
    int _percent = 0;

    void SetData(const TableRow& row);
};

struct TutorialData {
    TUTORIAL_LIST _mission = TUTORIAL_LIST::LEVEL_1_MERGE;
    int _value = 0;  // the step's target
    REWARD_LIST _reward = REWARD_LIST::GOLD;
    int _rewardValue = 0;

    void SetData(const TableRow& row);
};

struct AttendanceData {
    int _day = 0;
    REWARD_LIST _reward = REWARD_LIST::GOLD;
    int _value = 0;

    void SetData(const TableRow& row);
};

// Three named tuning numbers. The rule that reads a row gives each its meaning; the table says which.
struct EtcData {
    std::string _name;
    float _max = 0;
    float _min = 0;
    float _value = 0;

    // Rounded to the nearest integer, halves to even.
    int GetMinValue() const;
    int GetIntValue() const;
    int GetMaxValue() const;

    // From min to max, both included.
    float GetRandomFloat() const;
    int GetRandomInt() const;

    void SetData(const TableRow& row);
};
