/*
 * Fills the popup from the stored offline reward and pays the coins on one of two paths that share
 * `_reward`. AdReward pays a doubled sum and then calls Close, while a Close that comes first pays
 * the plain sum itself. The first path to run sets the flag, and the other finds it set and adds
 * nothing. Initialize has to run before each use, because it clears that flag.
 */
#include "screens/economy/offline/OfflineUI.h"

#include <utility>

#include "core/Util.h"
#include "core/text/StringManager.h"
#include "platform/math/Math.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Text.h"
#include "screens/common/Adverts.h"
#include "screens/common/Rewards.h"

REGISTER_COMPONENT(OfflineUI);

void OfflineUI::Bind(Binder& bind) {
    PopupBase::Bind(bind);
    BIND_FIELD(_timeTxt);
    BIND_FIELD(_beforeTxt);
    BIND_FIELD(_afterTxt);
    BIND_FIELD(_repeatTxt);
    BIND_FIELD(_speedTxt);
    BIND_FIELD(_coinTxt);
    BIND_FIELD(_rewardPercentTxt);
    BIND_HANDLER(OnClickedReward);
}

void OfflineUI::Initialize() {
    const OfflineReward& earned = UserManager::GetOfflineReward();
    _reward = false;
    _timeTxt->SetText(StringManager::Format("offline_time", Util::TimeToStringHMS(earned._time)));
    _beforeTxt->SetText(Util::IntToCommaString(earned._before));
    _afterTxt->SetText(Util::IntToCommaString(earned._after));
    _repeatTxt->SetText(StringManager::Format("offline_repeat", earned._repeat));
    _speedTxt->SetText(StringManager::Format("offline_speed_txt", earned._speed));
    _rewardPercentTxt->SetText(StringManager::Format("offline_efficiency_txt", earned._efficiency));
    _coinTxt->SetText(Util::IntToCommaString(earned._coin));
}

void OfflineUI::OnClickedReward(bool ad) {
    if (!ad) return Close();
    // The sum is taken at the click: 500 coins become 1000, held at the int limit. If the popup is
    // closed during the advert, Close has already paid the plain sum, and GetShown stops the
    // callback.
    AfterAdvert([self = Handle(this), coin = UserManager::GetOfflineReward()._coin] {
        if (self.GetShown()) self->AdReward(SaturatingAdd(coin, coin));
    });
}

void OfflineUI::AdReward(int coin) {
    if (std::exchange(_reward, true)) return;
    UserManager::AddMoney(MONEY_TYPE::COIN, coin);
    AnnounceReward(REWARD_LIST::GOLD, coin);
    Close();
}

void OfflineUI::Close() {
    if (!std::exchange(_reward, true)) {
        const int coin = UserManager::GetOfflineReward()._coin;
        UserManager::AddMoney(MONEY_TYPE::COIN, coin);
        PopupManager::SimpleRewardPopup(StringManager::Format("reward_gold", coin));
    }
    UserManager::Save();
    PopupBase::Close();
}
