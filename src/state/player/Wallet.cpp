/*
 * Holds the balances of the currencies and of the reinforcement stones per element. Additions go
 * through rules::Increase and payments through Spend, so both kinds of balance follow the same
 * limits. GrantReward turns a reward kind and an amount into the matching call, here or in another
 * part of UserManager.
 */
#include "state/player/PlayerState.h"
#include "state/player/Rules.h"

namespace {

// Takes the whole price or nothing: a balance of 100 refuses 120 and stays at 100, while a price
// of 100 leaves 0. Callers must check the result before handing anything over.
bool Spend(int& balance, int price) {
    if (balance < price) return false;
    // The difference is taken in 64 bits, because subtracting a negative price could overflow an
    // int.
    balance = Saturate(int64_t{balance} - price);
    return true;
}

}  // namespace

void UserManager::AddMoney(MONEY_TYPE type, int value) {
    // Stops at the limit of an int, where a plain addition could overflow.
    rules::Increase(_state._wallet._money[type], value);
}

bool UserManager::UseMoney(MONEY_TYPE type, int value) {
    return Spend(_state._wallet._money[type], value);
}

// Writes the value as given, with no lower or upper limit.
void UserManager::SetMoney(MONEY_TYPE type, int value) {
    _state._wallet._money[type] = value;
}

int UserManager::GetMoney(MONEY_TYPE type) {
    return _state._wallet._money[type];
}

void UserManager::AddStone(ATTRIBUTE_TYPE type, int value) {
    rules::Increase(_state._wallet._reinforceStone[type], value);
}

bool UserManager::UseStone(ATTRIBUTE_TYPE type, int value) {
    return Spend(_state._wallet._reinforceStone[type], value);
}

void UserManager::SetStone(ATTRIBUTE_TYPE type, int value) {
    _state._wallet._reinforceStone[type] = value;
}

int UserManager::GetStone(ATTRIBUTE_TYPE type) {
    return _state._wallet._reinforceStone[type];
}

// True means that the reward was paid, false that nothing changed and the caller has to deal with
// it.
bool UserManager::GrantReward(REWARD_LIST kind, int value) {
    switch (kind) {
        case REWARD_LIST::GOLD: AddMoney(MONEY_TYPE::COIN, value); return true;
        case REWARD_LIST::GEM: AddMoney(MONEY_TYPE::GEM, value); return true;
        case REWARD_LIST::FLASK: AddMoney(MONEY_TYPE::FLASK, value); return true;
        case REWARD_LIST::DNA: AddMoney(MONEY_TYPE::SOUL_STONE, value); return true;
        case REWARD_LIST::SWP: AddMoney(MONEY_TYPE::SPECIAL_WEAPON_PARTS, value); return true;
        case REWARD_LIST::WP: AddMoney(MONEY_TYPE::WEAPON_PARTS, value); return true;
        case REWARD_LIST::BOSS_TICKET: AddBossCount(value); return true;
        case REWARD_LIST::SCOUT_TICKET: AddScoutReset(value); return true;
        case REWARD_LIST::REFILL: AddRefillCount(value); return true;
        // For the two timed items the value is a duration in seconds, not a number of pieces.
        case REWARD_LIST::AUTO_PLAY: AddTimerItem(TIMER_ITEM::AUTO_PLAY, value); return true;
        case REWARD_LIST::FAST: AddTimerItem(TIMER_ITEM::FAST, value); return true;
        case REWARD_LIST::ENERGY_DRINK:
            // A reward carries just a kind and an amount, so the element and the stat of the drink
            // are fixed here.
            AddEnergyDrink(ATTRIBUTE_TYPE::NORMAL, UPGRADE_TYPE::POWER, 1, value);
            return true;
        // These cannot be paid from an amount alone. They are listed instead of using a default,
        // so that a compiler can warn when a new kind is not handled.
        case REWARD_LIST::REINFORCE_DRINK:
        case REWARD_LIST::HERO:
        case REWARD_LIST::RANDOM_RARE:
        case REWARD_LIST::RANDOM_HERO:
        case REWARD_LIST::RANDOM_LEGEND: break;
    }
    return false;
}
