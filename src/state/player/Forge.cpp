/*
 * Turns forge levels into the limits and timings that the rest of the player state reads. Each
 * upgrade has two tracks, one bought with flasks and one with gems, and both add to the same
 * value. AddForgeLevel raises a track and then calls ResetForgeVar, which works out the values
 * again and caches them in _state._forge for the getters. Code that changes levels by another
 * route must call ResetForgeVar too, or the getters keep returning old values.
 */
#include "state/player/PlayerState.h"
#include "state/player/Rules.h"

namespace {

constexpr int BASE_OFFLINE_PERCENT = 40;

// For these types a bought level shortens a wait, so GetForgeValue subtracts what the others add.
bool IsTime(FORGE_TYPE type) {
    return type == FORGE_TYPE::REFILL_TIME || type == FORGE_TYPE::AUTO_REFILL ||
           type == FORGE_TYPE::AUTO_MERGE || type == FORGE_TYPE::DASH_COOLTIME;
}

// What the levels of one track are worth.
float Bought(FORGE_TYPE type, MONEY_TYPE money) {
    return rules::ForgeTrack(type, money)._value *
           static_cast<float>(UserManager::GetForgeLevel(type, money));
}

}  // namespace

const ForgeUpgradeData& rules::ForgeTrack(FORGE_TYPE type, MONEY_TYPE money) {
    // Static, so the returned reference stays valid when the type or currency has no track in the
    // data.
    static const ForgeUpgradeData none;
    const ForgeData* upgrade = DataManager::GetForgeData(type);
    return upgrade && upgrade->_data.contains(money) ? upgrade->_data.at(money) : none;
}

ForgeLevel* Forge::Track(MONEY_TYPE money) {
    if (money == MONEY_TYPE::FLASK) return &_flaskLevel;
    if (money == MONEY_TYPE::GEM) return &_gemLevel;
    // Other currencies have no track; GetForgeLevel reads them as level 0 and AddForgeLevel
    // ignores them.
    return nullptr;
}

int UserManager::GetForgeLevel(FORGE_TYPE type, MONEY_TYPE money) {
    const ForgeLevel* track = _state._forge.Track(money);
    return track ? (*track)[type] : 0;
}

void UserManager::AddForgeLevel(FORGE_TYPE type, MONEY_TYPE money, int level) {
    ForgeLevel* track = _state._forge.Track(money);
    if (!track || (*track)[type] >= rules::ForgeTrack(type, money)._maxLevel) return;
    rules::Increase((*track)[type], level);
    ResetForgeVar();
}

float UserManager::GetForgeValue(FORGE_TYPE type) {
    const ForgeData* upgrade = DataManager::GetForgeData(type);
    const float base = upgrade ? upgrade->_defaultValue : 0;
    const float flask = Bought(type, MONEY_TYPE::FLASK);
    const float gem = Bought(type, MONEY_TYPE::GEM);
    // With a base of 10, 4 flask levels worth 0.5 and 2 gem levels worth 0.25, the tracks give 2
    // and 0.5. A time becomes 7.5 and any other type 12.5.
    return IsTime(type) ? base - flask - gem : base + flask + gem;
}

// Previews one more flask level. Value grows by the same step per level, so adding a single step
// is enough; the track's maximum is not consulted.
float UserManager::GetNextForgeValue(FORGE_TYPE type) {
    const float step = rules::ForgeTrack(type, MONEY_TYPE::FLASK)._value;
    return GetForgeValue(type) + (IsTime(type) ? -step : step);
}

// Starts from the fixed base instead of the table's default value, and reads the levels directly
// instead of the cache. Tracks worth 25 together give 65 percent.
int UserManager::GetOfflinePercent(FORGE_TYPE type) {
    const float bought = Bought(type, MONEY_TYPE::FLASK) + Bought(type, MONEY_TYPE::GEM);
    return SaturatingAdd(Saturate(bought), BASE_OFFLINE_PERCENT);
}

void UserManager::ResetForgeVar() {
    const auto whole = [](FORGE_TYPE type) { return Saturate(GetForgeValue(type)); };
    Forge& forge = _state._forge;
    forge._maxNormal = whole(FORGE_TYPE::NORMAL_SLOT);
    forge._maxSpecial = whole(FORGE_TYPE::SPECIAL_SLOT);
    forge._refillMax = whole(FORGE_TYPE::REFILL_MAX);
    forge._highCreate = whole(FORGE_TYPE::HIGH_CREATE);
    forge._mergePlus = whole(FORGE_TYPE::MERGE_PLUS);
    forge._dashMax = whole(FORGE_TYPE::DASH_MAX);
    forge._startStage = whole(FORGE_TYPE::START_STAGE);
    forge._dashCoolTime = whole(FORGE_TYPE::DASH_COOLTIME);
    // These three keep their fractions, while the values above are cached as whole numbers.
    forge._refillTime = GetForgeValue(FORGE_TYPE::REFILL_TIME);
    forge._autoRefill = GetForgeValue(FORGE_TYPE::AUTO_REFILL);
    forge._autoMerge = GetForgeValue(FORGE_TYPE::AUTO_MERGE);
}

int UserManager::GetMaxNormalSlot() {
    return _state._forge._maxNormal;
}

int UserManager::GetMaxSpecialSlot() {
    return _state._forge._maxSpecial;
}

int UserManager::GetMaxRefillCount() {
    return _state._forge._refillMax;
}

float UserManager::GetRefillTime() {
    // The forged time applies while daily refills last; after that the wait comes from the tuning
    // table.
    return HasDailyRefill() ? _state._forge._refillTime : rules::Tuning("daily_refill")._max;
}

int UserManager::GetHighCreate() {
    return _state._forge._highCreate;
}

int UserManager::GetMergePlus() {
    return _state._forge._mergePlus;
}

int UserManager::GetDashMax() {
    return _state._forge._dashMax;
}

int64_t UserManager::GetDashCoolTime() {
    return _state._forge._dashCoolTime;
}

float UserManager::GetAutoRefillTime() {
    return _state._forge._autoRefill;
}

float UserManager::GetAutoMergeTime() {
    return _state._forge._autoMerge;
}

int UserManager::GetStartStage() {
    return _state._forge._startStage;
}
