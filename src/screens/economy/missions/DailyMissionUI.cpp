/*
 * Lists the daily missions with their progress and pays their gems. Opening writes the texts that
 * stay fixed, and Update redraws count, bar and buttons from the saved state, so a claim need not
 * touch the widgets. Both reward buttons end in Claim, which tests IsClaimable itself, so
 * whichever comes second pays nothing.
 */
#include "screens/economy/missions/DailyMissionUI.h"

#include <algorithm>

#include "battle/stage/PlayScene.h"
#include "core/Util.h"
#include "core/data/DataManager.h"
#include "core/text/StringManager.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/ProgressBar.h"
#include "platform/ui/widgets/Text.h"
#include "screens/common/Adverts.h"
#include "screens/common/Rewards.h"

REGISTER_COMPONENT(DailyMissionUI);

void DailyMissionUI::Bind(Binder& bind) {
    PopupBase::Bind(bind);
    BIND_FIELD(_title);
    BIND_FIELD(_value);
    BIND_FIELD(_rewardValue);
    BIND_FIELD(_reward);
    BIND_FIELD(_adReward);
    BIND_FIELD(_complete);
    BIND_FIELD(_fillImg);
    BIND_HANDLER(OnClickedReward);
    BIND_HANDLER(OnClickedADReward);
}

void DailyMissionUI::OnOpened() {
    for (const DAILY_MISSION mission : EnumValues<DAILY_MISSION>()) {
        const DailyData& data = *DataManager::GetDailyData(mission);
        _title[mission]->SetText(
            StringManager::Format("daily_mission_" + LowerEnumName(mission), data._count));
        _rewardValue[mission]->SetText(Util::IntToCommaString(data._reward));
    }
    Update();
}

void DailyMissionUI::Update() {
    for (const DAILY_MISSION mission : EnumValues<DAILY_MISSION>()) {
        const int count = UserManager::GetDailyMissionCount(mission);
        const int target = DataManager::GetDailyData(mission)->_count;
        const bool complete = UserManager::MissionIsComplete(mission);
        const bool taken = complete && UserManager::GetDailyMissionReward(mission);
        _value[mission]->SetText(StringManager::Format("daily_mission_value", count, target));
        // The casts keep the fraction: 3 of 10 fills 0.3, where whole numbers would give 0. A
        // complete mission shows full without dividing.
        _fillImg[mission]->SetValue(complete ? 1 : static_cast<float>(count) / static_cast<float>(target));
        _complete[mission]->SetActive(taken);
        for (Button* button : {_reward[mission], _adReward[mission]}) {
            button->SetActive(!taken);
            button->SetInteractable(IsClaimable(mission));
        }
    }
}

void DailyMissionUI::OnClickedReward(DAILY_MISSION mission) {
    Claim(mission, 1);
}

void DailyMissionUI::OnClickedADReward(DAILY_MISSION mission) {
    // This test avoids an advert for nothing; Claim tests again, as the state may change in
    // between. The callback holds only the mission, so it does not depend on this popup staying
    // open.
    if (IsClaimable(mission)) AfterAdvert([mission] { AdReward(mission); });
}

bool DailyMissionUI::IsClaimable(DAILY_MISSION mission) {
    return UserManager::MissionIsComplete(mission) && !UserManager::GetDailyMissionReward(mission);
}

void DailyMissionUI::Claim(DAILY_MISSION mission, int times) {
    if (!IsClaimable(mission)) return;
    // With a reward of 20, the plain button pays 20 and the advert 40.
    const int gems = times * DataManager::GetDailyData(mission)->_reward;
    // Set before CheckEvent, which must already see this mission as taken to notice the last claim
    // of the day.
    UserManager::SetDailyMissionReward(mission, true);
    UserManager::AddMoney(MONEY_TYPE::GEM, gems);
    AnnounceReward(REWARD_LIST::GEM, gems);
    PlayScene::ResetNewIcon();
    CheckEvent(mission);
}

void DailyMissionUI::CheckEvent(DAILY_MISSION mission) {
    // Logged numbers start at 1, so the mission with index 0 gives Mission_no1_clear.
    PlatformManager::EventLog().Log(fmt::format("Mission_no{}_clear", Index(mission) + 1));
    if (std::ranges::all_of(EnumValues<DAILY_MISSION>(), UserManager::GetDailyMissionReward)) {
        PlatformManager::EventLog().Log("Mission_Day_clear");
    }
}
