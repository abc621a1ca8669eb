/*
 * Joins two heroes of equal level into one of a higher level or, from the highest normal level,
 * into a special one. MergeHero with two handles counts the golden parents and may ask the player
 * first; the overload that takes this count draws the result, removes the parents and brings in
 * what follows. The pair is checked again at each stage, since either hero may be gone by then.
 * Rewards, mission counts and the tutorial's record come after the parents have left.
 */
#include <algorithm>
#include <array>

#include "battle/BattleHooks.h"
#include "battle/ObjectManager.h"
#include "battle/field/Effects.h"
#include "battle/stage/PlayScene.h"
#include "battle/units/Hero.h"
#include "core/data/DataManager.h"
#include "core/popups/PopupManager.h"
#include "core/resources/ResourceManager.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "state/UserManager.h"

namespace {

// Compared with a squared distance: feet 0.9 apart give 0.81 and merge, feet exactly 1 apart do
// not.
constexpr float MERGE_SQR_REACH = 1;
// Only merges of heroes below this level can skip one.
constexpr int SKIP_BELOW_LEVEL = 5;

// By how many of the two level-10 heroes are golden.
constexpr std::array GRADES = {RARE_TYPE::RARE, RARE_TYPE::HERO, RARE_TYPE::LEGEND};

// By the level of the merged heroes, from 1.
constexpr std::array TUTORIAL_STEPS = {TUTORIAL_LIST::LEVEL_1_MERGE, TUTORIAL_LIST::LEVEL_2_MERGE,
                                       TUTORIAL_LIST::LEVEL_3_MERGE, TUTORIAL_LIST::LEVEL_4_MERGE,
                                       TUTORIAL_LIST::LEVEL_5_MERGE, TUTORIAL_LIST::LEVEL_6_MERGE,
                                       TUTORIAL_LIST::LEVEL_7_MERGE, TUTORIAL_LIST::LEVEL_8_MERGE,
                                       TUTORIAL_LIST::LEVEL_9_MERGE, TUTORIAL_LIST::LEVEL_10_MERGE};

// The player's finger, several passes of auto play and an open question can all have their eye on one hero.
bool CanMerge(const Handle<Hero>& first, const Handle<Hero>& second) {
    const Hero* a = first.GetShown();
    const Hero* b = second.GetShown();
    // Levels of 0 and below are refused, which also keeps the index level - 1 in CountMerge within
    // its table.
    return a && b && a != b && a->GetLevel() > 0 && a->GetLevel() == b->GetLevel() && !a->IsSpecial();
}

const HeroData* DrawResult(int level, int special) {
    if (level == HeroData::MAX_NORMAL_LEVEL) {
        return DataManager::GetRandomSpecialData(GRADES.at(static_cast<size_t>(special)));
    }
    // The upper bound is not rolled, so a merge plus of 5 wins on 0 to 4, five rolls in a hundred.
    // A level-4 pair then gives level 6 instead of 5.
    const bool skips = level < SKIP_BELOW_LEVEL && Random::Int(0, 100) < UserManager::GetMergePlus();
    return DataManager::GetNormalHeroData(level + (skips ? 2 : 1));
}

void Dismiss(Hero& hero) {
    // The id and star are read while the hero is still out of the pool, so this has to come before
    // the release.
    UserManager::RemoveUserHero(hero.GetHeroID(), hero.GetStar());
    ResourceManager::Release(&hero.Owner());
}

void PayWeaponParts(int special) {
    const EtcData* parts = DataManager::GetEtcData("weapon_parts");
    if (!parts) return;
    // No golden parent pays _value in ordinary parts, one pays _min in both kinds, and two pay
    // _max in special parts alone.
    const int amount = Saturate(special == 0 ? parts->_value : special == 1 ? parts->_min : parts->_max);
    if (special < 2) UserManager::AddMoney(MONEY_TYPE::WEAPON_PARTS, amount);
    if (special > 0) UserManager::AddMoney(MONEY_TYPE::SPECIAL_WEAPON_PARTS, amount);
}

void CountMerge(int level) {
    UserManager::CountDailyMission(DAILY_MISSION::MERGE);
    UserManager::AddAchievementValue(ACHIEVEMENT::MERGE, 1);
    if (!UserManager::TutorialComplete()) {
        // Merging two level-1 heroes counts the first entry, LEVEL_1_MERGE.
        BattleHooks::Get().CountTutorialStep(TUTORIAL_STEPS.at(static_cast<size_t>(level - 1)));
    }
}

}  // namespace

Hero* ObjectManager::GetMergeHero(const Hero& hero) {
    const auto partner = std::ranges::find_if(_normalHeroList, [&](const Hero* other) {
        return other != &hero && other->GetLevel() == hero.GetLevel() &&
               SqrDistance(other->Position(), hero.Position()) < MERGE_SQR_REACH;
    });
    // This is the first match in list order, not the closest one.
    return partner == _normalHeroList.end() ? nullptr : *partner;
}

void ObjectManager::MergeHero(Handle<Hero> a, Handle<Hero> b) {
    if (!CanMerge(a, b)) return;
    const int special = int{a->GetData()->IsNormalSpecial()} + int{b->GetData()->IsNormalSpecial()};
    // The handles are captured by value because the popup may answer long after this call has
    // returned, and by then either hero may have been merged or hidden.
    const auto merge = [a, b, special](bool confirmed) {
        if (!confirmed || !CanMerge(a, b)) return;
        PlayScene::StartMergeCamera();
        MergeHero(a, b, special);
    };
    // One golden parent is the case that asks; with none or with both the merge goes ahead at
    // once.
    if (special == 1) {
        PopupManager::OKCancelPopup("merge_special_one", merge);
    } else {
        merge(true);
    }
}

void ObjectManager::MergeHero(Handle<Hero> a, Handle<Hero> b, int special) {
    if (!CanMerge(a, b)) return;
    const HeroData& first = *a->GetData();
    const HeroData& second = *b->GetData();
    // Taken now because the first parent is back in its pool when the new hero and the effect need
    // the spot.
    const Vec3 place = a->Position();

    // Drawn before the parents go, so when no result is found both stay on the field and nothing
    // is paid or counted.
    const HeroData* result = DrawResult(first._level, special);
    if (!result) {
        Log::Error("No hero comes of merging {} and {}", first._id, second._id);
        return;
    }

    // Queueing a hero saves, and that save must not find the parents still on the field.
    Dismiss(*a.Get());
    Dismiss(*b.Get());

    if (result->IsSpecial()) {
        PayWeaponParts(special);
        UserManager::AddAchievementValue(ACHIEVEMENT::SPECIAL_MERGE, 1);
        BattleHooks::Get().ShowMergeCutScene(first._id, second._id, result->_id);
        UserManager::AddScoutHero(result);
    } else if (UserManager::GetUserHero(result->_id) || PopupManager::GetCount() > 0) {
        // The level is passed rather than the drawn kind, so at the highest normal level
        // CreateHero makes its own draw, in which a golden hero can come.
        CreateHero(result->_level, place);
    } else {
        // For a kind not yet owned, with no popup open, the hook takes over and this method places
        // no hero itself.
        BattleHooks::Get().ShowDiscoveredHero(result->_id);
    }
    Effects::Show("MergeEffect", place + Vec3::UP);
    CountMerge(first._level);

    if (!result->IsSpecial()) return;
    // Kept once, for the first special hero merged during the tutorial; its id decides which kind
    // LevelCoin gives free levels.
    if (!UserManager::TutorialComplete() && !UserManager::GetFirstMerge()) {
        UserManager::SetFirstMerge(true);
        UserManager::SetFirstMergeID(result->_id);
    }
    UserManager::Save();
}
