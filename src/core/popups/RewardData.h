#pragma once

#include <string>

#include "core/Enums.h"

// One line of a reward popup.
struct RewardData {
    REWARD_LIST _reward = REWARD_LIST::GOLD;
    ATTRIBUTE_TYPE _attibute = ATTRIBUTE_TYPE::NORMAL;  // Chooses the icon of the two drinks.
    UPGRADE_TYPE _upgrade = UPGRADE_TYPE::POWER;
    int _value = 0;  // Seconds for auto play and fast mode.
    std::string _heroID;
};
