/*
 * Shows a turret slot's level and damage and sells the next level for gems. Initialize must come
 * first, as it sets the slot that the other methods read. A purchase changes the player's state,
 * then the turret on the field and the barrier screen if they are there, and last this popup's own
 * texts.
 */
#include "screens/economy/barrier/AddOnUI.h"

#include <fmt/core.h>

#include "battle/defence/AutoTurret.h"
#include "battle/defence/BarrierControl.h"
#include "core/Util.h"
#include "core/data/DataManager.h"
#include "core/text/StringManager.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/common/Payment.h"
#include "screens/economy/barrier/BarrierUI.h"
#include "screens/main/preview/Preview.h"

REGISTER_COMPONENT(AddOnUI);

namespace {

// One price for every level. The same `add_on_level` entry also holds the highest level, in
// `_max`, and the player level that BarrierUI asks for before a slot can be opened.
int LevelPrice() {
    return DataManager::GetEtcAmount("add_on_level");
}

// With one decimal at most.
std::string DamageAt(int level) {
    // Level 0 doesn't go through PowerAt. For other levels 12.04 becomes "12.0" and then "12",
    // while 12.5 keeps its decimal.
    if (level == 0) return "0";
    std::string text = fmt::format("{:.1f}", AutoTurret::PowerAt(level));
    if (text.ends_with(".0")) text.resize(text.size() - 2);
    return text;
}

}  // namespace

void AddOnUI::Bind(Binder& bind) {
    PopupBase::Bind(bind);
    BIND_FIELD(_preview);
    BIND_FIELD(_lvTxt);
    BIND_FIELD(_damageTxt);
    BIND_FIELD(_upgradeCostTxt);
    BIND_FIELD(_upgradeObj);
    BIND_FIELD(_disableObj);
    BIND_HANDLER(OnClickedLevelUp);
}

void AddOnUI::Initialize(int index) {
    _index = index;
    Preview::ChangeAutoTurret();
    // BarrierUI draws its model in another preview slot, so its picture is not replaced by the
    // turret.
    _preview->SetTexture(Preview::GetTexture(Preview::MAIN_SLOT));
    ResetData();
}

bool AddOnUI::IsAtMaximum() const {
    return UserManager::GetAddOnLv(_index) >= Saturate(DataManager::GetEtcData("add_on_level")->_max);
}

void AddOnUI::ResetData() {
    const int level = UserManager::GetAddOnLv(_index);
    const std::string damage =
        fmt::format("{} : {}", StringManager::GetString("power_title"), DamageAt(level));
    const bool top = IsAtMaximum();
    _upgradeObj->SetActive(!top);
    _disableObj->SetActive(top);
    _upgradeCostTxt->SetText(Util::IntToCommaString(LevelPrice()));
    _lvTxt->SetText(top ? StringManager::Format("add_on_lv_max", level)
                        : StringManager::Format("add_on_lv", level, level + 1));
    _damageTxt->SetText(top ? damage : fmt::format("{} -> {}", damage, DamageAt(level + 1)));
}

void AddOnUI::OnClickedLevelUp() {
    // The order matters: PayOrTell spends the gems, so the maximum has to be ruled out before it
    // is called.
    if (IsAtMaximum() || !PayOrTell(MONEY_TYPE::GEM, LevelPrice())) return;
    UserManager::AddOnLvUp(_index, 1);
    if (BarrierControl* line = BarrierControl::Current()) line->LevelUpAddOn();
    if (auto* barriers = PopupManager::FindOpen<BarrierUI>()) barriers->ResetAddOnLevel();
    ResetData();
    _lvTxt->Play(Motion::PUNCH);
}
