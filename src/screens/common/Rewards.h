#pragma once

#include "core/data/UnitRecords.h"
#include "core/popups/GetUI.h"
#include "core/popups/PopupManager.h"
#include "platform/base/EnumNames.h"
#include "platform/base/Log.h"

// The sprite of a kind of reward. The two drinks take the normal element's.
inline std::string RewardIcon(REWARD_LIST kind) {
    RewardData data;
    data._reward = kind;
    return GetUI::IconPath(data);
}

// Opens the reward popup with one line; a hero's shows its portrait.
inline void AnnounceReward(REWARD_LIST kind, int value, const HeroData* hero = nullptr) {
    PopupManager::ClearReward();
    PopupManager::AddReward(kind, value, hero ? hero->_attribute : ATTRIBUTE_TYPE::NORMAL,
                            hero ? hero->_id : "");
    PopupManager::RewardPopup();
}

// For a reward that its screen has no way to give. The caller leaves it unclaimed.
inline void ReportUngrantable(std::string_view source, REWARD_LIST kind, int value) {
    Log::Error("Data error: {} cannot grant {} {}", source, EnumName(kind), value);
}
