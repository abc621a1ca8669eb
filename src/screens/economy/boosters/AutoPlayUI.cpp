/*
 * Supplies the auto-play figures to the shared booster popup and sends its package button to the
 * main screen's shop.
 */
#include "screens/economy/boosters/AutoPlayUI.h"

#include "battle/stage/PlayScene.h"
#include "core/data/DataManager.h"
#include "platform/template/Binder.h"
#include "screens/main/hud/MainUI.h"
#include "state/UserManager.h"

REGISTER_COMPONENT(AutoPlayUI);

void AutoPlayUI::Bind(Binder& bind) {
    BoosterUI::Bind(bind);
    BIND_HANDLER(OnClickedAutoAD);
    BIND_HANDLER(OnClickedAutoGem);
    BIND_HANDLER(OnClickedAutoPack);
}

BoosterUI::Terms AutoPlayUI::GetTerms() const {
    // The fields of this entry are not a range here: `_min` is the seconds an advert gives,
    // `_value` the seconds bought with gems, and `_max` the gem price.
    const EtcData& row = *DataManager::GetEtcData("auto_ad_time");
    return {.advertQuestion = "ad_auto_popup",
            .advertSeconds = Saturate(row._min),
            .gemSeconds = Saturate(row._value),
            .gemPrice = Saturate(row._max),
            .packageSecondsLeft = UserManager::RemainAutoBoxTicket()};
}

void AutoPlayUI::OnClickedAutoPack() {
    if (MainUI* mainUI = PlayScene::GetMainUI()) mainUI->OnClickedAutoShop();
}
