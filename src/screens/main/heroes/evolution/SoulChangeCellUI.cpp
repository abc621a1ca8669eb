/*
 * Shows how many copies of one kind and star can still be picked, and passes a tap on to the
 * exchange. The picks live in SoulChangeUI; this row only derives its count from them, so it must
 * be redrawn after they change.
 */
#include "screens/main/heroes/evolution/SoulChangeCellUI.h"

#include "core/data/DataManager.h"
#include "core/text/StringManager.h"
#include "core/widgets/HeroPortrait.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "screens/main/heroes/HeroGrowth.h"
#include "screens/main/heroes/HeroText.h"
#include "screens/main/heroes/evolution/SoulChangeUI.h"

REGISTER_COMPONENT(SoulChangeCellUI);

void SoulChangeCellUI::Bind(Binder& bind) {
    HeroRow::Bind(bind);
    BIND_FIELD(_count);
    BIND_FIELD(_lock);
    BIND_FIELD(_useBtn);
    BIND_FIELD(_btnTxt);
    BIND_HANDLER(UseHero);
}

void SoulChangeCellUI::Initialize(const HeroData& data, int star) {
    // The row must already sit under the exchange. Otherwise nothing is filled in, and UseHero
    // returns at its own check.
    _ui = Owner().GetInParents<SoulChangeUI>();
    if (!_ui) return;
    _data = &data;
    _star = star;
    _portrait->Show(data, star);
    ShowNameAndRole(data);
    ResetData();
}

void SoulChangeCellUI::ResetData() {
    const int remaining = HeroGrowth::Copies(*_data, _star) - _ui->GetPickedCount(*_data, _star);
    const bool locked = UserManager::GetUserHero(_data->_id)->_lock;
    // One copy always stays behind: 5 owned with 3 picked leaves 2 and is usable, but one more
    // pick leaves 1 and disables the button.
    const bool usable = !locked && remaining > 1;
    ShowLevelAndPower(*_data, _star);
    _count->SetText(HeroText::Copies(remaining));
    _lock->SetActive(locked);
    _useBtn->SetInteractable(usable);
    _btnTxt->SetText(StringManager::GetString(locked   ? "soul_hold"
                                              : usable ? "soul_enable"
                                                       : "soul_disable"));
}

void SoulChangeCellUI::UseHero() {
    if (!_ui) return;
    _ui->Pick(*_data, _star);
    ResetData();
}
