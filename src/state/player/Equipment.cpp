/*
 * Holds the player's energy drinks, barriers and add-ons, and applies the rules for levelling
 * them. Drinks are both stock and currency: AddEnergyDrink fills a count that AddEnergyDrinkLevel
 * spends at the price in the data table. Drink and barrier changes are announced through
 * StateHooks after the state is written, while add-on changes are stored silently.
 */
#include <algorithm>

#include "state/StateHooks.h"
#include "state/player/PlayerState.h"
#include "state/player/Rules.h"

namespace {

// Null for a star that drinks do not come in.
DrinkLevel* FindDrink(PlayerState& state, ATTRIBUTE_TYPE attribute, UPGRADE_TYPE upgrade, int star) {
    if (star < 1 || star > UserManager::MAX_DRINK_STAR) return nullptr;
    // Stars count from 1 and the array from 0, so star 1 sits at index 0.
    return &state._energyDrinkData[attribute][upgrade][star - 1];
}

bool IsAddOnSlot(int index) {
    return index >= 0 && index < UserManager::ADD_ON_SLOTS;
}

}  // namespace

void UserManager::AddEnergyDrink(ATTRIBUTE_TYPE attribute, UPGRADE_TYPE upgrade, int star, int count) {
    DrinkLevel* drink = FindDrink(_state, attribute, upgrade, star);
    if (!drink || count <= 0) return;
    // The first drink lifts its level from 0 to 1, and later ones leave a higher level as it is.
    drink->_level = std::max(drink->_level, 1);
    rules::Increase(drink->_count, count);
    StateHooks::Get().OnBuffsChanged();
}

void UserManager::AddEnergyDrinkLevel(ATTRIBUTE_TYPE attribute, UPGRADE_TYPE upgrade, int star) {
    DrinkLevel* drink = FindDrink(_state, attribute, upgrade, star);
    const EnergyData* row = DataManager::GetEnergyData(upgrade, star);
    // Upgrades are paid for in drinks of the same kind: at a cost of 5 with 7 held, one level is
    // bought and 2 drinks stay. With no such drink, no data row or too few drinks, nothing changes
    // and no hook fires.
    if (!drink || !row || drink->_count < row->_upgradeCost) return;
    drink->_count -= row->_upgradeCost;
    rules::Increase(drink->_level, 1);
    StateHooks::Get().OnBuffsChanged();
}

int UserManager::GetEnergyDrinkLevel(ATTRIBUTE_TYPE attribute, UPGRADE_TYPE upgrade, int star) {
    const DrinkLevel* drink = FindDrink(_state, attribute, upgrade, star);
    return drink ? drink->_level : 0;
}

int UserManager::GetEnergyDrinkCount(ATTRIBUTE_TYPE attribute, UPGRADE_TYPE upgrade, int star) {
    const DrinkLevel* drink = FindDrink(_state, attribute, upgrade, star);
    return drink ? drink->_count : 0;
}

void UserManager::AddBarrierLevel(BARRIER_TYPE type) {
    const BarrierData* row = DataManager::GetBarrierData(type);
    if (!row) return;
    int& level = _state._barriers._barrierLV[type];
    // At the row's maximum the level stays put, but the hook below still fires.
    if (level < row->_maxLv) ++level;
    StateHooks::Get().OnBarrierChanged();
}

int UserManager::GetBarrierLevel(BARRIER_TYPE type) {
    return _state._barriers._barrierLV[type];
}

void UserManager::SetBarrier(BARRIER_TYPE type) {
    _state._barriers._currentBarrier = type;
    StateHooks::Get().OnBarrierChanged();
}

BARRIER_TYPE UserManager::GetBarrierType() {
    return _state._barriers._currentBarrier;
}

void UserManager::SetAddOnOpen(int index, bool value) {
    if (IsAddOnSlot(index)) _state._barriers._addOnOpen[index] = value;
}

bool UserManager::IsAddOnOpen(int index) {
    return IsAddOnSlot(index) && _state._barriers._addOnOpen[index];
}

void UserManager::AddOnLvUp(int index, int value) {
    if (IsAddOnSlot(index)) rules::Increase(_state._barriers._addOnLv[index], value);
}

int UserManager::GetAddOnLv(int index) {
    return IsAddOnSlot(index) ? _state._barriers._addOnLv[index] : 0;
}
