/*
 * Moves the player through stages and keeps the records that follow from it, all in the shared
 * _state. SetStage is the main entry: a beaten record goes to SetMaxStage, which passes it on to
 * the level, the achievements and the server ranking, and Derive then refreshes the progress
 * percent and return reward. The getters for those two only read what was stored. Clear times and
 * boss records are kept apart from this chain, each with its own rule for when a new value
 * replaces the old.
 */
#include <algorithm>

#include <fmt/format.h>

#include "platform/services/Settings.h"
#include "state/player/PlayerState.h"
#include "state/player/Rules.h"
#include "state/services/PlatformManager.h"

namespace {

// Stages 1 to 9 give level 1 and stage 10 gives level 2; a record of 37 gives 37 / 10 + 1 = 4.
constexpr int STAGES_PER_LEVEL = 10;
// Both lists are looked up with binary_search, so they must stay in ascending order.
constexpr std::array REPORTED_STAGES = {50, 100, 150, 200};
constexpr std::array REPORTED_LEVELS = {2, 4, 6, 8, 10, 12, 15, 18, 20, 25, 30, 35, 40, 50, 60};
constexpr PerElement<ACHIEVEMENT> STAGE_ACHIEVEMENTS = {ACHIEVEMENT::NORMAL_STAGE, ACHIEVEMENT::BLAZE_STAGE,
                                                        ACHIEVEMENT::FROST_STAGE, ACHIEVEMENT::BOLT_STAGE};

// A return pays best close to the player's record, so that returning early and often gains nothing.
float ReturnFactor(float progress) {
    // A bound belongs to the step above it: stage 45 with a record of 50 is 0.9 and earns 1.1, not
    // 1.0.
    if (progress < 0.5f) return 0.25f;
    if (progress < 0.75f) return 0.6f;
    if (progress < 0.9f) return 1.0f;
    if (progress < 0.95f) return 1.1f;
    return 1.3f;
}

}  // namespace

void Progress::Derive() {
    // The casts avoid an integer division, which would give 0 for any stage below the record. The
    // stage being played can lie beyond the record: 51 over 50 gives 1.02 and the top factor.
    _progressPercent = static_cast<float>(_stage) / static_cast<float>(_maxStage[_stageType]);
    _resetReward = ReturnFactor(_progressPercent);
}

void UserManager::SetStage(int stage) {
    _state._progress._stage = stage;
    // Standing on a stage means that the one before it is cleared. With a record of 50, stage 51
    // changes nothing and stage 52 stores 51. This has to come before Derive, which divides by the
    // record.
    if (stage - 1 > GetMaxStage(GetStageType())) SetMaxStage(stage - 1);
    _state._progress.Derive();

    if (std::ranges::binary_search(REPORTED_STAGES, stage)) {
        PlatformManager::EventLog().Log(fmt::format("{}_map_{}", LowerEnumName(GetStageType()), stage));
    }
}

int UserManager::GetStage() {
    return _state._progress._stage;
}

// Stores the stage without comparing it to the old record; SetStage makes that comparison. The
// floor of 1 keeps the divisor in Derive above zero.
void UserManager::SetMaxStage(int stage) {
    const ATTRIBUTE_TYPE element = GetStageType();
    stage = std::max(stage, 1);
    // The elements share one level. SetLevel ignores a value that is not higher, so a weaker
    // element's record cannot pull it down.
    SetLevel(stage / STAGES_PER_LEVEL + 1);
    _state._progress._maxStage[element] = stage;
    SetAchievementValue(STAGE_ACHIEVEMENTS[element], stage);
    ServerManager::SetRankStage(fmt::format("rank_{}", LowerEnumName(element)), stage);
    // Runs after the record is stored, because it reads the record back through GetMaxStage.
    CheckSystemAchievement();
}

int UserManager::GetMaxStage(ATTRIBUTE_TYPE type) {
    return _state._progress._maxStage[type];
}

void UserManager::SetStageType(ATTRIBUTE_TYPE type) {
    _state._progress._stageType = type;
}

ATTRIBUTE_TYPE UserManager::GetStageType() {
    return _state._progress._stageType;
}

float UserManager::GetProgressPercent() {
    return _state._progress._progressPercent;
}

float UserManager::GetResetReward() {
    return _state._progress._resetReward;
}

void UserManager::SetLevel(int level) {
    if (level <= GetLevel()) return;
    _state._progress._level = level;
    if (std::ranges::binary_search(REPORTED_LEVELS, level)) {
        PlatformManager::EventLog().Log(fmt::format("Level_Up_{}", level));
    }
}

int UserManager::GetLevel() {
    return _state._progress._level;
}

void UserManager::SetResetTime() {
    _state._progress._resetTime = rules::Now();
}

int64_t UserManager::GetResetTime() {
    return _state._progress._resetTime;
}

bool UserManager::AvailableReset() {
    return RemainResetTime() < 0;
}

// Starts at HALF_HOUR when the return is made and runs on below zero, because AvailableReset goes
// by the sign. At exactly zero a return is still refused.
int64_t UserManager::RemainResetTime() {
    return GetResetTime() - rules::Now() + HALF_HOUR;
}

void UserManager::SetFirstStageTime(float time) {
    _state._progress._firstStageTime = std::min(GetFirstStageTime(), time);
}

void UserManager::SetLastStageTime(int stage, float time) {
    Progress& progress = _state._progress;
    // Repeating a stage keeps the better time, while another stage replaces it even when slower.
    // After 20 seconds on stage 12, a 25 there keeps 20, but a 25 on stage 13 stores 25. The
    // comparison needs the old _lastStage, so that is written afterwards.
    progress._lastStageTime = stage == progress._lastStage ? std::min(progress._lastStageTime, time) : time;
    progress._lastStage = stage;
}

float UserManager::GetFirstStageTime() {
    return _state._progress._firstStageTime;
}

float UserManager::GetLastStageTime() {
    return _state._progress._lastStageTime;
}

// The latest stage dominates: 10 seconds on the first and 20 on the last give 1 + 18 = 19.
float UserManager::GetAverageTime() {
    return GetFirstStageTime() * 0.1f + GetLastStageTime() * 0.9f;
}

void UserManager::SetBossStage(ATTRIBUTE_TYPE type, int value) {
    _state._progress._bossStage[type] = std::max(GetBossStage(type), value);
}

int UserManager::GetBossStage(ATTRIBUTE_TYPE type) {
    return _state._progress._bossStage[type];
}

void UserManager::AddSpecialMerge(int add) {
    rules::Increase(_state._progress._spMerge, add);
}

void UserManager::ResetSpecialMerge() {
    _state._progress._spMerge = 0;
}

int UserManager::GetSpecialMerge() {
    return _state._progress._spMerge;
}

// Checks every condition afresh and keeps no note of what is already unlocked, so the same unlock
// can be sent repeatedly.
void UserManager::CheckSystemAchievement() {
    const auto unlockForKinds = [](std::string_view grade, int level) {
        // Counts kinds of hero, not copies: six kinds unlock both "hero_1" and "hero_6".
        for (int kinds : {1, 6}) {
            if (GetHeroCount(level) >= kinds) UnlockSystemAchievement(fmt::format("{}_{}", grade, kinds));
        }
    };
    unlockForKinds("hero", HeroData::HERO_LEVEL);
    unlockForKinds("legend", HeroData::LEGEND_LEVEL);

    for (ATTRIBUTE_TYPE element : EnumValues<ATTRIBUTE_TYPE>()) {
        for (int stage : {500, 1000}) {
            if (GetMaxStage(element) < stage) continue;
            UnlockSystemAchievement(fmt::format("{}_{}", LowerEnumName(element), stage));
        }
    }
    if (TutorialComplete()) UnlockSystemAchievement("tutorial");
}

void UserManager::UnlockSystemAchievement(const std::string& name) {
    PlatformManager::Social().UnlockAchievement(Settings::Get("achievement_" + name));
}
