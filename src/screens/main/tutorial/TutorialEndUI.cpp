/*
 * Pauses automatic saving while the closing screen is shown and pays the final tutorial step when
 * it closes. Close tests the stored step and then advances it, so a further call finds another
 * step and only closes the popup.
 */
#include "screens/main/tutorial/TutorialEndUI.h"

#include "battle/PlayManager.h"
#include "battle/stage/PlayScene.h"
#include "core/popups/PopupManager.h"
#include "platform/template/Binder.h"
#include "screens/main/hud/MainUI.h"
#include "screens/main/reveal/MergeResultUI.h"
#include "screens/main/tutorial/TutorialUI.h"
#include "state/UserManager.h"
#include "state/services/PlatformManager.h"

REGISTER_COMPONENT(TutorialEndUI);

namespace {

constexpr const char* PARTING_GIFT = "hero_1";

}  // namespace

void TutorialEndUI::OnShow() {
    PlayManager::SetAutoSave(false);
}

// This undoes what OnShow did; without it automatic saving would stay off after the screen is
// gone.
void TutorialEndUI::OnHide() {
    PlayManager::SetAutoSave(true);
}

void TutorialEndUI::Close() {
    if (UserManager::GetCurrentTutorial() == TUTORIAL_LIST::FINAL_REWARD) {
        // The reveal saves the hero at once, so the step advances before it.
        PlayScene::TutorialUI()->TutorialCheck(TUTORIAL_LIST::FINAL_REWARD);
        UserManager::NextTutorial();
        PlayScene::GetMainUI()->ResetLock();
        // The attendance check is handed to the reveal as its callback instead of being called
        // here.
        PopupManager::Popup<MergeResultUI>("UI/MergeResultUI", true)
            ->Initialize(PARTING_GIFT, PlayScene::CheckAttendance);
        UserManager::Save();
        PlatformManager::EventLog().Log("Tutorial_complete");
    }
    PopupBase::Close();
}
