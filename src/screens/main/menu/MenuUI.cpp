/*
 * Draws the menu panel's return reward or wait, its sale clock and its badges, and opens the hero,
 * forge and shop screens. Showing the panel redraws all but two badges; from then on Update
 * refreshes the sale at every call and the return once a second. Neither of them touches the daily
 * and achievement badges, which wait for a call to ResetDailyNew or ResetAchivementNew.
 */
#include "screens/main/menu/MenuUI.h"

#include "core/Util.h"
#include "core/data/DataManager.h"
#include "core/popups/PopupManager.h"
#include "core/text/StringManager.h"
#include "platform/scene/Time.h"
#include "platform/template/Binder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "promo/MoreManager.h"
#include "screens/main/menu/Feature.h"
#include "state/UserManager.h"
#include "state/server/ServerManager.h"
#include "state/services/PlatformManager.h"

REGISTER_COMPONENT(MenuUI);

namespace {

// A mission counts from its completion until its reward has been taken.
bool HasMissionReward(DAILY_MISSION mission) {
    return UserManager::MissionIsComplete(mission) && !UserManager::GetDailyMissionReward(mission);
}

bool HasAchievementReward(ACHIEVEMENT achievement) {
    const AchievementData* data = DataManager::GetAchievementData(achievement);
    const int64_t claimed = UserManager::GetAchievementLevel(achievement);
    // An achievement with no step to add pays once. With a step of 0 its goal would stay at the
    // first value, and the badge would stay lit after the claim.
    if (!data || (data->_add <= 0 && claimed > 0)) return false;
    // Each claim raises the goal by one step: with a first value of 100, a step of 50 and two
    // claims made, the next reward is due at 200.
    return UserManager::GetAchievementValue(achievement) >= data->_value + claimed * data->_add;
}

bool ShowBadge(Object& badge, bool show) {
    badge.SetActive(show);
    return show;
}

}  // namespace

void MenuUI::Bind(Binder& bind) {
    BIND_FIELD(_gr);
    BIND_FIELD(_rewardTitle);
    BIND_FIELD(_rewardTxt);
    BIND_FIELD(_resetAni);
    BIND_FIELD(_dailyNew);
    BIND_FIELD(_achivementNew);
    BIND_FIELD(_mailNew);
    BIND_FIELD(_attendanceBtn);
    BIND_FIELD(_attendanceLock);
    BIND_FIELD(_systemAchievementUI);
    BIND_FIELD(_moreGameBtn);
    BIND_FIELD(_shopTime);
    BIND_FIELD(_shopTimeValue);
    BIND_HANDLER(OnClickedHeroUI);
    BIND_HANDLER(OnClickedForgeUI);
    BIND_HANDLER(OnClickedShopUI);
    BIND_HANDLER(SystemAchievementUI);
    BIND_HANDLER(Close);
}

void MenuUI::OnShow() {
    const LOGIN_TYPE login = ServerManager::LoginType();
    _systemAchievementUI->SetActive(login == LOGIN_TYPE::ANDROID || login == LOGIN_TYPE::IOS);
    _moreGameBtn->SetActive(KT::MoreManager::Instance().IsReady());
    // The row that holds both buttons goes when neither shows, so this has to follow the two lines
    // above. It asks for each button's own flag, which does not depend on whether the row itself
    // is hidden at the time.
    _moreGameBtn->Parent()->SetActive(_moreGameBtn->IsActiveSelf() || _systemAchievementUI->IsActiveSelf());
    DrawReturn();
    DrawSale();
    ResetMailNew();
}

void MenuUI::Update() {
    if (Time::Tick(_timer, 1)) DrawReturn();
    DrawSale();
}

void MenuUI::DrawSale() {
    const bool isOn = UserManager::IsShopTime();
    _shopTime->SetActive(isOn);
    if (isOn) _shopTimeValue->SetText(Util::TimeToStringHMS(UserManager::GetShopTime()));
}

void MenuUI::DrawReturn() {
    ResetRewardTxt();
    // The return must be both open in the tutorial and available now for the animation to run.
    _resetAni->SetActive(Feature::IsReturnOpen() && UserManager::AvailableReset());
}

void MenuUI::ResetRewardTxt() {
    // Attendance opens only with the end of the tutorial. As DrawReturn comes through here every
    // second, the lock goes soon after that, even while the panel stays open.
    Feature::ShowLock(*_attendanceBtn, *_attendanceLock, UserManager::TutorialComplete());

    const int64_t wait = UserManager::RemainResetTime();
    if (wait > 0) {
        _rewardTitle->SetText(StringManager::GetString("menu_return_time"));
        // The division drops the remainder: a wait of 125 shows as 2, and anything under 60 as 0.
        _rewardTxt->SetText(StringManager::Format("menu_return_time_value", wait / 60));
    } else {
        _rewardTitle->SetText(StringManager::GetString("menu_return_reward"));
        // The reward is a fraction, so 0.25 is shown as 25 and 1.5 as 150.
        _rewardTxt->SetText(
            StringManager::Format("progress_percent", RoundToInt(UserManager::GetResetReward() * 100)));
    }
}

bool MenuUI::ResetDailyNew() {
    return ShowBadge(*_dailyNew, std::ranges::any_of(EnumValues<DAILY_MISSION>(), HasMissionReward));
}

bool MenuUI::ResetAchivementNew() {
    return ShowBadge(*_achivementNew, std::ranges::any_of(EnumValues<ACHIEVEMENT>(), HasAchievementReward));
}

bool MenuUI::ResetMailNew() {
    return ShowBadge(*_mailNew, !UserManager::GetMail().empty());
}

void MenuUI::OnClickedHeroUI() {
    if (Feature::IsOpen(Feature::HEROES)) PopupManager::Popup("UI/HeroUI");
}

void MenuUI::OnClickedForgeUI() {
    if (Feature::IsOpen(Feature::FORGE)) PopupManager::Popup("UI/ForgeUI");
}

void MenuUI::OnClickedShopUI() {
    PopupManager::Popup("UI/ShopUI");
}

void MenuUI::SystemAchievementUI() {
    PlatformManager::Social().ShowAchievementUI();
}

void MenuUI::Close() {
    Owner().SetActive(false);
}

// Only the canvas is switched. The panel stays active, so MainUI::IsMenuOpen gives the same answer
// as before.
void MenuUI::SetVisible(bool visible) {
    _gr->SetEnabled(visible);
}
