/*
 * Lists a cell for each forge upgrade when the popup opens, then sets the tutorial hand; the cells
 * call ResetHand again after a purchase.
 */
#include "screens/economy/forge/ForgeUI.h"

#include "core/data/DataManager.h"
#include "platform/template/Binder.h"
#include "screens/common/TutorialHints.h"
#include "screens/main/hud/MainUI.h"

REGISTER_COMPONENT(ForgeUI);

void ForgeUI::Bind(Binder& bind) {
    PopupBase::Bind(bind);
    BIND_FIELD(_root);
    BIND_FIELD(_hand);
    BIND_HANDLER(OnClickedAddGem);
}

void ForgeUI::OnOpened() {
    GemTab();
    ResetHand();
}

void ForgeUI::OnClosed() {
    if (PlayScene::IsFieldStanding()) MainUI::CheckReviewPopup();
}

void ForgeUI::GemTab() {
    Clear();
    // Taken by reference because the cell keeps the address it is given; a loop copy would be gone
    // after each round.
    for (const auto& [type, upgrade] : DataManager::GetForgeData()) _cells.Add(*_root).Initialize(upgrade);
}

void ForgeUI::ResetHand() {
    _hand->SetActive(IsTaskDone(TUTORIAL_LIST::FORGE_UPGRADE));
}

void ForgeUI::OnClickedAddGem() {
    if (MainUI* mainUI = PlayScene::GetMainUI()) mainUI->OnClickedAddMoney();
}
