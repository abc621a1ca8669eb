#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/Enums.h"
#include "platform/base/EnumNames.h"

struct HeroData;

// The small records that UserManager hands out. Times are seconds of the game clock.

// What the player has paid into one kind of hero. Every copy of the kind shares it.
struct HeroUpgradeData {
    int _level = 1;
    int _teamLevel = 0;
    EnumArray<UPGRADE_TYPE, int> _upgradeDic{};  // Reinforcement level per stat.
};

// One kind of hero in the collection. It stays there when its last copy is gone.
struct UserHeroData {
    static constexpr int TOP_STAR = 7;

    std::string _id;
    HeroUpgradeData _upgrade;
    std::array<int, TOP_STAR + 1> _count{};  // Copies, indexed by the star itself: slot 0 is unused.
    bool _battle = false;
    bool _lock = false;
    bool _new = false;  // A special hero that the player has not looked at yet.

    // Copies over all stars.
    int GetTotalCount() const;
};

// One member of a team, or one pick of the soul exchange.
struct SelectHeroData {
    const HeroData* _data = nullptr;
    int _star = 0;
    int _count = 0;

    bool operator==(const SelectHeroData&) const = default;
};

// Auto play or fast speed: how long it still runs and how it was last obtained.
struct TimerItemData {
    int _adCount = 0;
    TIMER_ITEM_TYPE _currentType = TIMER_ITEM_TYPE::AD;
    int64_t _endTime = 0;
};

// A second copy of a legend hero, on sale until `_time`.
struct LegendOffer {
    std::string _id;
    int64_t _time = 0;

    bool operator==(const LegendOffer&) const = default;
};

struct MailData {
    std::string _title;  // A key of the string table.
    REWARD_LIST _reward = REWARD_LIST::GOLD;
    int _value = 0;

    bool operator==(const MailData&) const = default;
};

// What the heroes did while the game was closed. The coins are not paid until a screen pays them.
struct OfflineReward {
    int _before = 0;      // The stage that the player left at.
    int _after = 0;       // The stage that the player comes back to.
    int _repeat = 0;      // Stages played beyond the highest cleared one.
    int _speed = 0;       // Percent.
    int _efficiency = 0;  // Percent.
    int _coin = 0;
    int64_t _time = 0;  // Seconds counted.
};
