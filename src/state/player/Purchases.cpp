/*
 * Keeps the player's tickets, timed items, packs, legend offers and mail. Whatever runs for a time
 * is stored as its end in seconds on the clock of rules::Now, and the time left is worked out when
 * asked, so nothing has to count down. The Add operations for tickets and timed items lengthen
 * that end through Extend, while the ticket setters overwrite it. The shop's countdown is drawn
 * from the time packs and the legend offers together.
 */
#include <algorithm>

#include "state/StateHooks.h"
#include "state/player/PlayerState.h"
#include "state/player/Rules.h"

namespace {

constexpr size_t MAX_LEGEND_OFFERS = 4;
constexpr int64_t LEGEND_OFFER_TIME = 3 * rules::DAY;

// New time is added to what is left, or starts now if the old end has passed. At 1000, adding 600
// to an end of 1300 gives 1900, and to an end of 400 gives 1600. Limiting the seconds first keeps
// a huge amount from overflowing the sum.
void Extend(int64_t& end, int64_t seconds) {
    end = std::max(end, rules::Now()) + Saturate(seconds);
}

// Needs both time left and at least one pack not yet bought, so buying the last pack ends the sale
// early.
bool IsTimePackOnSale(const Purchases& purchases) {
    return rules::Now() < purchases._timePackTime && std::ranges::count(purchases._timePack, false) > 0;
}

}  // namespace

// Fills an empty slot on first use with an item that ends now, which means it is not running. The
// result refers to the state itself, so changes made through it stick.
TimerItemData& UserManager::GetTimerItem(TIMER_ITEM item) {
    std::optional<TimerItemData>& slot = _state._timerItem[item];
    if (!slot) slot = TimerItemData{._endTime = rules::Now()};
    return *slot;
}

void UserManager::AddTimerItem(TIMER_ITEM item, int64_t time) {
    Extend(GetTimerItem(item)._endTime, time);
}

// Reads without filling the slot; an item that was never touched reports 0.
int64_t UserManager::GetTimerItemEnd(TIMER_ITEM item) {
    const std::optional<TimerItemData>& slot = _state._timerItem[item];
    return slot ? slot->_endTime : 0;
}

// Stops at zero, unlike the Remain operations of the tickets below, which turn negative once the
// end has passed.
int64_t UserManager::GetTimerItemRemainTime(TIMER_ITEM item) {
    return std::max<int64_t>(GetTimerItemEnd(item) - rules::Now(), 0);
}

void UserManager::AddGemBoxTicket(int64_t time) {
    Extend(_state._purchases._gemBoxTicket, time);
}

// Takes the end itself, not a duration, and may shorten a running ticket. The setters of the other
// tickets work the same way.
void UserManager::SetGemBoxTicket(int64_t end) {
    _state._purchases._gemBoxTicket = end;
}

int64_t UserManager::GetGemBoxTicket() {
    return _state._purchases._gemBoxTicket;
}

int64_t UserManager::RemainGemBoxTicket() {
    return GetGemBoxTicket() - rules::Now();
}

void UserManager::AddBigBoxTicket(int64_t time) {
    Extend(_state._purchases._gemBigBoxTicket, time);
}

void UserManager::SetBigBoxTicket(int64_t end) {
    _state._purchases._gemBigBoxTicket = end;
}

int64_t UserManager::GetBigBoxTicket() {
    return _state._purchases._gemBigBoxTicket;
}

int64_t UserManager::RemainBigBoxTicket() {
    return GetBigBoxTicket() - rules::Now();
}

void UserManager::AddAutoBoxTicket(int64_t time) {
    Extend(_state._purchases._autoPlayTicket, time);
}

void UserManager::SetAutoBoxTicket(int64_t end) {
    _state._purchases._autoPlayTicket = end;
}

int64_t UserManager::GetAutoBoxTicket() {
    return _state._purchases._autoPlayTicket;
}

int64_t UserManager::RemainAutoBoxTicket() {
    return GetAutoBoxTicket() - rules::Now();
}

void UserManager::AddHeroBoxTicket(int64_t time) {
    Extend(_state._purchases._heroTicket, time);
}

void UserManager::SetHeroBoxTicket(int64_t end) {
    _state._purchases._heroTicket = end;
}

int64_t UserManager::GetHeroBoxTicket() {
    return _state._purchases._heroTicket;
}

int64_t UserManager::RemainHeroBoxTicket() {
    return GetHeroBoxTicket() - rules::Now();
}

void UserManager::AddFastTicket(int64_t time) {
    Extend(_state._purchases._fastTicket, time);
}

void UserManager::SetFastTicket(int64_t end) {
    _state._purchases._fastTicket = end;
}

int64_t UserManager::GetFastTicket() {
    return _state._purchases._fastTicket;
}

int64_t UserManager::RemainFastTicket() {
    return GetFastTicket() - rules::Now();
}

// Takes a duration despite being a setter: it goes through Extend and adds to the time that is
// left.
void UserManager::SetAdRewardTime(int64_t time) {
    Extend(_state._purchases._adRewardTime, time);
}

int64_t UserManager::GetAdRewardTime() {
    return _state._purchases._adRewardTime;
}

int64_t UserManager::RemainADRewardTime() {
    return GetAdRewardTime() - rules::Now();
}

void UserManager::SetAdRewardUnlimited(bool value) {
    _state._purchases._adRewardUnlimited = value;
}

bool UserManager::GetAdRewardUnlimited() {
    return _state._purchases._adRewardUnlimited;
}

// The unlimited pass holds whatever the end time says. A timed pass is over at the very second it
// ends.
bool UserManager::HasAdPass() {
    return GetAdRewardUnlimited() || RemainADRewardTime() > 0;
}

void UserManager::SetStarterPack(int index, bool bought) {
    if (rules::IsIndex(_state._purchases._starterPack, index)) _state._purchases._starterPack[index] = bought;
}

// The range check has to stand first, so that a bad index gives false before the array is read.
bool UserManager::GetStarterPack(int index) {
    return rules::IsIndex(_state._purchases._starterPack, index) && _state._purchases._starterPack[index];
}

void UserManager::SetTimePack(int index, bool bought) {
    if (rules::IsIndex(_state._purchases._timePack, index)) _state._purchases._timePack[index] = bought;
}

bool UserManager::GetTimePack(int index) {
    return rules::IsIndex(_state._purchases._timePack, index) && _state._purchases._timePack[index];
}

void UserManager::SetTimePackTime(int64_t end) {
    _state._purchases._timePackTime = end;
}

int64_t UserManager::GetTimePackTime() {
    return _state._purchases._timePackTime;
}

// A legend offer counts for as long as it is in the list.
bool UserManager::IsShopTime() {
    return IsTimePackOnSale(_state._purchases) || !GetLegendOffer().empty();
}

// Time packs take precedence over offers: with 500 seconds left on the packs and 2000 on an offer,
// the result is 500. Without packs, the offer that runs longest decides, and the result does not
// drop below zero.
int64_t UserManager::GetShopTime() {
    const int64_t now = rules::Now();
    if (IsTimePackOnSale(_state._purchases)) return GetTimePackTime() - now;

    int64_t longest = 0;
    for (const LegendOffer& offer : GetLegendOffer()) longest = std::max(longest, offer._time - now);
    return longest;
}

// Skips a product that is already listed, so repeating the call for one purchase changes nothing.
void UserManager::AddShopGemPurchased(const std::string& productID) {
    if (productID.empty() || IsShopGemPurchased(productID)) return;
    _state._purchases._shopGemPurchasedList.push_back(productID);
}

bool UserManager::IsShopGemPurchased(std::string_view productID) {
    return std::ranges::count(_state._purchases._shopGemPurchasedList, productID) > 0;
}

void UserManager::AddLegendOffer(std::string id) {
    // A full list drops the new offer silently and leaves the running ones as they are.
    if (GetLegendOffer().size() >= MAX_LEGEND_OFFERS) return;
    _state._purchases._legendOffer.push_back({std::move(id), rules::Now() + LEGEND_OFFER_TIME});
}

// Matches both id and end time. Erasing shifts the later entries, so a reference taken from
// GetLegendOffer must not be used afterwards.
void UserManager::RemoveLegendOffer(const LegendOffer& offer) {
    rules::RemoveFirst(_state._purchases._legendOffer, offer);
}

const std::vector<LegendOffer>& UserManager::GetLegendOffer() {
    return _state._purchases._legendOffer;
}

void UserManager::AddMail(std::string title, REWARD_LIST reward, int value) {
    _state._mailData.push_back({std::move(title), reward, value});
    // Called after the mail is stored, so a listener that reads GetMail finds it there.
    StateHooks::Get().OnMailArrived();
}

// Removes one mail even if several are equal, and returns false when it was no longer there.
bool UserManager::RemoveMail(const MailData& mail) {
    return rules::RemoveFirst(_state._mailData, mail);
}

const std::vector<MailData>& UserManager::GetMail() {
    return _state._mailData;
}
