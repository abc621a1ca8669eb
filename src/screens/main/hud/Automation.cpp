// What the main screen does by itself: slowly at the forge's pace, or quickly while auto play lasts.

#include "battle/ObjectManager.h"
#include "battle/stage/PlayScene.h"
#include "battle/units/Hero.h"
#include "core/data/DataManager.h"
#include "core/popups/PopupManager.h"
#include "platform/scene/Time.h"
#include "screens/main/hud/MainUI.h"
#include "state/UserManager.h"

namespace {

constexpr float AUTO_PLAY_SECONDS = 0.5f;

struct HeroPair {
    Handle<Hero> first;
    Handle<Hero> second;

    bool IsOnField() const { return first.GetShown() && second.GetShown(); }
};

bool HasAutoPlayTime() {
    return UserManager::GetTimerItemRemainTime(TIMER_ITEM::AUTO_PLAY) > 0;
}

// The merge of two top-level heroes is left to the player. Heroes that walk belong to another pass.
HeroPair FindPair() {
    const std::vector<Hero*>& heroes = ObjectManager::GetNormalHeroList();
    for (Hero* first : heroes) {
        if (first->GetLevel() == UserManager::MAX_HERO_LEVEL || first->GetMoveOrigin()) continue;
        for (Hero* second : heroes) {
            if (second != first && !second->GetMoveOrigin() && second->GetLevel() == first->GetLevel()) {
                return {first, second};
            }
        }
    }
    return {};
}

void PlaceTeam() {
    for (const SelectHeroData& member : UserManager::GetTeam()) {
        const bool isPlaced = std::ranges::any_of(ObjectManager::GetSpecialHeroList(), [&](const Hero* hero) {
            return hero->GetData() == member._data;
        });
        if (!isPlaced) ObjectManager::CreateHero(member._data->_id, member._star);
    }
}

}  // namespace

Sequence MainUI::AutoPlay() {
    while (HasAutoPlayTime()) {
        Run(AutoMerge());
        CreateHero();
        if (PlayScene::IsTresureBox()) PlayScene::ClickTresureBox(false);
        co_yield Seconds{AUTO_PLAY_SECONDS};
    }
}

void MainUI::RunBaseAutomation() {
    if (HasAutoPlayTime() || !UserManager::TutorialComplete()) return;
    if (Time::Tick(_autoRefillTimer, UserManager::GetAutoRefillTime())) CreateHero();
    if (Time::Tick(_autoMergeTimer, UserManager::GetAutoMergeTime())) Run(AutoMerge());
}

// Two heroes of one level walk to each other and merge, unless the player or another pass takes one first.
Sequence MainUI::AutoMerge() {
    const HeroPair pair = FindPair();
    if (!pair.IsOnField()) co_return;

    const Vec3 middle = Lerp(pair.first->Position(), pair.second->Position(), 0.5f);
    for (Hero* hero : {pair.first.Get(), pair.second.Get()}) {
        hero->SetOriginPos(middle);
        hero->SetMoveOrigin(true);
    }
    while (pair.first->GetMoveOrigin() || pair.second->GetMoveOrigin()) {
        co_yield NextFrame{};
        if (!pair.IsOnField()) co_return;
    }
    ObjectManager::MergeHero(pair.first, pair.second);
}

void MainUI::PlaceWaitingHeroes() {
    if (!Time::Tick(_scoutTimer, 1) || PopupManager::GetCount() > 0) return;
    // The team goes first, so that a hero just won takes a special slot only if one is really free.
    if (std::exchange(_changeTeam, false)) PlaceTeam();
    if (UserManager::CallScoutExist()) UserManager::CallScoutHero();
}
