/*
 * Runs the barrier screen around `_data`, the kind now on show. OnOpened builds the list, and
 * Initialize switches `_data` and redraws first the detail and then the cells; taps on cells,
 * browsing, upgrades and placement all go through it. Purchases check their conditions, then take
 * payment, then change the player's state, and redraw last. Turret slots follow the same order,
 * but also add the turret to the field and save.
 */
#include "screens/economy/barrier/BarrierUI.h"

#include <algorithm>

#include "battle/defence/Barrier.h"
#include "battle/defence/BarrierControl.h"
#include "core/Util.h"
#include "core/data/DataManager.h"
#include "core/text/StringManager.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/common/Payment.h"
#include "screens/economy/barrier/AddOnUI.h"
#include "screens/economy/shop/ShopUI.h"
#include "screens/main/hud/MainUI.h"
#include "screens/main/preview/Preview.h"

REGISTER_COMPONENT(BarrierUI);

namespace {

constexpr int ADD_ON_PRICE = 100;
// The level that some special barrier must have reached before a turret slot can be bought.
constexpr int ADD_ON_BARRIER_LEVEL = 10;

void ShowCurrency(Image& icon, MONEY_TYPE type) {
    // Only coins and gems get a sprite here; for another currency the icon keeps the one it has.
    if (type == MONEY_TYPE::COIN || type == MONEY_TYPE::GEM)
        icon.SetSprite("Image/Icon/money_" + LowerEnumName(type));
}

// Looks at every special kind, not only the one on show: levels 9 and 4 are not enough, but a
// single 10 is.
bool HasStrongSpecialBarrier() {
    return std::ranges::any_of(EnumValues<BARRIER_TYPE>(), [](BARRIER_TYPE type) {
        return BarrierCellUI::IsSpecial(type) && UserManager::GetBarrierLevel(type) >= ADD_ON_BARRIER_LEVEL;
    });
}

}  // namespace

void BarrierUI::Bind(Binder& bind) {
    PopupBase::Bind(bind);
    BIND_FIELD(_root);
    BIND_FIELD(_preview);
    BIND_FIELD(_nameTxt);
    BIND_FIELD(_rareTxt);
    BIND_FIELD(_infoTxt);
    BIND_FIELD(_lvTxt);
    BIND_FIELD(_currentHp);
    BIND_FIELD(_nextHp);
    BIND_FIELD(_currentDefence);
    BIND_FIELD(_nextDefence);
    BIND_FIELD(_upgradeBtn);
    BIND_FIELD(_coinIcon);
    BIND_FIELD(_coinValue);
    BIND_FIELD(_setBtn);
    BIND_FIELD(_setTxt);
    BIND_FIELD(_unlock);
    BIND_FIELD(_uplockIcon);
    BIND_FIELD(_unlockValue);
    BIND_FIELD(_terms);
    BIND_FIELD(_addOnBtn);
    BIND_FIELD(_addOnIcon);
    BIND_FIELD(_addOnLV);
    BIND_HANDLER(Upgrade);
    BIND_HANDLER(SetBarrier);
    BIND_HANDLER(OnClickedAddOn);
    BIND_HANDLER(PrevBarrier);
    BIND_HANDLER(NextBarrier);
    BIND_HANDLER(OnClickedShopUI);
    BIND_HANDLER(AddMoney);
}

void BarrierUI::OnOpened() {
    // Set before the cells are made, because each one needs the selected kind. The detail itself
    // is not drawn until Initialize is called.
    _data = DataManager::GetBarrierData(UserManager::GetBarrierType());
    Clear();
    for (const BARRIER_TYPE type : EnumValues<BARRIER_TYPE>())
        _cells.Add(*_root).Initialize(type, _data->_type);
    const Vec2 size = _preview->Size();
    Preview::ChangeSize(Saturate(size.x), Saturate(size.y));
}

void BarrierUI::Initialize(BARRIER_TYPE type) {
    _data = DataManager::GetBarrierData(type);
    ResetData();
    ResetChild();
}

void BarrierUI::Browse(int step) {
    constexpr auto KINDS = EnumValues<BARRIER_TYPE>();
    constexpr int COUNT = static_cast<int>(KINDS.size());
    // Adding COUNT keeps the sum from going negative. With six kinds, one step back from 0 gives
    // (0 - 1 + 6) % 6 = 5, and one step on from 5 gives 0. This relies on the enum running from 0
    // without gaps.
    Initialize(static_cast<BARRIER_TYPE>((static_cast<int>(_data->_type) + step + COUNT) % COUNT));
}

void BarrierUI::ResetData() {
    const int level = UserManager::GetBarrierLevel(_data->_type);
    const bool special = BarrierCellUI::IsSpecial(_data->_type);
    for (int slot = 0; slot < UserManager::ADD_ON_SLOTS; ++slot) {
        // The buttons appear only for special kinds, but whether a slot is open, and its turret's
        // level, are kept per slot and are the same for all kinds.
        _addOnBtn[slot]->SetActive(special);
        _addOnIcon[slot]->SetActive(UserManager::IsAddOnOpen(slot));
    }
    ResetAddOnLevel();

    Preview::ChangeModel(*_data, Preview::BARRIER_SLOT);
    _preview->SetTexture(Preview::GetTexture(Preview::BARRIER_SLOT));

    const std::string name = LowerEnumName(_data->_type);
    _nameTxt->SetText(StringManager::GetString(name + "_name"));
    _rareTxt->SetText(StringManager::GetString(special ? "barrier_special" : "barrier_normal"));
    _rareTxt->SetColor(BarrierCellUI::GradeColor(_data->_type));
    _infoTxt->SetText(StringManager::GetString(name + "_info"));
    _lvTxt->SetText(StringManager::Format("barrier_level", level));
    // The terms are visible only while the kind is locked, and they quote the player level that
    // MayUnlock tests.
    _terms->SetActive(level == 0);
    _terms->GetInChildren<Text>()->SetText(StringManager::Format(name + "_terms", _data->_level));
    ShowStrength(level);
    ShowButtons(level);
}

// A locked kind shows what its first two levels would be.
void BarrierUI::ShowStrength(int level) {
    const auto hpAt = [&](int at) { return Util::IntToCommaString(Saturate(Barrier::MaxHPAt(*_data, at))); };
    const auto defenceAt = [&](int at) { return Util::IntToCommaString(Barrier::DefenceAt(*_data, at)); };
    // Level 0 is drawn as level 1, with level 2 as the next. At `_maxLv` the next values and the
    // price all give way to the maximum label, so no figure beyond the last level is worked out.
    const int shown = std::max(level, 1);
    const bool top = level >= _data->_maxLv;
    const std::string max = StringManager::GetString("level_max");
    _currentHp->SetText(hpAt(shown));
    _currentDefence->SetText(defenceAt(shown));
    _nextHp->SetText(top ? max : hpAt(shown + 1));
    _nextDefence->SetText(top ? max : defenceAt(shown + 1));
    _coinValue->SetText(top ? max : Util::IntToCommaString(_data->_upgradeCost));
}

void BarrierUI::ShowButtons(int level) {
    const bool locked = level == 0;
    const bool placed = UserManager::GetBarrierType() == _data->_type;
    ShowCurrency(*_coinIcon, _data->_upgradeMoney);
    // A locked kind can't be upgraded from this button; the unlock button below takes its place,
    // with its own price and currency.
    _upgradeBtn->SetInteractable(!locked && level < _data->_maxLv);

    _setBtn->SetActive(!locked);
    _setBtn->SetInteractable(!placed);
    _setTxt->SetText(StringManager::GetString(placed ? "barrier_already_set" : "barrier_not_set"));

    _unlock->SetActive(locked);
    // The button stays visible but inactive while the player's level is too low.
    _unlock->SetInteractable(MayUnlock());
    ShowCurrency(*_uplockIcon, _data->_moneyType);
    _unlockValue->SetText(Util::IntToCommaString(_data->_cost));
}

void BarrierUI::ResetChild() {
    for (BarrierCellUI* cell : _cells.All()) cell->ResetData(_data->_type);
}

void BarrierUI::ResetAddOnLevel() {
    for (int slot = 0; slot < UserManager::ADD_ON_SLOTS; ++slot) {
        _addOnLV[slot]->SetText(StringManager::Format("level", UserManager::GetAddOnLv(slot)));
    }
}

bool BarrierUI::MayUnlock() const {
    return UserManager::GetLevel() >= _data->_level;
}

void BarrierUI::Upgrade() {
    const int level = UserManager::GetBarrierLevel(_data->_type);
    // Both refusals come before any payment. The player's level counts only for the unlock, so
    // later upgrades are limited by `_maxLv` alone.
    if (level >= _data->_maxLv || (level == 0 && !MayUnlock())) return;
    // Going from level 0 to 1 costs `_cost` in `_moneyType`; each later level, such as 3 to 4,
    // costs `_upgradeCost` in `_upgradeMoney`.
    const bool paid = level == 0 ? PayOrTell(_data->_moneyType, _data->_cost)
                                 : PayOrTell(_data->_upgradeMoney, _data->_upgradeCost);
    if (!paid) return;
    UserManager::AddBarrierLevel(_data->_type);
    // Goes through Initialize rather than ResetData, because the cell in the list shows the level
    // too.
    Initialize(_data->_type);
    _lvTxt->Play(Motion::PUNCH);
}

// ShowButtons offers this only for a kind that is unlocked and not yet placed. The redraw moves
// the placed mark between the cells.
void BarrierUI::SetBarrier() {
    UserManager::SetBarrier(_data->_type);
    Initialize(_data->_type);
}

void BarrierUI::OnClickedAddOn(int index) {
    if (!BarrierCellUI::IsSpecial(_data->_type)) return;
    // An open slot goes straight to its level-up popup; what follows deals only with a closed one.
    if (UserManager::IsAddOnOpen(index)) return PopupManager::Popup<AddOnUI>("UI/AddOnUI")->Initialize(index);

    const int playerLevel = DataManager::GetEtcData("add_on_level")->GetMinValue();
    // Both conditions must hold, and the message names both levels whichever one is missing.
    if (UserManager::GetLevel() < playerLevel || !HasStrongSpecialBarrier()) {
        return PopupManager::OKPopup(StringManager::Format("addon_lock", playerLevel, ADD_ON_BARRIER_LEVEL));
    }
    PopupManager::OKCancelPopup(StringManager::Format("addon_open", ADD_ON_PRICE), [this, index](bool ok) {
        // PayOrTell runs only after the player agrees, and if gems are short it tells the player
        // and the slot stays closed.
        if (ok && PayOrTell(MONEY_TYPE::GEM, ADD_ON_PRICE)) OpenAddOn(index);
    });
}

void BarrierUI::OpenAddOn(int index) {
    UserManager::SetAddOnOpen(index, true);
    // Raises the turret by one level, so a slot that stood at 0 starts at level 1.
    UserManager::AddOnLvUp(index, 1);
    // The slot is open and has its level in the player's state before the field is asked for the
    // turret. Without a current defence line only the state changes.
    if (BarrierControl* line = BarrierControl::Current()) line->CreateAddOn(index);
    UserManager::Save();
    ResetData();
}

// Goes through the main screen and does nothing if there is none, whereas AddMoney opens the shop
// popup itself on its money tab.
void BarrierUI::OnClickedShopUI() {
    if (MainUI* mainUI = PlayScene::GetMainUI()) mainUI->OnClickedAddMoney();
}

void BarrierUI::AddMoney() {
    PopupManager::Popup<ShopUI>("UI/ShopUI")->MoneyTab();
}
