/*
 * Draws one kind of barrier as a list cell and passes a tap on to the barrier screen. Initialize
 * sets what stays fixed for the kind, and ResetData redraws what changes with level, placement and
 * selection.
 */
#include "screens/economy/barrier/BarrierCellUI.h"

#include "core/data/DataManager.h"
#include "core/text/StringManager.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/economy/barrier/BarrierUI.h"
#include "state/UserManager.h"

REGISTER_COMPONENT(BarrierCellUI);

Color BarrierCellUI::GradeColor(BARRIER_TYPE type) {
    return IsSpecial(type) ? ResourceManager::LEGEND_COLOR : ResourceManager::NORMAL_COLOR;
}

void BarrierCellUI::Bind(Binder& bind) {
    BIND_FIELD(_icon);
    BIND_FIELD(_slot);
    BIND_FIELD(_lvTxt);
    BIND_FIELD(_setImg);
    BIND_FIELD(_disable);
    BIND_FIELD(_select);
    BIND_FIELD(_teamObj);
    BIND_HANDLER(SetBarrierInfo);
}

void BarrierCellUI::Initialize(BARRIER_TYPE type, BARRIER_TYPE select) {
    _type = type;
    _icon->SetSprite("Image/" + DataManager::GetBarrierData(type)->_icon);
    _slot->SetBorderColor(GradeColor(type));
    ResetData(select);
}

void BarrierCellUI::ResetData(BARRIER_TYPE select) {
    const int level = UserManager::GetBarrierLevel(_type);
    const bool placed = UserManager::GetBarrierType() == _type;
    _lvTxt->SetText(StringManager::Format("level", level));
    _setImg->SetActive(placed);
    _teamObj->SetActive(placed);
    // A placed kind is not shown as disabled, even at level 0.
    _disable->SetActive(!placed && level == 0);
    _select->SetActive(select == _type);
}

void BarrierCellUI::SetBarrierInfo() {
    // The screen's Initialize ends by calling ResetData on every cell, this one included, which
    // moves the selection mark here and off the previous cell.
    Owner().GetInParents<BarrierUI>()->Initialize(_type);
}
