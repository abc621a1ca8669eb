/*
 * Shows one normal kind and sells its levels. Initialize stores the kind and draws its profile
 * once; ResetStat draws the stats, level and price, and runs again after each purchase. A held
 * button keeps calling LevelUp until it is released or a purchase fails.
 */
#include "screens/main/heroes/detail/NormalDetailUI.h"

#include "battle/PlayManager.h"
#include "core/Util.h"
#include "core/data/DataManager.h"
#include "core/popups/PopupManager.h"
#include "core/text/StringManager.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Text.h"
#include "screens/main/heroes/HeroGrowth.h"
#include "screens/main/heroes/HeroText.h"
#include "screens/main/heroes/collection/HeroUI.h"
#include "screens/main/heroes/detail/HeroProfile.h"
#include "screens/main/heroes/detail/HeroStatSheet.h"
#include "screens/main/tutorial/TutorialUI.h"
#include "state/UserManager.h"

REGISTER_COMPONENT(NormalDetailUI);

void NormalDetailUI::Bind(Binder& bind) {
    PopupBase::Bind(bind);
    BIND_FIELD(_profile);
    BIND_FIELD(_stats);
    BIND_FIELD(_levelTxt);
    BIND_FIELD(_powerTxt);
    BIND_FIELD(_valueTxt);
    BIND_HANDLER(InfoClick);
    BIND_HANDLER(LevelUp);
    BIND_HANDLER(OnClickedDownLevel);
    BIND_HANDLER(OnClickedUpLevel);
}

void NormalDetailUI::Close() {
    PopupBase::Close();
    if (auto* collection = PopupManager::FindOpen<HeroUI>()) collection->SpecialTab();
}

void NormalDetailUI::Initialize(const HeroData& data) {
    _data = &data;
    _profile->Show(data);
    ResetStat(HeroGrowth::Level(data));
}

void NormalDetailUI::ResetStat(int level) {
    // The star is the kind's own, as this screen offers no choice of star. The caller passes the
    // level, while the other figures are read afresh.
    const int64_t power = HeroGrowth::StatSum(*_data, _data->_star);
    _powerTxt->SetText(StringManager::Format("all_power_text", Util::IntToCommaString(power)));
    _stats->Show(*_data, _data->_star);
    _levelTxt->SetText(HeroText::Level(level));
    _valueTxt->SetText(Util::IntToCommaString(PlayManager::LevelCoin(_data)));
}

void NormalDetailUI::InfoClick() {
    _profile->ToggleInfo();
}

void NormalDetailUI::LevelUp() {
    // Initialize does not ask whether the kind is owned, so this is checked before buying. A
    // refusal ends the hold.
    if (!UserManager::GetUserHero(_data->_id) || !HeroGrowth::BuyLevel(*_data)) return _hold.End();
    // Read after the purchase, so the screen and the tutorial both get the new level.
    const int level = HeroGrowth::Level(*_data);
    ResetStat(level);
    _levelTxt->Play(Motion::PUNCH);
    // Only kinds of this grade count for the tutorial step.
    if (_data->_level == HeroGrowth::TUTORIAL_GRADE) {
        PlayScene::TutorialUI()->TutorialCheck(TUTORIAL_LIST::LEVEL_8_UPGRADE, level);
    }
}

void NormalDetailUI::OnClickedDownLevel() {
    _hold.Begin(*this, [this] { LevelUp(); });
}
