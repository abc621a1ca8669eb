/*
 * Sells packs that can be had once and grants what is in them. A card finds its row by `_id`,
 * shows it, and passes the product to BuyProduct. The grant itself runs in two static steps that
 * know only the product ID: PurchaseProcess changes the player's state and saves it, and
 * PurchaseFinish puts together the reward popup. The bought flag, kept by UserManager under the
 * pack's index, is the link back to the card.
 */
#include "screens/economy/shop/ShopStarterPack.h"

#include "core/Util.h"
#include "core/data/DataManager.h"
#include "core/popups/PopupManager.h"
#include "core/text/StringManager.h"
#include "platform/base/Log.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "screens/economy/shop/Checkout.h"
#include "state/UserManager.h"

REGISTER_COMPONENT(ShopStarterPack);

namespace {

constexpr const char* PLAIN_HERO = "normal_10";
constexpr const char* GOLDEN_HERO = "normal_special";

}  // namespace

void ShopStarterPack::Bind(Binder& bind) {
    BIND_VALUE(_id);
    BIND_FIELD(_nameTxt);
    BIND_FIELD(_coinTxt);
    BIND_FIELD(_gemTxt);
    BIND_FIELD(_hero1Txt);
    BIND_FIELD(_hero2Txt);
    BIND_FIELD(_costTxt);
    BIND_FIELD(_buyBtn);
    BIND_FIELD(_boughtMark);
    BIND_HANDLER(Buy);
}

void ShopStarterPack::OnShow() {
    _data = DataManager::GetShopStarterData(_id);
    if (!_data) return;
    _nameTxt->SetText(StringManager::GetString(_id + "_title"));
    _coinTxt->SetText(Util::IntToCommaString(_data->_coin));
    _gemTxt->SetText(Util::IntToCommaString(_data->_gem));
    _hero1Txt->SetText(StringManager::Format("starter_package_normal_10", _data->_normal));
    _hero2Txt->SetText(StringManager::Format("starter_package_special_10", _data->_special));
    _costTxt->SetText(PriceText(*_data));
    Update();
}

// The flag is read again at each update, so a purchase that completes while the card is showing
// disables the button without a call to the card. Time packs and starter packs have separate
// flags, so the same index can be bought in one and still free in the other.
void ShopStarterPack::Update() {
    if (!_data) return;
    const bool bought = _data->_type == STARTER_TYPE::TIME ? UserManager::GetTimePack(_data->_index)
                                                           : UserManager::GetStarterPack(_data->_index);
    _buyBtn->SetInteractable(!bought);
    _boughtMark->SetActive(bought);
}

void ShopStarterPack::Buy() {
    // Room is checked before the purchase starts, because PurchaseProcess queues the heroes
    // without asking again.
    if (_data && HasRoomForHeroes()) BuyProduct(_data->_tid);
}

bool ShopStarterPack::PurchaseProcess(const std::string& productID, const PopupCallback& callback) {
    const ShopStarterData* pack = DataManager::GetShopStarterDataByProductID(productID);
    if (!pack) return false;
    Log::Info("shop starter process : {}", productID);
    (pack->_type == STARTER_TYPE::TIME ? UserManager::SetTimePack : UserManager::SetStarterPack)(pack->_index,
                                                                                                 true);
    UserManager::AddMoney(MONEY_TYPE::COIN, pack->_coin);
    UserManager::AddMoney(MONEY_TYPE::GEM, pack->_gem);
    QueueHeroes(PLAIN_HERO, pack->_normal);
    QueueHeroes(GOLDEN_HERO, pack->_special);
    // Comes last, so that the flag, the money and the heroes are in place before the grant is
    // saved.
    SaveProductGrant(callback);
    return true;
}

bool ShopStarterPack::PurchaseFinish(const std::string& productID) {
    const ShopStarterData* pack = DataManager::GetShopStarterDataByProductID(productID);
    if (!pack) return false;
    Log::Info("shop starter finish : {}", productID);
    // Rewards still listed from an earlier popup would otherwise appear beside this pack's.
    PopupManager::ClearReward();
    if (pack->_coin > 0) PopupManager::AddReward(REWARD_LIST::GOLD, pack->_coin);
    if (pack->_gem > 0) PopupManager::AddReward(REWARD_LIST::GEM, pack->_gem);
    AddHeroReward(PLAIN_HERO, pack->_normal);
    AddHeroReward(GOLDEN_HERO, pack->_special);
    PopupManager::RewardPopup();
    return true;
}
