/*
 * Runs a shop popup with three pages, one of them visible at a time. Opening lands on the pack
 * page, where PackTab decides from the player's state which offers appear and rebuilds the legend
 * cells; the other two tabs only switch pages. Update then takes down the time pack and the legend
 * section as they run out, but bringing one back takes another PackTab.
 */
#include "screens/economy/shop/ShopUI.h"

#include "core/Util.h"
#include "core/text/StringManager.h"
#include "platform/services/Settings.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/ScrollView.h"
#include "platform/ui/widgets/Text.h"
#include "platform/ui/widgets/Toggle.h"
#include "state/UserManager.h"
#include "state/server/ServerManager.h"

REGISTER_COMPONENT(ShopUI);

namespace {

bool AnyPackLeft(bool (*isBought)(int)) {
    for (int pack = 0; pack < UserManager::PACK_COUNT; ++pack) {
        if (!isBought(pack)) return true;
    }
    return false;
}

// Falls below zero once the network time has passed the end of the offer.
int64_t TimePackSecondsLeft() {
    return UserManager::GetTimePackTime() - ServerManager::GetNetworkTime(true);
}

}  // namespace

void ShopUI::Bind(Binder& bind) {
    PopupBase::Bind(bind);
    BIND_FIELD(_packageObj);
    BIND_FIELD(_defaultObj);
    BIND_FIELD(_moneyObj);
    BIND_FIELD(_tabs);
    BIND_FIELD(_startRect);
    BIND_FIELD(_starterPack);
    BIND_FIELD(_timePack);
    BIND_FIELD(_legendPack);
    BIND_FIELD(_packages);
    BIND_FIELD(_adPassObj);
    BIND_FIELD(_timeTxt);
    BIND_FIELD(_legendRoot);
    BIND_FIELD(_shopPolicy);
    BIND_HANDLER(PackTab);
    BIND_HANDLER(DefaultTab);
    BIND_HANDLER(MoneyTab);
    BIND_HANDLER(ShopPolicyURL);
}

void ShopUI::OnOpened() {
    _shopPolicy->SetActive(StringManager::GetLanguage() == SystemLanguage::KOREAN);
    PackTab();
}

// The pages stand in the same order as `_tabs`, and an index joins the two. The match is by
// address, so `tab` has to be one of the three page objects.
void ShopUI::ShowTab(const Object& tab) {
    const std::array pages{_packageObj, _defaultObj, _moneyObj};
    for (size_t i = 0; i < pages.size(); ++i) {
        pages[i]->SetActive(pages[i] == &tab);
        _tabs[i]->SetOn(pages[i] == &tab);
    }
}

void ShopUI::PackTab() {
    _startRect->SetPosition(0);
    ShowTab(*_packageObj);
    _starterPack->SetActive(AnyPackLeft(UserManager::GetStarterPack));
    _timePack->SetActive(TimePackSecondsLeft() > 0 && AnyPackLeft(UserManager::GetTimePack));
    ShowTimeLeft();

    // Without this, each visit to the tab would add the same offers once more.
    Clear();
    _legendPack->SetActive(!UserManager::GetLegendOffer().empty());
    for (const LegendOffer& offer : UserManager::GetLegendOffer())
        _cells.Add(*_legendRoot).Initialize(offer._id);

    _adPassObj->SetActive(!UserManager::GetAdRewardUnlimited());
}

void ShopUI::DefaultTab() {
    ShowTab(*_defaultObj);
}

void ShopUI::MoneyTab() {
    ShowTab(*_moneyObj);
}

void ShopUI::StartRectEnd() {
    PackTab();
    _startRect->ScrollTo(*_packages);
}

void ShopUI::Update() {
    if (_timePack->IsActive()) ShowTimeLeft();
    if (UserManager::GetLegendOffer().empty()) _legendPack->SetActive(false);
}

void ShopUI::ShowTimeLeft() {
    _timeTxt->SetText(Util::TimeToStringHMS(TimePackSecondsLeft()));
    // A pack already on screen stays at 0 seconds and goes at -1, while PackTab needs at least 1
    // second to show it.
    if (TimePackSecondsLeft() < 0) _timePack->SetActive(false);
}

void ShopUI::ShopPolicyURL() {
    if (const std::string& page = Settings::Get("refund_policy_url"); !page.empty())
        Device::Get().OpenUrl(page);
}
