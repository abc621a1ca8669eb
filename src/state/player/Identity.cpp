/*
 * Holds who the player is: the nickname and a few account flags in _state._identity, plus the
 * generator for a default name.
 */
#include <fmt/format.h>

#include "platform/base/Random.h"
#include "state/player/PlayerState.h"
#include "state/player/Rules.h"

// The single state object behind every UserManager method, which is why they all see each other's
// changes.
PlayerState UserManager::_state;

void UserManager::SetNickName(std::string name) {
    _state._identity._nickname = std::move(name);
}

const std::string& UserManager::GetNickName() {
    return _state._identity._nickname;
}

std::string UserManager::RandomName() {
    // The clock tells players apart; the random digits separate those who start in the same second.
    constexpr int64_t NINE_DIGITS = 1'000'000'000;
    // The leading factor is at least 1, so the number has ten digits or more, and the 64-bit
    // constant keeps the product from overflowing an int.
    const int64_t number = Random::Int(1, 10) * NINE_DIGITS + rules::FetchedServerTime() % NINE_DIGITS;
    // The last part is padded to two hex digits: 1000000000 followed by 10 gives U_3B9ACA000A.
    return fmt::format("U_{:X}{:02X}", number, Random::Int(0, 255));
}

void UserManager::SetUnregister(bool value) {
    _state._identity._unregister = value;
}

bool UserManager::GetUnregister() {
    return _state._identity._unregister;
}

void UserManager::SetReview(bool asked) {
    _state._identity._review = asked;
}

bool UserManager::GetReview() {
    return _state._identity._review;
}

void UserManager::SetHoldPos(bool hold) {
    _state._identity._holdPos = hold;
}

bool UserManager::GetHoldPos() {
    return _state._identity._holdPos;
}
