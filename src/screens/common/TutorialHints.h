#pragma once

#include "battle/stage/PlayScene.h"
#include "screens/main/tutorial/TutorialUI.h"
#include "state/UserManager.h"

// Where the player is in a tutorial step, for the screens that show a hand during it. Both are false
// during any other step.

inline bool IsTaskPending(TUTORIAL_LIST step) {
    const TutorialUI* tutorial = PlayScene::TutorialUI();
    return tutorial && UserManager::GetCurrentTutorial() == step && !tutorial->CurrentComplete();
}

inline bool IsTaskDone(TUTORIAL_LIST step) {
    const TutorialUI* tutorial = PlayScene::TutorialUI();
    return tutorial && UserManager::GetCurrentTutorial() == step && tutorial->CurrentComplete();
}
