/*
 * Works out what it costs to raise a hero, and applies the result to the player's stored data.
 * Prices and open slots are derived at each call from the stored levels and copy counts, so there
 * is no cached value to keep in step. Purchases of levels and slots follow one order: pay, write
 * the new level, then have the heroes on the field retake their stats. Evolve works on copies
 * instead of levels, and also rewrites the team.
 */
#include "screens/main/heroes/HeroGrowth.h"

#include <algorithm>

#include "battle/ObjectManager.h"
#include "battle/PlayManager.h"
#include "battle/stage/PlayScene.h"
#include "battle/units/Hero.h"
#include "core/data/DataManager.h"
#include "core/resources/ResourceManager.h"
#include "screens/common/Payment.h"
#include "screens/main/hud/MainUI.h"
#include "screens/main/team/TeamChangeUI.h"
#include "state/UserManager.h"

namespace {

// By the best star owned, from the first to the last.
constexpr std::array<int, HeroGrowth::STAR_COUNT> OPEN_SLOTS{2, 4, 5, 6};

// Dereferences without a check, so the kind must have an entry in the collection. Copies and Level
// look up the pointer themselves and accept a kind without one.
UserHeroData& Owned(const HeroData& hero) {
    return *UserManager::GetUserHero(hero._id);
}

// Returns a reference so that Reinforce can write through it. The team slot's level lies outside
// the dictionary, which is why StoneRefund does not count it and Reset can carry it over by
// itself.
int& StoredSlotLevel(const HeroData& hero, int slot) {
    HeroUpgradeData& upgrade = Owned(hero)._upgrade;
    return slot == HeroGrowth::TEAM_SLOT ? upgrade._teamLevel
                                         : upgrade._upgradeDic[hero._reinforcement.at(slot)];
}

// The price rises in a straight line from the level already reached. With a `_cost` of 10 and a
// `_costAdd` of 2.5, the first purchase, at level 0, costs 10 and the one at level 4 costs 20.
int StonePrice(UPGRADE_TYPE stat, int level) {
    const UpgradeData& upgrade = *DataManager::GetUpgradeData(stat);
    return SaturatingAdd(upgrade._cost, Saturate(upgrade._costAdd * static_cast<float>(level)));
}

void RetakeStats(const std::vector<Hero*>& heroes) {
    for (Hero* hero : heroes) hero->SetStatValue();
}

// Buffs reach the normal heroes as well.
void RetakeBuffs() {
    // The buffs go first; stats retaken before them would still rest on the old ones.
    PlayManager::SetBuffValue();
    RetakeStats(ObjectManager::GetHeroList());
}

// The main screen brings the hero back, at its new star, once the popups have closed. Until then the hero
// is off the field, so it is the team that says whom an evolution promotes: a second one in a row as well.
void PromoteOnField(const HeroData& kind, int newStar) {
    // Members match by the address of their data row, and only below the new star, so one that is
    // already as high keeps its star.
    const auto lesser = [&](const SelectHeroData& member) {
        return member._data == &kind && member._star < newStar;
    };
    if (std::ranges::none_of(UserManager::GetTeam(), lesser)) return;
    const std::vector<Hero*>& field = ObjectManager::GetSpecialHeroList();
    const auto standing = std::ranges::find(field, &kind, &Hero::GetData);
    if (standing != field.end()) ResourceManager::Release(&(*standing)->Owner());

    const auto promote = [&](std::vector<SelectHeroData>& team) {
        for (SelectHeroData& member : team) {
            if (lesser(member)) member._star = newStar;
        }
    };
    // Works on a copy, since the stored team is cleared before the members go back one by one in
    // their old order.
    std::vector<SelectHeroData> team = UserManager::GetTeam();
    promote(team);
    UserManager::ClearTeam();
    for (const SelectHeroData& member : team) UserManager::AddTeam(member);
    if (MainUI* mainUI = PlayScene::GetMainUI()) mainUI->SetChangeTeam(true);

    // An open editor has its own list, and confirming that would undo the promotion.
    auto* editor = PopupManager::FindOpen<TeamChangeUI>();
    if (editor && editor->GetTeamChangeType() == TEAM_CHANGE_TYPE::NORMAL) promote(editor->Team());
}

}  // namespace

// A kind without an entry has zero copies, so this can be asked of a hero that was never owned.
int HeroGrowth::Copies(const HeroData& hero, int star) {
    const UserHeroData* owned = UserManager::GetUserHero(hero._id);
    return owned ? owned->_count.at(star) : 0;
}

std::vector<SortHeroData> HeroGrowth::ListSpecialCopies() {
    std::vector<SortHeroData> entries;
    for (const UserHeroData& owned : UserManager::GetUserHero()) {
        const HeroData* data = DataManager::GetHeroData(owned._id);
        if (!data->IsSpecial()) continue;
        // A kind with copies at stars 4 and 6 gives two entries. Both carry the same level,
        // because upgrades are stored by kind and not by star.
        for (int star = data->_star; star <= LAST_STAR; ++star) {
            const int copies = owned._count[star];
            if (copies > 0) entries.push_back({data, star, copies, owned._upgrade._level});
        }
    }
    return entries;
}

// Walks down from the top. With a first star of 4 and copies only at 5, it passes 7 and 6 and
// returns 5. With no copies at all it stops at the first star.
int HeroGrowth::BestStar(const HeroData& hero) {
    int star = LAST_STAR;
    while (star > hero._star && Copies(hero, star) <= 0) --star;
    return star;
}

// Each part is capped to an int and the sum is made in 64 bits, so three parts at their limit
// still add up without overflow.
int64_t HeroGrowth::StatSum(const HeroData& hero, int star) {
    return int64_t{Saturate(PlayManager::HeroDPS(&hero, star))} + Saturate(PlayManager::HeroHp(&hero, star)) +
           Saturate(PlayManager::HeroDefence(&hero, star));
}

int HeroGrowth::Level(const HeroData& hero) {
    const UserHeroData* owned = UserManager::GetUserHero(hero._id);
    return owned ? owned->_upgrade._level : 1;
}

// A failed payment returns before anything is written. The price has to be taken before the level
// rises, since it depends on the level.
bool HeroGrowth::BuyLevel(const HeroData& hero) {
    if (!PayOrTell(MONEY_TYPE::COIN, PlayManager::LevelCoin(&hero))) return false;
    Owned(hero)._upgrade._level = SaturatingAdd(Level(hero), 1);
    RetakeStats(hero.IsSpecial() ? ObjectManager::GetSpecialHeroList() : ObjectManager::GetNormalHeroList());
    return true;
}

// Belongs after BuyLevel, because it reads the new level. The count goes up each time, but the
// record only climbs: with a record of 30, raising another hero to 12 leaves it at 30.
void HeroGrowth::CountLevelUp(const HeroData& hero) {
    UserManager::AddAchievementValue(ACHIEVEMENT::SPECIAL_LEVELUP, 1);
    if (UserManager::GetAchievementValue(ACHIEVEMENT::SPECIAL_LEVEL) < Level(hero)) {
        UserManager::SetAchievementValue(ACHIEVEMENT::SPECIAL_LEVEL, Level(hero));
    }
}

// Best star 6 gives index 2 and so five slots, 0 to 4; the team slot, 5, opens at star 7. A star
// below FIRST_STAR is held at index 0, which gives two slots.
int HeroGrowth::OpenSlots(const HeroData& hero) {
    return OPEN_SLOTS.at(std::max(BestStar(hero) - FIRST_STAR, 0));
}

int HeroGrowth::SlotLevel(const HeroData& hero, int slot) {
    return StoredSlotLevel(hero, slot);
}

int HeroGrowth::SlotPrice(const HeroData& hero, int slot) {
    return StonePrice(hero._reinforcement.at(slot), SlotLevel(hero, slot));
}

bool HeroGrowth::CanReinforce(const HeroData& hero) {
    for (int slot = 0; slot < OpenSlots(hero); ++slot) {
        if (SlotPrice(hero, slot) <= UserManager::GetStone(hero._attribute)) return true;
    }
    return false;
}

bool HeroGrowth::Reinforce(const HeroData& hero, int slot) {
    if (!UserManager::UseStone(hero._attribute, SlotPrice(hero, slot))) {
        PopupManager::OKPopup("stone_empty");
        return false;
    }
    StoredSlotLevel(hero, slot) = SaturatingAdd(SlotLevel(hero, slot), 1);
    // The team slot works through the buffs, so those must be rebuilt and the heroes they reach
    // retake their stats. A kind's own slot needs only the special heroes' stats.
    if (slot == TEAM_SLOT) {
        RetakeBuffs();
    } else {
        RetakeStats(ObjectManager::GetSpecialHeroList());
    }
    return true;
}

// Adds up the price at each level below the current one: level 4 gives back the coins for 3, 2 and
// 1, and level 1 gives nothing.
int HeroGrowth::CoinRefund(const HeroData& hero) {
    int coins = 0;
    for (int level = Level(hero) - 1; level >= 1; --level) {
        coins = SaturatingAdd(coins, PlayManager::LevelCoin(&hero, level));
    }
    return coins;
}

// Goes by stat and not by slot, so a level that two slots share is refunded once. A stat at level
// 3 returns the prices at levels 0, 1 and 2.
int HeroGrowth::StoneRefund(const HeroData& hero) {
    int stones = 0;
    for (const UPGRADE_TYPE stat : EnumValues<UPGRADE_TYPE>()) {
        const int bought = Owned(hero)._upgrade._upgradeDic[stat];
        for (int level = 0; level < bought; ++level) stones = SaturatingAdd(stones, StonePrice(stat, level));
    }
    return stones;
}

void HeroGrowth::Reset(const HeroData& hero) {
    HeroUpgradeData& upgrade = Owned(hero)._upgrade;
    // Every field not named here returns to its default, so both refunds must be worked out before
    // this call.
    upgrade = {._teamLevel = upgrade._teamLevel};
}

int HeroGrowth::CopiesToEvolve(int star) {
    return star == FIRST_STAR ? 2 : 3;
}

// The star picks the row and the grade picks the column. A result of 0 can also mean that there is
// no such row, or that the grade is not one of these three.
int HeroGrowth::EvolutionPrice(const HeroData& hero, int star) {
    const EtcData* prices = DataManager::GetEtcData("evolution_soul_" + std::to_string(star));
    if (!prices) return 0;
    switch (hero._level) {
        case HeroData::RARE_LEVEL: return Saturate(prices->_min);
        case HeroData::HERO_LEVEL: return Saturate(prices->_value);
        case HeroData::LEGEND_LEVEL: return Saturate(prices->_max);
        default: return 0;
    }
}

bool HeroGrowth::HasCopiesToEvolve(const HeroData& hero) {
    if (!hero.IsSpecial()) return false;
    for (int star = hero._star; star <= LAST_STAR; ++star) {
        if (Copies(hero, star) >= CopiesToEvolve(star)) return true;
    }
    return false;
}

// From star 4 it takes two copies and adds one at star 5; from star 5 it takes three and adds one
// at star 6.
void HeroGrowth::Evolve(const HeroData& hero, int star) {
    UserManager::RemoveUserHero(hero._id, star, CopiesToEvolve(star));
    Owned(hero)._count.at(star + 1) = SaturatingAdd(Copies(hero, star + 1), 1);
    PromoteOnField(hero, star + 1);
    // Follows the change of copies and team, so that buffs and stats are taken from the new state.
    RetakeBuffs();
}

// 15, 20 or 25 for each star that the player sees.
int HeroGrowth::SoulValue(const HeroData& hero, int star) {
    // A grade of 12 at star 5 gives (60 - 40) * 2 = 40. A grade of 8 or less would come to zero or
    // below, so the formula suits special kinds only.
    return (hero._level * 5 - 40) * SpecialStars(star);
}
