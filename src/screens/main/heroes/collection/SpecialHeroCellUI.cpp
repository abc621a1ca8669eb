/*
 * Draws a row for an owned kind, sells its levels and leads to its detail popup. ResetData caches
 * the price and the best star: Update compares the price with the player's coins, and
 * OnClickedCellIcon passes the star on. Holding the button runs LevelUp again and again until
 * release or a failed purchase. Each success redraws the row, then the HeroUI around it if there
 * is one.
 */
#include "screens/main/heroes/collection/SpecialHeroCellUI.h"

#include "battle/PlayManager.h"
#include "core/Util.h"
#include "core/data/DataManager.h"
#include "core/popups/PopupManager.h"
#include "core/widgets/HeroPortrait.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Text.h"
#include "screens/common/TutorialHints.h"
#include "screens/main/heroes/HeroGrowth.h"
#include "screens/main/heroes/collection/HeroUI.h"
#include "screens/main/heroes/detail/HeroDetailUI.h"
#include "screens/main/heroes/detail/NormalDetailUI.h"
#include "screens/main/tutorial/TutorialUI.h"
#include "state/UserManager.h"

REGISTER_COMPONENT(SpecialHeroCellUI);

void SpecialHeroCellUI::Bind(Binder& bind) {
    HeroRow::Bind(bind);
    BIND_FIELD(_moneyValue);
    BIND_FIELD(_team);
    BIND_FIELD(_readyObj);
    BIND_FIELD(_tutorial);
    BIND_FIELD(_new);
    BIND_FIELD(_effect);
    BIND_FIELD(_upgradeBtn);
    BIND_HANDLER(LevelUp);
    BIND_HANDLER(OnClickedDownLevel);
    BIND_HANDLER(OnClickedUpLevel);
    BIND_HANDLER(OnClickedCellIcon);
}

void SpecialHeroCellUI::Initialize(const UserHeroData& owned) {
    _data = DataManager::GetHeroData(owned._id);
    _new->SetActive(owned._new);
    ShowNameAndRole(*_data);
    // The mark shows only while the tutorial is unfinished and this kind's step is pending.
    // TutorialStep reads _data, so _data is set first.
    _tutorial->SetActive(!UserManager::TutorialComplete() && IsTaskPending(TutorialStep()));
    ResetData();
    SetTeam();
}

void SpecialHeroCellUI::ResetData() {
    // Must be set before the call to Update below, which greys the button by it.
    _cost = PlayManager::LevelCoin(_data);
    _nStar = HeroGrowth::BestStar(*_data);
    _portrait->Show(*_data, _nStar);
    _readyObj->SetActive(HeroGrowth::HasCopiesToEvolve(*_data));
    ShowLevelAndPower(*_data, _nStar);
    _moneyValue->SetText(Util::IntToCommaString(_cost));
    Update();
}

void SpecialHeroCellUI::SetTeam() {
    // Compares addresses of HeroData, not ids, so a team entry counts only if it points to the
    // same object.
    _team->SetActive(std::ranges::count(UserManager::GetTeam(), _data, &SelectHeroData::_data) > 0);
}

// The battle earns coins behind the list.
void SpecialHeroCellUI::Update() {
    // Exactly enough coins will do: at a cost of 500, a player with 499 sees grey and one with 500
    // does not.
    _upgradeBtn->SetGrey(UserManager::GetMoney(MONEY_TYPE::COIN) < _cost);
}

// The step that this kind's levels count for; `COMPLETE` when there is none.
TUTORIAL_LIST SpecialHeroCellUI::TutorialStep() const {
    if (_data->IsSpecial() && _data->_id == UserManager::GetFirstMergeID())
        return TUTORIAL_LIST::SPECIAL_UPGRADE;
    return _data->_level == HeroGrowth::TUTORIAL_GRADE ? TUTORIAL_LIST::LEVEL_8_UPGRADE
                                                       : TUTORIAL_LIST::COMPLETE;
}

void SpecialHeroCellUI::LevelUp() {
    if (!HeroGrowth::BuyLevel(*_data)) return _hold.End();
    HeroGrowth::CountLevelUp(*_data);

    TutorialUI& tutorial = *PlayScene::TutorialUI();
    // Runs after the purchase, so the tutorial hears the new level, and before CurrentComplete
    // decides whether the mark goes.
    if (TutorialStep() != TUTORIAL_LIST::COMPLETE)
        tutorial.TutorialCheck(TutorialStep(), HeroGrowth::Level(*_data));
    if (tutorial.CurrentComplete()) _tutorial->SetActive(false);

    ResetData();
    if (auto* collection = Owner().GetInParents<HeroUI>()) {
        _effect->Play(Motion::PUNCH);
        collection->ResetMoney();
        collection->ResetHand();
        collection->ResetTeamIcon();
    }
}

void SpecialHeroCellUI::OnClickedDownLevel() {
    _hold.Begin(*this, [this] { LevelUp(); });
}

void SpecialHeroCellUI::OnClickedCellIcon() {
    // Outside a HeroUI a tap on the icon does nothing.
    if (!Owner().GetInParents<HeroUI>()) return;
    if (_data->IsSpecial()) {
        PopupManager::Popup<HeroDetailUI>("UI/HeroDetailUI")->Initialize(*_data, _nStar);
    } else {
        PopupManager::Popup<NormalDetailUI>("UI/NormalDetailUI")->Initialize(*_data);
    }
}
