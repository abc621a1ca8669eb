/*
 * Shows one of two passes, chosen by `_type`, and sells it through BuyProduct. The grant comes
 * back through the static methods: ShopPackageUI finds the pass in the package table and forwards
 * it here.
 */
#include "screens/economy/shop/ShopAdPassUI.h"

#include "core/Util.h"
#include "core/data/DataManager.h"
#include "core/popups/PopupManager.h"
#include "core/text/StringManager.h"
#include "platform/base/Log.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Text.h"
#include "screens/economy/shop/Checkout.h"
#include "state/UserManager.h"

REGISTER_COMPONENT(ShopAdPassUI);

namespace {

constexpr const char* TIMED_PASS = "ad_box";
constexpr const char* UNLIMITED_PASS = "ad_complete_box";

}  // namespace

void ShopAdPassUI::Bind(Binder& bind) {
    BIND_VALUE(_type);
    // A layout may leave out this text and the remaining time, so both are tested for null before
    // use.
    BIND_OPTIONAL_FIELD(_infoTxt);
    BIND_FIELD(_costTxt);
    BIND_OPTIONAL_FIELD(_remainTimeTxt);
    BIND_HANDLER(Buy);
}

void ShopAdPassUI::OnShow() {
    _data = DataManager::GetShopPackageData(_type == AD_REWARD_TYPE::UNLIMITED ? UNLIMITED_PASS : TIMED_PASS);
    if (!_data) return;
    if (_infoTxt) _infoTxt->SetText(StringManager::Format("ad_box_title", _data->_day));
    _costTxt->SetText(PriceText(*_data));
    Update();
}

void ShopAdPassUI::Update() {
    if (_remainTimeTxt) ShowRemainingTime(*_remainTimeTxt, UserManager::RemainADRewardTime());
}

void ShopAdPassUI::Buy() {
    if (_data) BuyProduct(_data->_tid);
}

bool ShopAdPassUI::IsPass(const ShopPackageData& package) {
    return package._id == TIMED_PASS || package._id == UNLIMITED_PASS;
}

bool ShopAdPassUI::PurchaseProcess(const std::string& productID, const PopupCallback& callback) {
    const ShopPackageData* pass = DataManager::GetShopPackageDataByProductID(productID);
    if (!pass) return false;
    Log::Info("shop ad process : {}", productID);
    // The caller has to check IsPass first, since a row with another id would be saved with
    // nothing granted. A pass of 30 days is set to 30 * 86400 = 2592000 seconds.
    if (pass->_id == TIMED_PASS) UserManager::SetAdRewardTime(pass->_day * Util::DAY_SECONDS);
    if (pass->_id == UNLIMITED_PASS) UserManager::SetAdRewardUnlimited(true);
    // The callback is copied, because the reference may no longer be valid when the save answers.
    SaveGrant([callback] {
        PopupManager::DisableLoadingUI();
        callback(true);
    });
    return true;
}

bool ShopAdPassUI::PurchaseFinish(const std::string& productID) {
    // A pass gathers no reward lines; the result only tells the caller that the product was found.
    if (!DataManager::GetShopPackageDataByProductID(productID)) return false;
    Log::Info("shop ad finish : {}", productID);
    return true;
}
