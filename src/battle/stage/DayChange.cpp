// The daily reset. The device's clock only prompts the question; the server's answers it.

#include "battle/stage/PlayScene.h"
#include "core/data/DataManager.h"
#include "core/popups/PopupManager.h"
#include "platform/scene/Time.h"
#include "state/UserManager.h"
#include "state/server/ServerManager.h"

namespace {

constexpr float CHECK_SECONDS = 5;
constexpr int DAILY_SCOUT_TICKETS = 3;

// Rounds the current time down to the start of its day, so 17:30 gives 00:00 of the same date. The
// flag is passed on to the clock: the cheap local test sets it, the final one does not.
int64_t LastMidnight(bool addDeviceTime) {
    const auto now = ServerManager::GetNetworkDateTime(addDeviceTime);
    return ServerManager::ToGameTime(std::chrono::floor<std::chrono::days>(now));
}

}  // namespace

void PlayScene::WatchForMidnight() {
    _midnightCheckTimer += Time::Delta();
    // While the loading screen is up the timer runs on unreset, so no second request starts and
    // the test is due as soon as loading ends.
    if (_midnightCheckTimer <= CHECK_SECONDS || PopupManager::IsLoading()) return;
    _midnightCheckTimer = 0;
    if (!IsMidnightCheck()) return;

    PopupManager::EnableLoadingUI();
    ServerManager::LoadTime(true, [] {
        PopupManager::DisableLoadingUI();
        MidnightCheck();
    });
}

bool PlayScene::IsMidnightCheck() {
    return UserManager::GetDailyTime() < LastMidnight(true);
}

void PlayScene::MidnightCheck() {
    const int64_t midnight = LastMidnight(false);
    // Everything is tested again after the wait: the field may be gone, and the server's time may
    // say that the day has not changed.
    if (!IsFieldStanding() || UserManager::GetDailyTime() >= midnight) return;
    PlayScreens& screens = *_instance->_screens;

    UserManager::SetDailyRefill(DataManager::GetEtcAmount("daily_refill"));
    // Storing this midnight makes the test above fail until the next one, so the reset happens
    // once a day.
    UserManager::SetDailyTime(midnight);
    // Tops up without taking away: 1 becomes 3, while 5 stays 5.
    if (UserManager::GetScoutReset() < DAILY_SCOUT_TICKETS) UserManager::SetScoutReset(DAILY_SCOUT_TICKETS);
    UserManager::ResetDailyMission();
    screens.DeliverDailyPackages();
    if (UserManager::GetTimerItemRemainTime(TIMER_ITEM::AUTO_PLAY) > 0) screens.StartAutoPlay();
    if (UserManager::TutorialComplete()) {
        UserManager::CheckAttendance();
        screens.OpenAttendance();
    }
    UserManager::Save();
}

void PlayScene::CheckAttendance() {
    if (!_instance) return;
    if (UserManager::GetAttendance() == 0) UserManager::CheckAttendance();
    if (!UserManager::GetAttendanceReward()) _instance->_screens->OpenAttendance();
}
