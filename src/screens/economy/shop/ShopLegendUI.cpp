/*
 * Runs a cell that lives no longer than its offer: Update looks the offer up each time and
 * releases the cell once it is missing or over. A purchase removes the offer, so the next Update
 * takes the cell away. The price and the number of stones come from the "legend_offer" row, which
 * has to exist.
 */
#include "screens/economy/shop/ShopLegendUI.h"

#include "core/Util.h"
#include "core/data/DataManager.h"
#include "core/popups/PopupManager.h"
#include "core/resources/ResourceManager.h"
#include "core/text/StringManager.h"
#include "core/widgets/HeroPortrait.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/common/Payment.h"
#include "screens/economy/shop/Checkout.h"
#include "state/UserManager.h"
#include "state/server/ServerManager.h"

REGISTER_COMPONENT(ShopLegendUI);

namespace {

const EtcData& Terms() {
    return *DataManager::GetEtcData("legend_offer");
}

int Stones() {
    return Saturate(Terms()._max);
}

std::optional<LegendOffer> OfferOf(const HeroData& hero) {
    const std::vector<LegendOffer>& offers = UserManager::GetLegendOffer();
    const auto found = std::ranges::find(offers, hero._id, &LegendOffer::_id);
    // The offer is returned as a copy, so it stays valid while RemoveLegendOffer changes the list
    // it came from.
    return found == offers.end() ? std::nullopt : std::optional(*found);
}

}  // namespace

void ShopLegendUI::Bind(Binder& bind) {
    BIND_FIELD(_portrait);
    BIND_FIELD(_nameTxt);
    BIND_FIELD(_drinkImg);
    BIND_FIELD(_drinkTxt);
    BIND_FIELD(_timeTxt);
    BIND_FIELD(_costTxt);
    BIND_HANDLER(Buy);
}

void ShopLegendUI::Initialize(const std::string& heroID) {
    _heroData = DataManager::GetHeroData(heroID);
    if (!_heroData) return ResourceManager::Release(&Owner());
    _portrait->Show(*_heroData);
    _nameTxt->SetText(StringManager::GetString("shop_" + heroID));
    _drinkImg->SetSprite("Image/Icon/drink_" + LowerEnumName(_heroData->_attribute));
    _drinkTxt->SetText(Util::IntToCommaString(Stones()));
    _costTxt->SetText(Util::IntToCommaString(Terms().GetIntValue()));
    // Fills in the time at once, and releases the cell if its offer has already gone.
    Update();
}

void ShopLegendUI::Update() {
    const std::optional<LegendOffer> offer = OfferOf(*_heroData);
    // An end at 5000 and a clock at 4000 leave 1000 seconds, or 16 minutes and 40 seconds. A
    // missing offer counts as 0, which is treated as over.
    const int64_t left = offer ? offer->_time - ServerManager::GetNetworkTime(true) : 0;
    if (left <= 0) return ResourceManager::Release(&Owner());
    _timeTxt->SetText(StringManager::Format("shop_legend_time", Util::TimeToStringHMS(left)));
}

void ShopLegendUI::Buy() {
    // The offer may run out, and take this cell with it, while the question is open.
    const std::string what = StringManager::GetString(_heroData->_id);
    ConfirmPurchase(what, PriceWords(COST_TYPE::GEM, Terms().GetIntValue()), [cell = Handle(this)] {
        // The cell is tested before the payment, so no gems are taken for an offer that has left
        // the screen.
        if (cell.GetShown() && PayOrTell(MONEY_TYPE::GEM, Terms().GetIntValue())) cell->PurchaseProcess();
    });
}

// Takes no gems itself, so the caller must have collected the price first.
void ShopLegendUI::PurchaseProcess() {
    if (const std::optional<LegendOffer> offer = OfferOf(*_heroData)) UserManager::RemoveLegendOffer(*offer);
    UserManager::AddStone(_heroData->_attribute, Stones());
    UserManager::AddScoutHero(_heroData);
    // Captures the hero and not the cell: the offer is already removed, so Update may release the
    // cell before the save answers.
    SaveGrant([hero = _heroData] {
        PopupManager::DisableLoadingUI();
        PopupManager::ClearReward();
        AddHeroReward(hero->_id, 1);
        PopupManager::AddReward(REWARD_LIST::REINFORCE_DRINK, Stones(), hero->_attribute);
        PopupManager::RewardPopup();
    });
}
