/*
 * Tracks the player's goals: tutorial steps, attendance, level rewards, daily missions and
 * achievements, all in _state._goals. Tutorial progress has two parts, the current step in
 * _tutorial and a counter per step in _tutorialList, and neither moves the other here. Daily
 * missions and achievements compare or store counts without paying anything out; the reward flags
 * just record what the caller reports. Nothing here looks at the clock, so the caller decides when
 * a new day starts and calls CheckAttendance and ResetDailyMission.
 */
#include <algorithm>

#include "state/player/PlayerState.h"
#include "state/player/Rules.h"

namespace {

// Null for a step without a counter, such as COMPLETE.
int* TutorialCounter(Goals& goals, TUTORIAL_LIST step) {
    const int index = Index(step);
    return rules::IsIndex(goals._tutorialList, index) ? &goals._tutorialList[index] : nullptr;
}

// Holds a counter at the step's target, so it cannot run past what the data asks for. A step
// without a data row has no ceiling.
int WithinTarget(TUTORIAL_LIST step, int count) {
    const TutorialData* row = DataManager::GetTutorialData(step);
    return row ? std::min(count, row->_value) : count;
}

}  // namespace

int UserManager::GetTutorial() {
    return _state._goals._tutorial;
}

TUTORIAL_LIST UserManager::GetCurrentTutorial() {
    // The stored step may pass the end, so it is held at TUTORIAL_END before the cast.
    return static_cast<TUTORIAL_LIST>(std::min(GetTutorial(), Goals::TUTORIAL_END));
}

bool UserManager::TutorialComplete() {
    return GetTutorial() >= Goals::TUTORIAL_END;
}

void UserManager::NextTutorial() {
    rules::Increase(_state._goals._tutorial, 1);
    // Runs again for every step taken past the end, so the unlock can be requested more than once.
    if (TutorialComplete()) UnlockSystemAchievement("tutorial");
}

void UserManager::AddTutorialList(TUTORIAL_LIST list, int value) {
    int* counter = TutorialCounter(_state._goals, list);
    if (counter) *counter = WithinTarget(list, SaturatingAdd(*counter, value));
}

void UserManager::SetTutorialList(TUTORIAL_LIST list, int value) {
    int* counter = TutorialCounter(_state._goals, list);
    // Progress cannot go backwards. With a target of 5 and a counter at 3, setting 2 is ignored
    // and setting 9 stores 5.
    if (counter && value >= *counter) *counter = WithinTarget(list, value);
}

int UserManager::GetTutorialList(TUTORIAL_LIST list) {
    const int* counter = TutorialCounter(_state._goals, list);
    return counter ? *counter : 0;
}

void UserManager::SetFirstMerge(bool value) {
    _state._goals._firstMerge = value;
}

bool UserManager::GetFirstMerge() {
    return _state._goals._firstMerge;
}

void UserManager::SetFirstMergeID(std::string id) {
    _state._goals._firstMergeID = std::move(id);
}

const std::string& UserManager::GetFirstMergeID() {
    return _state._goals._firstMergeID;
}

void UserManager::CheckAttendance() {
    // Days run from 1 to ATTENDANCE_DAYS and then wrap. In a cycle of 7, day 6 leads to 7 and day
    // 7 back to 1; a fresh 0 also becomes 1.
    _state._goals._attendance = GetAttendance() % ATTENDANCE_DAYS + 1;
    // Each new day opens with its reward untaken.
    SetAttendanceReward(false);
}

int UserManager::GetAttendance() {
    return _state._goals._attendance;
}

void UserManager::SetAttendanceReward(bool taken) {
    _state._goals._attendanceReward = taken;
}

bool UserManager::GetAttendanceReward() {
    return _state._goals._attendanceReward;
}

void UserManager::SetrewardComplete(int level, bool value) {
    if (rules::IsIndex(_state._goals._lvReward, level)) _state._goals._lvReward[level] = value;
}

bool UserManager::GetRewardComplete(int level) {
    // A level outside the list counts as already rewarded, so a caller that checks first has
    // nothing to hand out for it.
    return !rules::IsIndex(_state._goals._lvReward, level) || _state._goals._lvReward[level];
}

void UserManager::SetDailyTime(int64_t time) {
    _state._goals._dailyTime = time;
}

int64_t UserManager::GetDailyTime() {
    return _state._goals._dailyTime;
}

void UserManager::ResetDailyMission() {
    // Clears the counts and the reward flags together, so a mission can be both completed and
    // claimed again.
    _state._goals._dailyMission = {};
}

void UserManager::AddDailyMission(DAILY_MISSION mission, int value) {
    rules::Increase(_state._goals._dailyMission[mission]._count, value);
}

void UserManager::CountDailyMission(DAILY_MISSION mission) {
    // Stops counting once the goal is met, unlike AddDailyMission, which adds regardless.
    if (!MissionIsComplete(mission)) AddDailyMission(mission, 1);
}

int UserManager::GetDailyMissionCount(DAILY_MISSION mission) {
    return _state._goals._dailyMission[mission]._count;
}

void UserManager::SetDailyMissionReward(DAILY_MISSION mission, bool taken) {
    _state._goals._dailyMission[mission]._reward = taken;
}

bool UserManager::GetDailyMissionReward(DAILY_MISSION mission) {
    return _state._goals._dailyMission[mission]._reward;
}

bool UserManager::MissionIsComplete(DAILY_MISSION mission) {
    const DailyData* row = DataManager::GetDailyData(mission);
    // A mission without a data row is never complete, so CountDailyMission goes on counting it.
    return row && row->_count <= GetDailyMissionCount(mission);
}

void UserManager::AddAchievementValue(ACHIEVEMENT achievement, int value) {
    rules::Increase(_state._goals._achievement[achievement]._current, value);
}

void UserManager::SetAchievementValue(ACHIEVEMENT achievement, int value) {
    _state._goals._achievement[achievement]._current = value;
}

int UserManager::GetAchievementValue(ACHIEVEMENT achievement) {
    return _state._goals._achievement[achievement]._current;
}

void UserManager::AddAchievementLevel(ACHIEVEMENT achievement) {
    // Raising the level leaves the current value as it was; the two are changed separately.
    rules::Increase(_state._goals._achievement[achievement]._level, 1);
}

int UserManager::GetAchievementLevel(ACHIEVEMENT achievement) {
    return _state._goals._achievement[achievement]._level;
}
