/*
 * Resets, saves and loads the forge, energy drinks, barriers, shop purchases and mail held in
 * _state. Each section has a Layout overload with its keys, which Write and Read pick by the type
 * of the data. A loader lets Read decode first, gives up with the state untouched if the text is
 * not a JSON object, and then corrects or drops bad values. A key missing from a readable section
 * still overwrites its field with 0, false or empty, so the Init values survive only where the
 * whole section is unreadable.
 */
#include <algorithm>
#include <cmath>

#include "state/player/PlayerState.h"
#include "state/player/Rules.h"
#include "state/save/Section.h"

namespace {

constexpr int64_t TIME_PACK_SALE = 7 * rules::DAY;

// Each drink is stored as the pair [count, level].
using StoredDrinks =
    PerElement<EnumArray<UPGRADE_TYPE, std::array<std::array<int, 2>, UserManager::MAX_DRINK_STAR>>>;

// Walks the live drinks and their stored form in step, so that both directions share the indexing.
// The callback decides which way to copy: SaveEnergyDrink assigns to its second argument,
// LoadEnergyDrink to its first.
void ForEachDrink(PerElement<EnergyDrinkData>& drinks, StoredDrinks& stored, auto visit) {
    for (ATTRIBUTE_TYPE element : EnumValues<ATTRIBUTE_TYPE>()) {
        for (UPGRADE_TYPE stat : EnumValues<UPGRADE_TYPE>()) {
            for (int i = 0; i < UserManager::MAX_DRINK_STAR; ++i) {
                visit(drinks[element][stat][i], stored[element][stat][i]);
            }
        }
    }
}

// Only the levels are stored. LoadForge calls ResetForgeVar once they are read and within range.
void Layout(auto& section, Forge& forge) {
    section.Field("flask_list", forge._flaskLevel);
    section.Field("gem_list", forge._gemLevel);
}

void Layout(auto& section, StoredDrinks& drinks) {
    section.Field("energy_drink", drinks);
}

// The current barrier travels beside the struct as a string, because the save holds its name,
// while Field would store the enum as a number.
void Layout(auto& section, Barriers& barriers, std::string& current) {
    section.Field("current", current);
    section.Field("lv", barriers._barrierLV);
    section.Field("open1", barriers._addOnOpen[0]);
    section.Field("open2", barriers._addOnOpen[1]);
    section.Field("lv1", barriers._addOnLv[0]);
    section.Field("lv2", barriers._addOnLv[1]);
}

void Layout(auto& section, Purchases& purchases) {
    section.Field("gemBox", purchases._gemBoxTicket);
    section.Field("bigBox", purchases._gemBigBoxTicket);
    section.Field("auto_ticket", purchases._autoPlayTicket);
    section.Field("hero", purchases._heroTicket);
    section.Field("fast_ticket", purchases._fastTicket);
    section.Field("time", purchases._timePackTime);
    section.Field("starter", purchases._starterPack);
    section.Field("timeAtt", purchases._timePack);
    // Rows sizes the offer list, so it must come before the times. With three ids and two times,
    // the third offer gets time 0.
    section.Rows("offID", purchases._legendOffer, &LegendOffer::_id);
    section.Column("offTime", purchases._legendOffer, &LegendOffer::_time);
    section.Field("ad_reward_time", purchases._adRewardTime);
    section.Field("ad_unlimited", purchases._adRewardUnlimited);
    section.Rows("purchased_gem", purchases._shopGemPurchasedList, std::identity());
}

void Layout(auto& section, std::vector<MailData>& mails) {
    section.Rows("title", mails, &MailData::_title);
    section.Column("reward", mails, &MailData::_reward);
    section.Column("value", mails, &MailData::_value);
}

std::string Write(auto&... data) {
    SectionWriter section;
    Layout(section, data...);
    return section.Text();
}

// False means that Layout never ran and the data is as it was, so callers can return without
// undoing anything.
bool Read(std::string_view text, auto&... data) {
    const SectionReader section(text);
    if (section) Layout(section, data...);
    return static_cast<bool>(section);
}

// A hero reward needs a _value that finds a normal hero. For other rewards the type must be a
// named member, which the reader does not check when it casts the number, and the amount may be 0
// but not negative.
bool CannotBeClaimed(const MailData& mail) {
    if (mail._reward == REWARD_LIST::HERO) return !DataManager::GetNormalHeroData(mail._value);
    return EnumName(mail._reward).empty() || mail._value < 0;
}

}  // namespace

void UserManager::InitForge() {
    Forge& forge = _state._forge = {};
    ResetForgeVar();
    // Truncated after ResetForgeVar, so that it applies to the values which that call leaves: 7.8
    // would become 7.
    forge._autoRefill = std::trunc(forge._autoRefill);
    forge._autoMerge = std::trunc(forge._autoMerge);
}

std::string UserManager::SaveForge() {
    return Write(_state._forge);
}

bool UserManager::LoadForge(std::string_view text) {
    if (!Read(text, _state._forge)) return false;

    // Beyond its maximum a level would take a cooldown to zero, or open more slots than there are.
    for (MONEY_TYPE money : {MONEY_TYPE::FLASK, MONEY_TYPE::GEM}) {
        for (FORGE_TYPE type : EnumValues<FORGE_TYPE>()) {
            int& level = (*_state._forge.Track(money))[type];
            // With a maximum of 50, a stored 80 becomes 50 and -3 becomes 0. Taking the lower
            // bound last gives 0 even if a maximum were negative, a case that std::clamp does not
            // allow.
            level = std::max(std::min(level, rules::ForgeTrack(type, money)._maxLevel), 0);
        }
    }
    // Must follow the loop, or it would run on levels that are still unchecked.
    ResetForgeVar();
    return true;
}

void UserManager::InitEnergyDrink() {
    _state._energyDrinkData = {};
}

std::string UserManager::SaveEnergyDrink() {
    StoredDrinks stored{};
    ForEachDrink(_state._energyDrinkData, stored, [](const DrinkLevel& drink, std::array<int, 2>& pair) {
        pair = {drink._count, drink._level};
    });
    return Write(stored);
}

bool UserManager::LoadEnergyDrink(std::string_view text) {
    StoredDrinks stored{};
    if (!Read(text, stored)) return false;
    ForEachDrink(_state._energyDrinkData, stored, [](DrinkLevel& drink, const std::array<int, 2>& pair) {
        // The stored pair [-2, 5] gives count 0 and level 5. The level is bounded by the next
        // step.
        drink = {std::max(pair[0], 0), pair[1]};
        KeepLevel(drink._level, 0);
    });
    return true;
}

void UserManager::InitBarrier() {
    _state._barriers = {};
}

std::string UserManager::SaveBarrier() {
    std::string current = LowerEnumName(GetBarrierType());
    return Write(_state._barriers, current);
}

bool UserManager::LoadBarrier(std::string_view text) {
    Barriers& barriers = _state._barriers;
    std::string current;
    if (!Read(text, barriers, current)) return false;

    // Quotes within the stored name are removed first, so that a name wrapped in them can still be
    // parsed. One that does not parse selects the barricade.
    std::erase(current, '"');
    barriers._currentBarrier = ParseEnum<BARRIER_TYPE>(current).value_or(BARRIER_TYPE::BARRICADE);
    for (int& level : barriers._barrierLV) KeepLevel(level, 0);
    // The barricade is the fallback above, so unlike the others it cannot stay at level 0: a
    // stored or missing 0 becomes 1.
    KeepAtLeast(barriers._barrierLV[BARRIER_TYPE::BARRICADE], 1);
    for (int& level : barriers._addOnLv) KeepLevel(level, 0);
    return true;
}

void UserManager::InitShop() {
    // The clock is read once, so the tickets start at the same moment and the time pack ends
    // exactly seven days after it.
    const int64_t now = rules::Now();
    Purchases& purchases = _state._purchases = {};
    purchases._gemBoxTicket = purchases._gemBigBoxTicket = purchases._autoPlayTicket = now;
    purchases._heroTicket = purchases._fastTicket = purchases._adRewardTime = now;
    purchases._timePackTime = now + TIME_PACK_SALE;
}

std::string UserManager::SaveShop() {
    return Write(_state._purchases);
}

bool UserManager::LoadShop(std::string_view text) {
    Purchases& purchases = _state._purchases;
    if (!Read(text, purchases)) return false;
    // Id and time share one record, so dropping an offer with an unknown hero cannot shift the
    // other times.
    std::erase_if(purchases._legendOffer,
                  [](const LegendOffer& offer) { return !DataManager::GetHeroData(offer._id); });
    std::erase(purchases._shopGemPurchasedList, "");
    return true;
}

void UserManager::InitMail() {
    _state._mailData.clear();
}

std::string UserManager::SaveMail() {
    return Write(_state._mailData);
}

bool UserManager::LoadMail(std::string_view text) {
    if (!Read(text, _state._mailData)) return false;
    std::erase_if(_state._mailData, CannotBeClaimed);
    return true;
}
