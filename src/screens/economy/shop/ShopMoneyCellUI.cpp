/*
 * Sells bundles by two routes. One priced in money goes through BuyProduct and comes back to the
 * static PurchaseProcess and PurchaseFinish, while the others are paid for in Exchange after a
 * question. Both routes count with AmountOf, and `_isFirst` carries the doubling from the grant to
 * the display.
 */
#include "screens/economy/shop/ShopMoneyCellUI.h"

#include "core/Util.h"
#include "core/data/DataManager.h"
#include "core/popups/PopupManager.h"
#include "core/text/StringManager.h"
#include "platform/base/Log.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Text.h"
#include "screens/common/Rewards.h"
#include "screens/economy/shop/Checkout.h"
#include "state/UserManager.h"

REGISTER_COMPONENT(ShopMoneyCellUI);

namespace {

int AmountOf(const ShopData& bundle, bool doubled = false) {
    // An origin of 1000 and a bonus of 200 give 1200, or 2400 when doubled. Both steps stop at the
    // int limit instead of overflowing.
    return SaturatingMultiply(SaturatingAdd(bundle._origin, bundle._bonus), doubled ? 2 : 1);
}

void ShowReward(const ShopData& bundle, int amount) {
    AnnounceReward(bundle._type == MONEY_TYPE::COIN ? REWARD_LIST::GOLD : REWARD_LIST::GEM, amount);
}

void Exchange(const ShopData& bundle) {
    // The payment comes first, and if it fails nothing is added or saved.
    if (!UserManager::UseMoney(CurrencyOf(bundle), bundle._cost)) return PopupManager::OKPopup("gem_empty");
    UserManager::AddMoney(bundle._type, AmountOf(bundle));
    SaveGrant([&bundle] { ShowReward(bundle, AmountOf(bundle)); });
}

}  // namespace

void ShopMoneyCellUI::Bind(Binder& bind) {
    BIND_VALUE(_id);
    BIND_FIELD(_mainTxt);
    BIND_FIELD(_bonusTxt);
    BIND_FIELD(_mergeTxt);
    BIND_FIELD(_costTxt);
    BIND_FIELD(_doubleIcon);
    BIND_HANDLER(Buy);
}

void ShopMoneyCellUI::OnShow() {
    _data = DataManager::GetShopDataByID(_id);
    if (!_data) return;
    const std::string prefix = "shop_" + LowerEnumName(_data->_type);
    _mainTxt->SetText(StringManager::Format(prefix + "_origin", Util::IntToCommaString(_data->_origin)));
    _bonusTxt->SetText(StringManager::Format(prefix + "_bonus", Util::IntToCommaString(_data->_bonus)));
    _mergeTxt->SetText(StringManager::Format(prefix + "_merge", Util::IntToCommaString(AmountOf(*_data))));
    _costTxt->SetText(PriceText(*_data));
    Update();
}

void ShopMoneyCellUI::Update() {
    // Asked again on every update, so the icon goes away once the first purchase is recorded.
    _doubleIcon->SetActive(_data && _data->_costType == COST_TYPE::MONEY &&
                           !UserManager::IsShopGemPurchased(_data->_tid));
}

void ShopMoneyCellUI::Buy() {
    if (!_data) return;
    if (_data->_costType == COST_TYPE::MONEY) return BuyProduct(_data->_tid);
    // The text is the one for the origin, but the number includes the bonus, so the question names
    // the full amount.
    const std::string what =
        StringManager::Format("shop_" + LowerEnumName(_data->_type) + "_origin", AmountOf(*_data));
    ConfirmPurchase(what, PriceWords(_data->_costType, _data->_cost),
                    [bundle = _data] { Exchange(*bundle); });
}

bool ShopMoneyCellUI::PurchaseProcess(const std::string& productID, const PopupCallback& callback) {
    const ShopData* bundle = DataManager::GetShopDataByProductID(productID);
    if (!bundle) return false;
    // Has to be read before the product is recorded, because from then on it counts as purchased.
    _isFirst = !UserManager::IsShopGemPurchased(productID);
    if (_isFirst) UserManager::AddShopGemPurchased(productID);
    Log::Info("shop money process : {}", productID);
    // Added before the saves are written, so that both contain it.
    UserManager::AddMoney(bundle->_type, AmountOf(*bundle, _isFirst));
    SaveProductGrant(callback);
    return true;
}

bool ShopMoneyCellUI::PurchaseFinish(const std::string& productID) {
    const ShopData* bundle = DataManager::GetShopDataByProductID(productID);
    if (!bundle) return false;
    Log::Info("shop money finish : {}", productID);
    // Relies on the flag of the latest grant, so it has to follow the PurchaseProcess of the same
    // product before another one starts.
    ShowReward(*bundle, AmountOf(*bundle, _isFirst));
    return true;
}
