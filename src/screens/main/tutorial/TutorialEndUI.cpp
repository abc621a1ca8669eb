#include "screens/main/tutorial/TutorialEndUI.h"

#include "battle/PlayManager.h"
#include "battle/stage/PlayScene.h"
#include "core/data/DataManager.h"
#include "platform/template/Binder.h"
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

void TutorialEndUI::OnHide() {
    PlayManager::SetAutoSave(true);
}

void TutorialEndUI::Close() {
    if (UserManager::GetCurrentTutorial() == TUTORIAL_LIST::FINAL_REWARD) {
        // The reveal saves the hero at once, so the step advances before it.
        PlayScene::TutorialUI()->TutorialCheck(TUTORIAL_LIST::FINAL_REWARD);
        UserManager::NextTutorial();
        UserManager::AddScoutHero(DataManager::GetHeroData(PARTING_GIFT));
        UserManager::Save();
        PlatformManager::EventLog().Log("Tutorial_complete");
    }
    PopupBase::Close();
}
