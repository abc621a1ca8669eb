/*
 * Rebuilds a shelf of drink cells for each stat when the popup opens, then sets the tutorial
 * hands. Initialize drops the old cells before filling, so it can run again without doubling them.
 * ResetHand comes after it because it walks the cells just made.
 */
#include "screens/economy/energy/EnergyDrinkUI.h"

#include "battle/PlayManager.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Text.h"
#include "screens/common/StatFigure.h"
#include "screens/common/TutorialHints.h"
#include "screens/main/hud/MainUI.h"

REGISTER_COMPONENT(EnergyDrinkUI);

namespace {

void ShowBuff(Text& text, ATTRIBUTE_TYPE element, UPGRADE_TYPE stat) {
    // The colour follows the raw buff, not the formatted text: zero or less takes the normal
    // colour.
    const float buff = PlayManager::GetEnergyDrinkBuff(element, stat);
    text.SetText(StatFigure::Percent(StatFigure::Points(stat, buff)));
    text.SetColor(buff > 0 ? ResourceManager::UPGRADE_COLOR : ResourceManager::NORMAL_COLOR);
}

}  // namespace

void EnergyDrinkUI::Bind(Binder& bind) {
    PopupBase::Bind(bind);
    BIND_FIELD(_upgradeTrans);
    BIND_FIELD(_emptyObj);
    BIND_FIELD(_normalTxt);
    BIND_FIELD(_blazeTxt);
    BIND_FIELD(_frostTxt);
    BIND_FIELD(_boltTxt);
    BIND_FIELD(_closeHand);
    BIND_HANDLER(AddMoney);
}

void EnergyDrinkUI::OnOpened() {
    Initialize();
    ResetHand();
}

void EnergyDrinkUI::Initialize() {
    Clear();
    for (const UPGRADE_TYPE stat : EnumValues<UPGRADE_TYPE>()) FillShelf(stat);
}

// Adds a cell for each element and star of the stat that has reached level 1. A stat with none
// shows the empty mark in place of its shelf. The four totals are written either way.
void EnergyDrinkUI::FillShelf(UPGRADE_TYPE stat) {
    bool empty = true;
    for (const ATTRIBUTE_TYPE element : EnumValues<ATTRIBUTE_TYPE>()) {
        for (int star = 1; star <= UserManager::MAX_DRINK_STAR; ++star) {
            if (UserManager::GetEnergyDrinkLevel(element, stat, star) < 1) continue;
            _cells.Add(*_upgradeTrans[stat]).Initialize(element, stat, star);
            empty = false;
        }
    }
    _upgradeTrans[stat]->SetActive(!empty);
    _emptyObj[stat]->SetActive(empty);
    ShowBuff(*_normalTxt[stat], ATTRIBUTE_TYPE::NORMAL, stat);
    ShowBuff(*_blazeTxt[stat], ATTRIBUTE_TYPE::BLAZE, stat);
    ShowBuff(*_frostTxt[stat], ATTRIBUTE_TYPE::FROST, stat);
    ShowBuff(*_boltTxt[stat], ATTRIBUTE_TYPE::BOLT, stat);
}

void EnergyDrinkUI::ResetHand() {
    _closeHand->SetActive(IsTaskDone(TUTORIAL_LIST::ENERGY_DRINK_UPGRADE));
    for (EnergyDrinkCellUI* cell : _cells.All()) cell->ResetHand();
}

void EnergyDrinkUI::AddMoney() {
    if (MainUI* mainUI = PlayScene::GetMainUI()) mainUI->OnClickedAddMoney();
}
