/*
 * Keeps the game's clock as a pair: a known time, and what the device's clock said when it was
 * set. Readers get the known time, plus the device time passed since if they ask for it. Update
 * fetches quietly when the pair grows old, and behind the loading overlay when the device's clock
 * has gone back. Both halves must be written together, as SetNetworkTime does, or the elapsed time
 * is measured from the wrong moment.
 */
#include <algorithm>

#include <fmt/chrono.h>

#include "platform/base/Log.h"
#include "platform/scene/Object.h"
#include "state/server/Request.h"

namespace {

using namespace std::chrono_literals;

constexpr std::chrono::sys_days YEAR_ONE = std::chrono::year(1) / 1 / 1;

// The device is trusted with this much time, and no more, between two looks at the server's clock.
constexpr std::chrono::seconds MAX_DEVICE_TIME = 180s;
// Well below MAX_DEVICE_TIME, which leaves about two minutes for failed fetches before the game
// clock stands still.
constexpr std::chrono::seconds REFETCH_AFTER = 61s;
constexpr std::chrono::seconds SET_BACK_TOLERANCE = 1s;

}  // namespace

void ServerManager::Initialize() {
    if (_instance) return;
    _instance = &FindOrCreateManager<ServerManager>("ServerManager");
    _networkLoadTime = Clock::Get().Now();
    _networkTime = std::chrono::floor<std::chrono::seconds>(_networkLoadTime) + Clock::Get().UtcOffset();
}

int64_t ServerManager::ToGameTime(std::chrono::sys_seconds date) {
    return (date - YEAR_ONE).count();
}

int64_t ServerManager::GetNetworkTime(bool addDeviceTime) {
    return ToGameTime(GetNetworkDateTime(addDeviceTime));
}

std::chrono::sys_seconds ServerManager::GetNetworkDateTime(bool addDeviceTime) {
    if (!addDeviceTime) return _networkTime;
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::seconds>(Clock::Get().Now() - _networkLoadTime);
    // After 45 s the clock reads 45 s on; after 500 s it is held at 180 s; a device clock set back
    // adds 0, so the result is never before the fetch.
    return _networkTime + std::clamp(elapsed, 0s, MAX_DEVICE_TIME);
}

void ServerManager::LoadTime(bool errorCheck, ServerCallback callback) {
    const auto keep = [=](std::chrono::sys_seconds time) {
        SetNetworkTime(time);
        Answer(callback);
    };
    if (errorCheck) {
        Request<std::chrono::sys_seconds>{[](auto reply) { Backend::Get().GetTime(reply); }, keep}.Send();
    } else {
        // The quiet way: no popup, and the callback runs after a failure too, with the clock left
        // as it was. Update relies on this to clear _reloadTimer.
        Backend::Get().GetTime({keep, [=](const BackendError&) { Answer(callback); }});
    }
}

void ServerManager::SetNetworkTime(std::chrono::sys_seconds time) {
    Log::Info("Time : {:%F %T}", fmt::gmtime(time.time_since_epoch().count()));
    _networkTime = time;
    _networkLoadTime = Clock::Get().Now();
}

void ServerManager::Update() {
    if (_reloadTimer || !Backend::Get().IsLoggedIn() || PopupManager::IsLoading()) return;

    const auto elapsed = Clock::Get().Now() - _networkLoadTime;
    if (elapsed >= REFETCH_AFTER) {
        // Set before sending, or each frame until the answer would send another fetch.
        _reloadTimer = true;
        LoadTime(false, [this] { _reloadTimer = false; });
    } else if (elapsed <= -SET_BACK_TOLERANCE) {
        RefetchBehindOverlay();
    }
}

// The device's clock has been set back, so nothing may happen until the server has told the time.
void ServerManager::RefetchBehindOverlay() {
    _reloadTimer = true;
    PopupManager::EnableLoadingUI();
    Request<std::chrono::sys_seconds>{
        .send = [](auto reply) { Backend::Get().GetTime(reply); },
        .success =
            [this](std::chrono::sys_seconds time) {
                SetNetworkTime(time);
                PopupManager::DisableLoadingUI();
                _reloadTimer = false;
            },
        .failure = [this] { _reloadTimer = false; },
    }
        .Send();
}
