/*
 * Lets the state layer refresh the battle's displays and save or rebuild the heroes on the field.
 * InstallStateHooks registers one GameStateHooks, which keeps nothing itself and forwards to
 * PlayScene, PlayManager and ObjectManager. Notices that need a screen or barrier do nothing when
 * PlayScene returns null for it.
 */
#include "state/StateHooks.h"

#include "app/hooks/Hooks.h"
#include "battle/ObjectManager.h"
#include "battle/PlayManager.h"
#include "battle/defence/BarrierControl.h"
#include "battle/stage/PlayScene.h"
#include "battle/units/Hero.h"
#include "screens/main/hud/MainUI.h"

namespace {

class GameStateHooks : public StateHooks {
public:
    void OnRefillCountChanged() override { PlayScene::ResetRefillCount(); }
    void OnDashCountChanged() override { PlayScene::ResetDashCount(); }
    void OnMailArrived() override { PlayScene::ResetNewIcon(); }
    void OnBuffsChanged() override { PlayManager::SetBuffValue(); }

    void OnNewSpecialHero() override {
        if (MainUI* main = PlayScene::GetMainUI()) main->ResetHeroNew();
    }

    void OnBarrierChanged() override {
        if (BarrierControl* line = PlayScene::GetBarrierControl()) line->InitBarrier();
    }

    bool IsPlayFieldStanding() override { return PlayScene::IsFieldStanding(); }

    // A snapshot in the order of the hero list. Take it before ReleaseFieldHeroes if the heroes
    // are to come back, since each entry holds the three values that RestoreHero needs.
    std::vector<FieldHero> GetFieldHeroes() override {
        std::vector<FieldHero> heroes;
        for (const Hero* hero : ObjectManager::GetHeroList()) {
            // While GetMoveOrigin() is true, the hero is recorded at its origin and not at its
            // present position, so that is where RestoreHero puts it.
            const Vec3 place = hero->GetMoveOrigin() ? hero->GetOriginPos() : hero->Position();
            heroes.push_back({hero->GetHeroID(), hero->GetStar(), place});
        }
        return heroes;
    }

    void ReleaseFieldHeroes() override { ObjectManager::ReleaseHeroes(); }

    void RestoreHero(const FieldHero& hero) override {
        ObjectManager::CreateHero(hero._id, hero._star, hero._position);
    }

    void DropNewHero(const std::string& id) override { ObjectManager::NewCreateHero(id); }
    void CreateNormalHero(int level, Vec3 position) override { ObjectManager::CreateHero(level, position); }
};

}  // namespace

void InstallStateHooks() {
    StateHooks::Install(std::make_unique<GameStateHooks>());
}
