// Where the tutorial's finger points on the main screen. Inside a popup, that screen has a hand of its own.

#include "battle/stage/PlayScene.h"
#include "core/popups/PopupManager.h"
#include "platform/ui/widgets/Button.h"
#include "screens/main/hud/MainUI.h"
#include "screens/main/tutorial/TutorialFingureUI.h"
#include "screens/main/tutorial/TutorialUI.h"
#include "state/UserManager.h"

void MainUI::SetFingureUI(bool set, Widget* button) {
    _finguer->Owner().SetActive(set);
    _finguer->SetPosition(button);
}

void MainUI::GuideFinger() {
    Widget* button = FindNextButton();
    SetFingureUI(button != nullptr, button);
}

// Null when the main screen has nothing to press for the current task.
Widget* MainUI::FindNextButton() const {
    if (UserManager::TutorialComplete() || PopupManager::GetCount() > 0) return nullptr;
    if (PlayScene::TutorialUI()->CurrentComplete()) return _rewardBtn;

    const auto inMenu = [this](Widget* button) { return IsMenuOpen() ? button : _menuBtn; };
    // The finger shows these on the way in through the menu. Once a screen has taken it from the open
    // menu, it comes back only with the menu's own button.
    const auto onTheWayIn = [this](Widget* button) {
        if (!IsMenuOpen()) return _menuBtn;
        return _finguer->Owner().IsActiveSelf() ? button : nullptr;
    };
    switch (UserManager::GetCurrentTutorial()) {
        case TUTORIAL_LIST::CREATE_HERO: return _createBtn;
        case TUTORIAL_LIST::SCOUT_UI_CLICK: return onTheWayIn(_scoutBtn);
        case TUTORIAL_LIST::FORGE_UPGRADE: return inMenu(_forgeBtn);
        case TUTORIAL_LIST::LEVEL_8_UPGRADE:
        case TUTORIAL_LIST::SPECIAL_UPGRADE: return inMenu(_heroBtn);
        case TUTORIAL_LIST::RESET_STAGE:
            if (PlayScene::GetStageSelectUI()->IsActiveSelf()) return _normalStageBtn;
            return PlayScene::GetReset() ? nullptr : onTheWayIn(_resetBtn);
        case TUTORIAL_LIST::DAILY_BOSS_CLEAR: return onTheWayIn(_bossBtn);
        case TUTORIAL_LIST::ENERGY_DRINK_UPGRADE: return onTheWayIn(_energyBtn);
        default: return nullptr;
    }
}
