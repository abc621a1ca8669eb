/*
 * Credits the player for time spent away. ApplyOfflineProgress turns the time since the disconnect
 * into stages and coins, records them in _offlineReward and moves the stage. RefillTickets
 * separately turns elapsed time into scout and boss tickets, each with its own clock.
 */
#include <algorithm>

#include "state/player/PlayerState.h"
#include "state/player/Rules.h"

namespace {

constexpr int64_t SCOUT_TICKET_TIME = 6 * rules::HOUR;
constexpr int64_t BOSS_TICKET_TIME = 3 * rules::HOUR;
// Keeps the divisor positive when a high offline speed would bring the time per stage to zero or
// below.
constexpr float LEAST_SECONDS_PER_STAGE = 1;

// A time that lies ahead, as in a save from a server whose clock ran fast, counts as just now.
int64_t SecondsSince(int64_t time) {
    return std::max<int64_t>(rules::Now() - time, 0);
}

void Refill(int& tickets, int64_t& countedFrom, int64_t secondsPerTicket) {
    // The start time is left alone while full, so whoever spends from a full stack must restart
    // it, or the time spent full counts as earned.
    if (tickets >= Charges::FULL_TICKETS) return;

    const int64_t earned = SecondsSince(countedFrom) / secondsPerTicket;
    if (tickets + earned >= Charges::FULL_TICKETS) {
        tickets = Charges::FULL_TICKETS;
        countedFrom = rules::Now();
    } else {
        tickets += static_cast<int>(earned);
        // Moves on by the time paid for, so the remainder carries over. At 3 hours a ticket, 7
        // hours give 2 tickets and leave 1 hour counted.
        countedFrom += earned * secondsPerTicket;
    }
}

}  // namespace

void UserManager::SetDisconnectTime(int64_t time) {
    _state._disconnectTime = time;
}

int64_t UserManager::GetDisconnectTime() {
    return _state._disconnectTime;
}

int64_t UserManager::GetBackgroundPlayTime() {
    return std::min(SecondsSince(GetDisconnectTime()), MAX_BACKGROUND_TIME);
}

int64_t UserManager::GetBackgroundPlayTime(int speed) {
    const float seconds =
        static_cast<float>(speed) / 100 * static_cast<float>(SecondsSince(GetDisconnectTime()));
    // Speed is a percentage, and the cap applies after scaling: 200 seconds at 150 count as 300.
    return std::clamp<int64_t>(Saturate(seconds), 0, MAX_BACKGROUND_TIME);
}

OfflineReward& UserManager::GetOfflineReward() {
    return _state._offlineReward;
}

// Leaves the disconnect time unchanged, so a second call before SetDisconnectTime credits the same
// absence again.
void UserManager::ApplyOfflineProgress() {
    OfflineReward& reward = _state._offlineReward;
    reward._before = GetStage();
    reward._speed = GetOfflinePercent(FORGE_TYPE::OFFLINE_SPEED);
    reward._efficiency = GetOfflinePercent(FORGE_TYPE::OFFLINE_EFFICIENCY);
    reward._time = GetBackgroundPlayTime();

    // Left alone, the heroes only cover ground that they have taken before, and then repeat its last stage.
    const EtcData pace = rules::Tuning("offline_stage");
    const float secondsPerStage =
        std::max(pace._value - pace._min * static_cast<float>(reward._speed), LEAST_SECONDS_PER_STAGE);
    const int reached = GetStage() + Saturate(static_cast<float>(reward._time) / secondsPerStage);
    reward._after = std::min(reached, GetMaxStage(GetStageType()));
    // From stage 100 with 90 stages' worth of time and a maximum of 150, the player ends at 150
    // and repeats it 40 times.
    reward._repeat = reached - reward._after;

    const EtcData pay = rules::Tuning("offline_coin");
    // Part minutes are dropped, so 90 seconds pay for one.
    const int64_t wholeMinutes = reward._time / rules::MINUTE;
    const auto minutes = static_cast<float>(wholeMinutes);
    reward._coin = Saturate(pay._value + pay._min * static_cast<float>(reward._efficiency) * minutes);

    _state._progress._stage = reward._after;
    // Must follow the assignment, so that it works from the new stage.
    _state._progress.Derive();
}

void UserManager::RefillTickets() {
    Charges& charges = _state._charges;
    Refill(charges._scoutResetCount, charges._scoutResetTime, SCOUT_TICKET_TIME);
    Refill(charges._bossCount, charges._bossTime, BOSS_TICKET_TIME);
}
