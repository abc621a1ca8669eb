#pragma once

#include <fmt/format.h>

#include "battle/ObjectManager.h"
#include "battle/PlayManager.h"
#include "battle/stage/PlayScene.h"
#include "battle/units/Hero.h"
#include "battle/units/Zombie.h"
#include "core/data/DataManager.h"
#include "core/popups/PopupManager.h"
#include "state/UserManager.h"
#include "support/GameTest.h"

// The whole game with a stage running, and short cuts to win or lose it.
class PlayTest : public GameTest {
protected:
    // A player at that step of the tutorial, whose save has `keys` in its default section as well.
    void Begin(int tutorial, std::string_view keys = R"("stage": 1)") {
        Play(fmt::format(R"(given {{"default": {{"tutorial": {}, {}}}}})", tutorial, keys));
        Play("start");
        AwaitStage();
        PopupManager::ResetAll();
        _game.Step(2);
    }

    void BeginVeteran(int stage, int best) {
        Begin(Index(TUTORIAL_LIST::COMPLETE),
              fmt::format(R"("stage": {}, "max_stage_normal": {})", stage, best));
        // A veteran has met every normal hero, so no automatic merge opens a reveal.
        for (int level = 2; level <= HeroData::MAX_NORMAL_LEVEL; ++level) {
            const HeroData* hero = DataManager::GetNormalHeroData(level);
            UserManager::AddUserHero(hero, hero->_star);
            UserManager::RemoveUserHero(hero->_id, hero->_star);
        }
    }

    void AwaitStage() { ASSERT_TRUE(_game.RunUntil(30, PlayManager::GetStageStart)); }

    // Sends each wave home as it comes, until the stage is cleared.
    void Win() {
        ASSERT_TRUE(_game.RunUntil(20, [] {
            ObjectManager::ReleaseZombies();
            return !PlayManager::GetStageStart();
        }));
    }

    static void Lose() {
        for (Hero* hero : std::vector(ObjectManager::GetHeroList())) hero->Damage(nullptr, 1e30f, false);
    }

    // Starts that stage in place of the running one.
    void GoTo(int stage) {
        PlayScene::StartGame(stage);
        AwaitStage();
    }

    static int Money(MONEY_TYPE type) { return UserManager::GetMoney(type); }
    static int Coins() { return Money(MONEY_TYPE::COIN); }
};
