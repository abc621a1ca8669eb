/*
 * Gives the shared booster popup its terms for fast mode and sells the package at the price shown
 * here. The instance that was shown last is kept in a static pointer, through which ResetUI and
 * ClosePopup reach the popup without a reference to it.
 */
#include "screens/economy/boosters/CreateFastUI.h"

#include "core/data/DataManager.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Text.h"
#include "screens/economy/shop/Checkout.h"
#include "state/UserManager.h"

REGISTER_COMPONENT(CreateFastUI);

void CreateFastUI::Bind(Binder& bind) {
    BoosterUI::Bind(bind);
    BIND_FIELD(_packGemTxt);
    BIND_HANDLER(OnClickedFastAD);
    BIND_HANDLER(OnClickedFastGem);
    BIND_HANDLER(OnClickedFastPack);
}

void CreateFastUI::OnShow() {
    _instance = this;
    BoosterUI::OnShow();
    _packGemTxt->SetText(DataManager::GetShopPackageData("fast_box")->GetDisplayCost());
}

BoosterUI::Terms CreateFastUI::GetTerms() const {
    // One row holds both gem figures: _value is the seconds and _max the price.
    const EtcData& forGems = *DataManager::GetEtcData("fast_gem_time");
    return {.advertQuestion = "ad_fast_popup",
            .advertSeconds = DataManager::GetEtcAmount("fast_create"),
            .gemSeconds = Saturate(forGems._value),
            .gemPrice = Saturate(forGems._max),
            .packageSecondsLeft = UserManager::RemainFastTicket()};
}

void CreateFastUI::OnClickedFastPack() {
    BuyProduct(DataManager::GetShopPackageData("fast_box")->_tid);
}

void CreateFastUI::ResetUI() {
    // OnShow runs again as a whole, so the terms, the price and the clocks are all read afresh.
    // IsShown is tested because _instance stays set after the popup hides.
    if (_instance && _instance->IsShown()) _instance->OnShow();
}

void CreateFastUI::ClosePopup() {
    if (_instance && _instance->IsShown()) _instance->Close();
}
