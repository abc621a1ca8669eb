#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <vector>

#include "core/data/DataManager.h"
#include "platform/math/Math.h"
#include "state/server/ServerManager.h"

// The few turns of phrase that UserManager's source files share.
namespace rules {

constexpr int64_t MINUTE = 60;
constexpr int64_t HOUR = 60 * MINUTE;
constexpr int64_t DAY = 24 * HOUR;

inline int64_t Now() {
    return ServerManager::GetNetworkTime(true);
}

inline int64_t FetchedServerTime() {
    return ServerManager::GetNetworkTime(false);
}

inline void Increase(int& counter, int amount) {
    counter = SaturatingAdd(counter, amount);
}

inline bool IsIndex(const auto& slots, int index) {
    return index >= 0 && index < std::ssize(slots);
}

template <class T>
bool RemoveFirst(std::vector<T>& list, const T& element) {
    const auto found = std::ranges::find(list, element);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

// A row of the tuning table, all zeros when it is missing: the player can be cleared from the start
// screen, before a damaged table has stopped the load.
inline EtcData Tuning(std::string_view name) {
    const EtcData* row = DataManager::GetEtcData(name);
    return row ? *row : EtcData{};
}

// The prices and the step of one track of a forge upgrade, all zeros when it is missing.
const ForgeUpgradeData& ForgeTrack(FORGE_TYPE type, MONEY_TYPE money);

}  // namespace rules
