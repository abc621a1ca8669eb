/*
 * Turns the hero collection, boss team, battlefield and scout list into section text and back.
 * LayoutCollection and LayoutField accept a writer or a reader, so one list of keys serves saving
 * and loading. The loaders return false before changing anything when the text is not a JSON
 * object. Otherwise they decode into local records first, and correct or drop what does not fit
 * the hero tables before passing it on.
 */
#include <algorithm>
#include <span>

#include "state/StateHooks.h"
#include "state/player/PlayerState.h"
#include "state/player/Rules.h"
#include "state/save/Section.h"

namespace {

// No hero can be dragged this far from the middle of the field.
constexpr float FIELD_REACH = 1000;

constexpr std::pair<const char*, UPGRADE_TYPE> REINFORCEMENT_KEYS[] = {
    {"power_list", UPGRADE_TYPE::POWER},
    {"def_list", UPGRADE_TYPE::DEFENCE},
    {"hp_list", UPGRADE_TYPE::HP},
    {"critical_list", UPGRADE_TYPE::CRITICAL},
    {"cdmg_list", UPGRADE_TYPE::CRITICAL_DAMAGE},
    {"admg_list", UPGRADE_TYPE::ATTRIBUTE_DAMAGE},
    {"indf_list", UPGRADE_TYPE::IGNORE_DEFENCE},
};

// ReadTeam's halfway form. SelectHeroData points into the hero tables, and a pointer cannot be
// decoded from text, so id and star are gathered here until the id is looked up.
struct StoredMember {
    std::string _id;
    int _star = 0;
};

// A normal hero has its kind's star for good; a special one evolves from it.
int SoundStar(const HeroData& kind, int star) {
    // A star out of range falls back to the kind's own and is not clamped. For a normal kind of
    // star 3 the range is 3 to 3, so a stored 5 becomes 3.
    KeepWithin(star, kind._star, kind.IsSpecial() ? DataManager::MAX_STAR : kind._star, kind._star);
    return star;
}

void WriteTeam(SectionWriter& section, const char* idKey, const char* starKey,
               const std::vector<SelectHeroData>& team) {
    // The id is read through _data, so no member of the team may have a null one.
    section.Rows(idKey, team, [](const SelectHeroData& member) { return member._data->_id; });
    section.Column(starKey, team, &SelectHeroData::_star);
}

std::vector<SelectHeroData> ReadTeam(const SectionReader& section, const char* idKey, const char* starKey) {
    std::vector<StoredMember> stored;
    section.Rows(idKey, stored, &StoredMember::_id);
    section.Column(starKey, stored, &StoredMember::_star);

    std::vector<SelectHeroData> team;
    for (const StoredMember& member : stored) {
        const HeroData* kind = DataManager::GetHeroData(member._id);
        // Unknown ids are dropped only after both arrays are read, so that each star stays with
        // its id: if the second of three ids is unknown, the third still gets the third star.
        if (kind) team.push_back({kind, SoundStar(*kind, member._star)});
    }
    return team;
}

void LayoutCollection(auto& section, std::deque<UserHeroData>& heroes) {
    // Rows must come first: when reading, it sizes the deque, and the columns only fill records
    // that exist.
    section.Rows("user_list", heroes, &UserHeroData::_id);
    // Element 0 of _count is not stored, so the first number of each inner array belongs to
    // _count[1]. The span is a view, so the reader fills the hero's own array through it.
    section.Column("count_list", heroes,
                   [](UserHeroData& hero) { return std::span(hero._count).subspan(1); });
    section.Column("battle_list", heroes, &UserHeroData::_battle);
    section.Column("lock_list", heroes, &UserHeroData::_lock);
    // The writer puts an empty array under each of these keys. The reader decodes into zero
    // elements, so it ignores whatever is stored there.
    for (const char* alwaysEmpty : {"child_list", "child1_list", "child2_list"}) {
        std::array<int, 0> nothing;
        section.Field(alwaysEmpty, nothing);
    }
    // The reader decodes through the returned reference. Without "-> int&" it would fill a
    // temporary and leave the hero unchanged.
    section.Column("level_list", heroes, [](UserHeroData& hero) -> int& { return hero._upgrade._level; });
    section.Column("team_list", heroes, [](UserHeroData& hero) -> int& { return hero._upgrade._teamLevel; });
    for (const auto& [key, stat] : REINFORCEMENT_KEYS) {
        section.Column(key, heroes,
                       [stat = stat](UserHeroData& hero) -> int& { return hero._upgrade._upgradeDic[stat]; });
    }
    section.Column("new_list", heroes, &UserHeroData::_new);
}

void LayoutField(auto& section, std::vector<FieldHero>& heroes) {
    section.Rows("hero_list", heroes, &FieldHero::_id);
    section.Column("hero_x", heroes, [](FieldHero& hero) -> float& { return hero._position.x; });
    section.Column("hero_z", heroes, [](FieldHero& hero) -> float& { return hero._position.z; });
    section.Column("star", heroes, &FieldHero::_star);
}

void Mend(UserHeroData& hero) {
    for (int& copies : hero._count) KeepAtLeast(copies, 0);
    // A missing level reads as 0 and becomes 1 here, while the team and reinforcement levels may
    // stay 0.
    KeepLevel(hero._upgrade._level, 1);
    KeepLevel(hero._upgrade._teamLevel, 0);
    for (int& level : hero._upgrade._upgradeDic) KeepLevel(level, 0);
}

}  // namespace

std::string UserManager::SaveHero() {
    SectionWriter section;
    LayoutCollection(section, GetUserHero());
    // Without a boss team both keys are left out. LoadHero then reads two empty lists and ends
    // with an empty team.
    if (!GetBossTeam().empty()) WriteTeam(section, "boss_list", "boss_star_list", GetBossTeam());
    return section.Text();
}

bool UserManager::LoadHero(std::string_view text) {
    const SectionReader section(text);
    if (!section) return false;

    std::deque<UserHeroData> stored;
    LayoutCollection(section, stored);
    GetUserHero().clear();
    for (UserHeroData& hero : stored) {
        if (!DataManager::GetHeroData(hero._id)) continue;
        Mend(hero);
        // An id that is stored twice stays one entry: the later record overwrites the earlier one
        // in its place.
        UserHeroData* earlier = GetUserHero(hero._id);
        (earlier ? *earlier : GetUserHero().emplace_back()) = std::move(hero);
    }

    ClearBossTeam();
    for (const SelectHeroData& member : ReadTeam(section, "boss_list", "boss_star_list")) {
        // Members are compared by table pointer, so the same hero with another star is a duplicate
        // too, and the first one stored wins.
        if (std::ranges::count(GetBossTeam(), member._data, &SelectHeroData::_data) == 0) AddBossTeam(member);
    }
    return true;
}

std::string UserManager::SavePlayHero() {
    std::vector<FieldHero> heroes = StateHooks::Get().GetFieldHeroes();
    SectionWriter section;
    LayoutField(section, heroes);
    WriteTeam(section, "shero_list", "sstar", GetTeam());
    return section.Text();
}

bool UserManager::LoadPlayHero(std::string_view text) {
    const SectionReader section(text);
    if (!section) return false;

    std::vector<FieldHero> heroes;
    LayoutField(section, heroes);
    for (FieldHero& hero : heroes) {
        const HeroData* kind = DataManager::GetHeroData(hero._id);
        if (!kind) continue;
        hero._star = SoundStar(*kind, hero._star);
        // A coordinate out of reach becomes 0, not the nearest edge: x 1500 and z 20 are restored
        // as x 0 and z 20.
        KeepWithin(hero._position.x, -FIELD_REACH, FIELD_REACH, 0);
        KeepWithin(hero._position.z, -FIELD_REACH, FIELD_REACH, 0);
        StateHooks::Get().RestoreHero(hero);
    }
    _state._roster._team = ReadTeam(section, "shero_list", "sstar");
    return true;
}

void UserManager::InitScout() {
    _state._roster._scoutHero.clear();
}

std::string UserManager::SaveScout() {
    SectionWriter section;
    // The list holds pointers into the hero tables, and std::invoke follows them to reach _id.
    section.Rows("scout_hero", _state._roster._scoutHero, &HeroData::_id);
    return section.Text();
}

bool UserManager::LoadScout(std::string_view text) {
    const SectionReader section(text);
    if (!section) return false;

    std::vector<std::string> ids;
    section.Rows("scout_hero", ids, std::identity());
    InitScout();
    for (const std::string& id : ids) {
        if (const HeroData* kind = DataManager::GetHeroData(id)) _state._roster._scoutHero.push_back(kind);
    }
    return true;
}
