/*
 * Fills a list row for one normal kind and sells its levels. Initialize draws what stays the same
 * for the kind, then ResetData draws what a purchase can change, so LevelUp needs only the latter.
 * Pressing the level button starts a hold that keeps calling LevelUp; it ends on release or at the
 * first purchase that fails.
 */
#include "screens/main/heroes/collection/NormalHeroCellUI.h"

#include "battle/PlayManager.h"
#include "core/Util.h"
#include "core/data/DataManager.h"
#include "core/popups/PopupManager.h"
#include "core/text/StringManager.h"
#include "core/widgets/HeroPortrait.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/main/heroes/HeroGrowth.h"
#include "screens/main/heroes/HeroText.h"
#include "screens/main/heroes/collection/HeroUI.h"
#include "screens/main/heroes/detail/NormalDetailUI.h"
#include "state/UserManager.h"

REGISTER_COMPONENT(NormalHeroCellUI);

void NormalHeroCellUI::Bind(Binder& bind) {
    BIND_FIELD(_portrait);
    BIND_FIELD(_starIcon);
    BIND_FIELD(_name);
    BIND_FIELD(_rareTxt);
    BIND_FIELD(_level);
    BIND_FIELD(_count);
    BIND_FIELD(_powerTxt);
    BIND_FIELD(_upgradeCost);
    BIND_FIELD(_levelUPButton);
    BIND_HANDLER(LevelUp);
    BIND_HANDLER(OnClickedDownLevel);
    BIND_HANDLER(OnClickedUpLevel);
    BIND_HANDLER(OnClickedDetail);
}

void NormalHeroCellUI::Initialize(const HeroData& data) {
    _data = &data;
    _portrait->Show(data);
    _starIcon->SetSprite("Image/Icon/star_" + std::to_string(data._star));
    _name->SetText(StringManager::GetString(data._id));
    // The key never goes below MAX_NORMAL_LEVEL, so the grades up to it share one rarity text.
    _rareTxt->SetText(StringManager::GetString(
        "rare_" + std::to_string(std::max(data._level, HeroData::MAX_NORMAL_LEVEL))));
    ResetData();
}

void NormalHeroCellUI::ResetData() {
    // A kind that is not owned shows level 0, without asking HeroGrowth for a level.
    _level->SetText(HeroText::Level(IsOwned() ? HeroGrowth::Level(*_data) : 0));
    _count->SetText(HeroText::Copies(HeroGrowth::Copies(*_data, _data->_star)));
    _powerTxt->SetText(HeroText::Power(*_data, _data->_star));
    _upgradeCost->SetText(Util::IntToCommaString(PlayManager::LevelCoin(_data)));
    _levelUPButton->SetInteractable(IsOwned());
}

bool NormalHeroCellUI::IsOwned() const {
    return UserManager::GetUserHero(_data->_id) != nullptr;
}

void NormalHeroCellUI::LevelUp() {
    // Ownership is asked first, so BuyLevel does not run for a kind the player lacks. Ending the
    // hold stops the repeats once no level can be bought.
    if (!IsOwned() || !HeroGrowth::BuyLevel(*_data)) return _hold.End();
    ResetData();
    // The row may stand outside a HeroUI; then there is no money display to refresh.
    if (auto* collection = Owner().GetInParents<HeroUI>()) collection->ResetMoney();
}

void NormalHeroCellUI::OnClickedDownLevel() {
    _hold.Begin(*this, [this] { LevelUp(); });
}

void NormalHeroCellUI::OnClickedDetail() {
    if (IsOwned()) PopupManager::Popup<NormalDetailUI>("UI/NormalDetailUI")->Initialize(*_data);
}
