#pragma once

#include <memory>
#include <string>

#include "battle/stage/PlayScreens.h"
#include "core/Callbacks.h"
#include "core/Enums.h"
#include "platform/base/Service.h"

struct BossData;

// What the battle needs of the screens above it.
class BattleHooks : public Service<BattleHooks> {
public:
    // The screens of a play scene that has just been built.
    virtual std::unique_ptr<PlayScreens> ConnectPlayScreens(Object& scene) = 0;

    // Two level-10 heroes have become a special one, which the battle queues itself.
    virtual void ShowMergeCutScene(const std::string& first, const std::string& second,
                                   const std::string& result) = 0;
    // A merge has made a kind that the player never had. The reveal queues the hero and later places it.
    virtual void ShowDiscoveredHero(const std::string& id) = 0;
    // The daily boss fight is decided. The result pays a win, and calls back when the player closes it.
    virtual void ShowBossResult(const BossData* data, bool success, CloseCallback closed) = 0;
    // The player has done once what that step of the tutorial asks for.
    virtual void CountTutorialStep(TUTORIAL_LIST step) = 0;
};
