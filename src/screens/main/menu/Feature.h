#pragma once

#include "core/Enums.h"
#include "platform/ui/widgets/Button.h"
#include "state/UserManager.h"

// The features that stay locked until the tutorial introduces them, each with the step that does.
struct Feature {
    static constexpr TUTORIAL_LIST SCOUT = TUTORIAL_LIST::SCOUT_UI_CLICK;
    static constexpr TUTORIAL_LIST FORGE = TUTORIAL_LIST::FORGE_UPGRADE;
    static constexpr TUTORIAL_LIST HEROES = TUTORIAL_LIST::LEVEL_8_UPGRADE;
    static constexpr TUTORIAL_LIST RETURN = TUTORIAL_LIST::RESET_STAGE;
    static constexpr TUTORIAL_LIST BOSS = TUTORIAL_LIST::DAILY_BOSS_CLEAR;
    static constexpr TUTORIAL_LIST ENERGY = TUTORIAL_LIST::ENERGY_DRINK_UPGRADE;

    static bool IsOpen(TUTORIAL_LIST feature) { return UserManager::GetTutorial() >= Index(feature); }
    // A return is open at its own step, and then again only once the tutorial is over.
    static bool IsReturnOpen() {
        return UserManager::TutorialComplete() || UserManager::GetCurrentTutorial() == RETURN;
    }

    // A locked button wears its padlock and refuses a press without a sound or a sink.
    static void ShowLock(Button& button, Object& lock, bool isOpen) {
        lock.SetActive(!isOpen);
        button.SetInteractable(isOpen);
    }
};
