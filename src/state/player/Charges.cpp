/*
 * Keeps the player's spendable counts (refills, dashes, scouts and bosses) in _state._charges. A
 * change to the refill or dash count is stored first and then announced through StateHooks, so a
 * listener that reads the count sees the new value. The dash cap is the cached forge value from
 * GetDashMax, so ResetForgeVar has to run before dashes are added or used. The scout reset and
 * boss counts are each paired with a start time, and RefillTickets reads and moves both halves of
 * the pair.
 */
#include <algorithm>

#include "state/StateHooks.h"
#include "state/player/PlayerState.h"
#include "state/player/Rules.h"

namespace {

// Guards the fixed scout arrays. Setters ignore an index outside 0 to SCOUT_SLOTS - 1, and getters
// answer it with an empty string, false or 0.
bool IsScoutSlot(int index) {
    return index >= 0 && index < UserManager::SCOUT_SLOTS;
}

}  // namespace

void UserManager::AddRefillCount(int refill) {
    SetRefillCount(SaturatingAdd(GetRefillCount(), refill));
}

void UserManager::SetRefillCount(int refill) {
    _state._charges._refillCount = refill;
    StateHooks::Get().OnRefillCountChanged();
}

int UserManager::GetRefillCount() {
    return _state._charges._refillCount;
}

void UserManager::AddDailyRefill(int value) {
    rules::Increase(_state._charges._dailyRefill, value);
}

void UserManager::SetDailyRefill(int value) {
    _state._charges._dailyRefill = value;
}

void UserManager::UseDailyRefill(int value) {
    // The subtraction is done in 64 bits so that it cannot overflow before Saturate narrows it.
    // Overspending still reads as none left, because HasDailyRefill asks for more than zero.
    if (HasDailyRefill()) SetDailyRefill(Saturate(int64_t{GetDailyRefill()} - value));
}

int UserManager::GetDailyRefill() {
    return _state._charges._dailyRefill;
}

bool UserManager::HasDailyRefill() {
    return GetDailyRefill() > 0;
}

void UserManager::AddDashCount() {
    // Stamped before the count changes, so a listener on the dash hook already sees the new time.
    _state._charges._dashTime = rules::Now();
    IncreaseDashCount(1);
}

void UserManager::IncreaseDashCount(int /*count*/) {
    // A dash gained at the cap is lost, though the hook still fires.
    _state._charges._dashCount = std::min(SaturatingAdd(GetDashCount(), 1), GetDashMax());
    StateHooks::Get().OnDashCountChanged();
}

bool UserManager::UseDashCount() {
    Charges& charges = _state._charges;
    if (charges._dashCount <= 0) return false;
    // The clock starts when the count leaves full. With a cap of 3, going from 3 to 2 stamps the
    // time, while going from 2 to 1 leaves it alone, so a wait in progress is not restarted.
    if (charges._dashCount == GetDashMax()) charges._dashTime = rules::Now();
    --charges._dashCount;
    StateHooks::Get().OnDashCountChanged();
    return true;
}

int UserManager::GetDashCount() {
    return _state._charges._dashCount;
}

int64_t UserManager::GetDashTime() {
    return _state._charges._dashTime;
}

void UserManager::AddScoutReset(int value) {
    rules::Increase(_state._charges._scoutResetCount, value);
}

void UserManager::SetScoutReset(int value) {
    _state._charges._scoutResetCount = value;
}

int UserManager::GetScoutReset() {
    return _state._charges._scoutResetCount;
}

void UserManager::SetScoutResetTime(int64_t time) {
    _state._charges._scoutResetTime = time;
}

int64_t UserManager::GetScoutResetTime() {
    return _state._charges._scoutResetTime;
}

void UserManager::SetScoutID(int index, std::string id) {
    if (IsScoutSlot(index)) _state._charges._scoutID[index] = std::move(id);
}

std::string UserManager::GetScoutID(int index) {
    return IsScoutSlot(index) ? _state._charges._scoutID[index] : std::string();
}

void UserManager::SetScoutComplete(int index, bool value) {
    if (IsScoutSlot(index)) _state._charges._scoutComplete[index] = value;
}

bool UserManager::GetScoutComplete(int index) {
    return IsScoutSlot(index) && _state._charges._scoutComplete[index];
}

void UserManager::SetScoutCount(int index, int value) {
    if (IsScoutSlot(index)) _state._charges._scoutCount[index] = value;
}

int UserManager::GetScoutCount(int index) {
    return IsScoutSlot(index) ? _state._charges._scoutCount[index] : 0;
}

void UserManager::AddScoutFail(int value) {
    rules::Increase(_state._charges._scoutFail, value);
}

void UserManager::ResetScoutFail() {
    _state._charges._scoutFail = 0;
}

int UserManager::GetScoutFail() {
    return _state._charges._scoutFail;
}

void UserManager::AddBossCount(int value) {
    rules::Increase(_state._charges._bossCount, value);
}

void UserManager::SetBossCount(int value) {
    _state._charges._bossCount = value;
}

int UserManager::GetBossCount() {
    return _state._charges._bossCount;
}

void UserManager::SetBossTime(int64_t time) {
    _state._charges._bossTime = time;
}

int64_t UserManager::GetBossTime() {
    return _state._charges._bossTime;
}
