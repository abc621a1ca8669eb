/*
 * Shows a pack of heroes from the data table and sells it without the store. Buy checks the room
 * for heroes, asks the player and hands the row to Sell. Sell takes the payment, queues the
 * heroes, saves, and shows the rewards once the save has answered.
 */
#include "screens/economy/shop/ShopDefaultUI.h"

#include "core/Util.h"
#include "core/data/DataManager.h"
#include "core/popups/PopupManager.h"
#include "core/text/StringManager.h"
#include "core/widgets/HeroPortrait.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Text.h"
#include "screens/common/Payment.h"
#include "screens/economy/shop/Checkout.h"
#include "state/UserManager.h"

REGISTER_COMPONENT(ShopDefaultUI);

namespace {

void Sell(const ShopDefaultData& pack) {
    if (!PayOrTell(CurrencyOf(pack), pack._cost)) return;
    QueueHeroes(pack._heroID, pack._count);
    QueueHeroes(pack._bonusID, pack._bonusCount);
    // `pack` is held by reference until the save answers, so it has to be a row of the data table
    // and not a local copy.
    SaveGrant([&pack] {
        // Lines left from an earlier reward would otherwise appear among these.
        PopupManager::ClearReward();
        AddHeroReward(pack._heroID, pack._count);
        AddHeroReward(pack._bonusID, pack._bonusCount);
        PopupManager::RewardPopup();
    });
}

}  // namespace

void ShopDefaultUI::Bind(Binder& bind) {
    BIND_VALUE(_id);
    BIND_FIELD(_portrait);
    BIND_FIELD(_titleTxt);
    BIND_FIELD(_infoTxt);
    BIND_FIELD(_costTxt);
    BIND_HANDLER(Buy);
}

void ShopDefaultUI::OnShow() {
    _data = DataManager::GetShopDefaultData(_id);
    const HeroData* hero = _data ? DataManager::GetHeroData(_data->_heroID) : nullptr;
    if (!hero) return;
    const HeroData* bonus = DataManager::GetHeroData(_data->_bonusID);
    // A bonus hero takes the picture, while the title and the info still follow the main hero.
    _portrait->Show(bonus ? *bonus : *hero);

    if (hero->IsSpecial()) {
        _titleTxt->SetText(StringManager::GetString(hero->_id));
        _infoTxt->SetText(StringManager::Format("hero_pack_info",
                                                StringManager::GetString(LowerEnumName(hero->_attribute))));
    } else {
        _titleTxt->SetText(StringManager::GetString(_id + "_title"));
        _infoTxt->SetText(StringManager::GetString(_id + "_info"));
    }
    _costTxt->SetText(PriceText(*_data));
}

void ShopDefaultUI::Buy() {
    if (!_data || !HasRoomForHeroes()) return;
    // The callback holds the row and not the cell, so a yes can be carried out even if the cell
    // has gone.
    ConfirmPurchase(_titleTxt->GetText(), PriceWords(_data->_costType, _data->_cost),
                    [pack = _data] { Sell(*pack); });
}
