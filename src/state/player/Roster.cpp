/*
 * Keeps the hero collection, the two teams and the scouted heroes that still wait to be handed
 * over. The collection has one entry per kind, with its copies counted by star; AddUserHero
 * creates the entry with the first copy, and removal lowers only the count. Scouted heroes queue
 * up in AddScoutHero until CallScoutHero sends each to the field or to the collection. StateHooks
 * carries the effects to the field and the screens.
 */
#include <algorithm>
#include <functional>
#include <numeric>
#include <utility>

#include "state/StateHooks.h"
#include "state/player/PlayerState.h"
#include "state/player/Rules.h"

// The copy counts are sized by TOP_STAR, so a higher limit in the data tables would leave stars
// without a slot. The build stops here instead.
static_assert(UserHeroData::TOP_STAR == DataManager::MAX_STAR);
static_assert(UserManager::MAX_HERO_LEVEL == HeroData::MAX_NORMAL_LEVEL);

namespace {

constexpr int FIRST_BUFFING_STAR = 4;

// Guards the index into _count: slot 0 is unused and 7 is the last slot.
bool IsStar(int star) {
    return star >= 1 && star <= UserHeroData::TOP_STAR;
}

// A special hero needs a free special slot, and never stands beside its own kind.
bool HasRoomOnField(const HeroData& special) {
    int specials = 0;
    for (const FieldHero& hero : StateHooks::Get().GetFieldHeroes()) {
        if (hero._id == special._id) return false;
        if (DataManager::GetHeroData(hero._id)->IsSpecial()) ++specials;
    }
    return specials < UserManager::GetMaxSpecialSlot();
}

}  // namespace

int UserHeroData::GetTotalCount() const {
    // Sums in 64 bits, since several large counts together can exceed an int.
    return Saturate(std::accumulate(_count.begin(), _count.end(), int64_t{0}));
}

void UserManager::AddUserHero(const HeroData* data, int star) {
    if (!data || !IsStar(star)) return;

    UserHeroData* hero = GetUserHero(data->_id);
    // True only for the first copy of a kind. The entry outlives its copies, so getting a kind
    // back after losing them all raises no new mark and no second offer.
    if (!hero) {
        hero = &_state._roster._heroData.emplace_back();
        hero->_id = data->_id;
        hero->_new = data->IsSpecial();
        if (data->IsSpecial()) StateHooks::Get().OnNewSpecialHero();
        if (data->_level == HeroData::LEGEND_LEVEL) AddLegendOffer(data->_id);
    }
    rules::Increase(hero->_count[star], 1);
    // Copies below this star leave the buffs as they are, so they send no notice.
    if (star >= FIRST_BUFFING_STAR) StateHooks::Get().OnBuffsChanged();
}

void UserManager::RemoveUserHero(std::string_view id, int star, int value) {
    UserHeroData* hero = GetUserHero(id);
    if (!hero || !IsStar(star)) return;
    // Taking 5 from 3 copies leaves 0. The entry stays, and with it the upgrades paid for the
    // kind.
    hero->_count[star] = std::max(Saturate(int64_t{hero->_count[star]} - value), 0);
}

// Returns null for a kind that was never owned. The pointer stays good while heroes are added,
// because a deque does not move its elements when it grows at the end.
UserHeroData* UserManager::GetUserHero(std::string_view id) {
    std::deque<UserHeroData>& heroes = GetUserHero();
    const auto found = std::ranges::find(heroes, id, &UserHeroData::_id);
    return found == heroes.end() ? nullptr : &*found;
}

std::deque<UserHeroData>& UserManager::GetUserHero() {
    return _state._roster._heroData;
}

// Counts kinds at this level, including those whose copies are all gone. Ids that the tables do
// not know are left out.
int UserManager::GetHeroCount(int lv) {
    return static_cast<int>(std::ranges::count_if(GetUserHero(), [lv](const UserHeroData& hero) {
        const HeroData* data = DataManager::GetHeroData(hero._id);
        return data && data->_level == lv;
    }));
}

const std::vector<SelectHeroData>& UserManager::GetTeam() {
    return _state._roster._team;
}

void UserManager::ClearTeam() {
    _state._roster._team.clear();
}

void UserManager::AddTeam(SelectHeroData member) {
    if (member._data) _state._roster._team.push_back(member);
}

const std::vector<SelectHeroData>& UserManager::GetBossTeam() {
    return _state._roster._bossTeam;
}

void UserManager::ClearBossTeam() {
    _state._roster._bossTeam.clear();
}

void UserManager::AddBossTeam(SelectHeroData member) {
    if (member._data) _state._roster._bossTeam.push_back(member);
}

// The member must match in hero, star and count, and only the first match goes.
void UserManager::RemoveBossTeam(SelectHeroData member) {
    rules::RemoveFirst(_state._roster._bossTeam, member);
}

void UserManager::AddScoutHero(const HeroData* data) {
    // Keeps null out of the queue, which CallScoutHero relies on when it reads each entry
    // unchecked.
    if (!data) return;
    _state._roster._scoutHero.push_back(data);
    Save();
    CheckSystemAchievement();
}

int UserManager::GetScountHeroCount() {
    return static_cast<int>(_state._roster._scoutHero.size());
}

int UserManager::GetWaitingNormalCount() {
    return static_cast<int>(
        std::ranges::count_if(_state._roster._scoutHero, std::not_fn(&HeroData::IsSpecial)));
}

bool UserManager::CallScoutExist() {
    return !_state._roster._scoutHero.empty();
}

void UserManager::CallScoutHero() {
    // Heroes dropped on any other field would be lost with it, so they wait for the player's own.
    if (!StateHooks::Get().IsPlayFieldStanding()) return;

    // The queue is emptied before the first hero is handed over, so a hook that calls back into it
    // can neither deliver a hero twice nor disturb the loop.
    for (const HeroData* data : std::exchange(_state._roster._scoutHero, {})) {
        if (!data->IsSpecial()) {
            // Normal heroes need no free special slot. For special ones the field is asked again
            // each time, as an earlier drop may have taken the last slot.
            StateHooks::Get().DropNewHero(data->_id);
        } else if (HasRoomOnField(*data)) {
            StateHooks::Get().DropNewHero(data->_id);
            AddTeam({data, data->_star});
        } else {
            // Without room on the field, the special hero goes to the collection instead of being
            // lost.
            AddUserHero(data, data->_star);
        }
    }
    Save();
}
