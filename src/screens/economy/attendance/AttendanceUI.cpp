/*
 * Draws the calendar of daily gifts and hands out today's, once, either plain or doubled after an
 * advert. Initialize picks today's gift and the mode, and a click then leads to GetReward directly
 * or by way of AdReward. Each step asks IsClaimable again, because an advert's answer can arrive
 * after the gift has been taken.
 */
#include "screens/economy/attendance/AttendanceUI.h"

#include "battle/stage/PlayScene.h"
#include "core/data/DataManager.h"
#include "core/text/StringManager.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/common/Adverts.h"
#include "screens/common/Rewards.h"
#include "screens/main/hud/MainUI.h"

REGISTER_COMPONENT(AttendanceUI);

namespace {

constexpr const char* GIFT_HERO = "normal_special";

}  // namespace

void AttendanceUI::Bind(Binder& bind) {
    PopupBase::Bind(bind);
    BIND_FIELD(_check);
    BIND_FIELD(_today);
    BIND_FIELD(_icon);
    BIND_FIELD(_dayTxt);
    BIND_FIELD(_rewardTitle);
    BIND_FIELD(_rewardValue);
    BIND_FIELD(_rewardObj);
    BIND_FIELD(_adObj);
    BIND_FIELD(_closeObj);
    BIND_HANDLER(OnClickedReward);
}

void AttendanceUI::Initialize(bool reward) {
    const int today = UserManager::GetAttendance();
    _reward = !reward;
    // Without a table row for today this is null, and IsClaimable then refuses the claim.
    _data = DataManager::GetAttendanceData(today);
    _rewardObj->SetActive(reward);
    _adObj->SetActive(reward);
    _closeObj->SetActive(!reward);

    for (int day = 1; day <= UserManager::ATTENDANCE_DAYS; ++day) {
        const AttendanceData* gift = DataManager::GetAttendanceData(day);
        if (!gift) continue;
        const int tile = day - 1;
        // On day 3 with the gift on offer, days 1 and 2 are ticked and 3 is highlighted; in the
        // plain calendar days 1 to 3 are ticked and none is highlighted.
        _check[tile]->SetActive(day < today || (day == today && !reward));
        _today[tile]->SetActive(day == today && reward);
        _icon[tile]->SetSprite(RewardIcon(gift->_reward));
        _dayTxt[tile]->SetText(StringManager::Format("attendance_day", day));
        _rewardTitle[tile]->SetText(StringManager::GetString("attendance_" + LowerEnumName(gift->_reward)));
        _rewardValue[tile]->SetText(gift->_reward == REWARD_LIST::AUTO_PLAY
                                        ? StringManager::FormatDuration("time", gift->_value)
                                        : StringManager::Format("attendance_value", gift->_value));
    }
}

void AttendanceUI::OnClickedReward(bool ad) {
    if (!IsClaimable()) return;
    if (ad) {
        // The popup may be closed before the advert ends, so the callback holds a handle and tests
        // it instead of keeping a bare pointer.
        AfterAdvert([self = Handle(this)] {
            if (self) self->AdReward();
        });
    } else {
        GetReward(_data->_value, true);
        Close();
    }
}

void AttendanceUI::AdReward() {
    if (!IsClaimable()) return;
    // A gift of 50 pays 100 this way.
    GetReward(2 * _data->_value, true);
    Close();
}

void AttendanceUI::GetReward(int value, bool popup) {
    if (!IsClaimable()) return;
    const REWARD_LIST kind = _data->_reward;
    const HeroData* hero = kind == REWARD_LIST::HERO ? DataManager::GetHeroData(GIFT_HERO) : nullptr;
    // A hero that was found skips GrantReward and is queued below. When the grant fails, the
    // function returns before the day is marked, so the gift stays unclaimed.
    if (!hero && !UserManager::GrantReward(kind, value)) return ReportUngrantable("attendance", kind, value);

    // Queuing a hero saves the game, so the day is marked before that.
    UserManager::SetAttendanceReward(true);
    // Adds one hero per unit of `value`, so a doubled gift of 1 queues two; without a hero the
    // loop doesn't run.
    for (int count = 0; hero && count < value; ++count) UserManager::AddScoutHero(hero);
    if (popup) AnnounceReward(kind, value, hero);
    MainUI* mainUI = PlayScene::GetMainUI();
    // A gift of auto play also goes to the main screen's auto control, if that screen exists.
    if (mainUI && kind == REWARD_LIST::AUTO_PLAY && value > 0) mainUI->OnClickedAutoUI(true);
    UserManager::Save();
}
