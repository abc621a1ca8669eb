// The main screen's ways to the other screens, with their locks and badges.

#include "battle/PlayManager.h"
#include "core/OptionManager.h"
#include "core/popups/PopupManager.h"
#include "core/resources/ResourceManager.h"
#include "platform/scene/Input.h"
#include "platform/scene/Time.h"
#include "platform/template/Binder.h"
#include "platform/ui/Widget.h"
#include "promo/UIMoregames.h"
#include "screens/economy/attendance/AttendanceUI.h"
#include "screens/economy/barrier/BarrierUI.h"
#include "screens/economy/shop/ShopUI.h"
#include "screens/main/hud/MainUI.h"
#include "screens/main/menu/Feature.h"
#include "screens/main/menu/MenuUI.h"
#include "screens/main/scout/ScoutUI.h"
#include "screens/main/tutorial/TutorialFingureUI.h"
#include "state/UserManager.h"

namespace {

// Above every other screen.
constexpr int POWER_SAVING_ORDER = 31000;

}  // namespace

void MainUI::BindNavigation(Binder& bind) {
    BIND_FIELD(_menuUI);
    BIND_FIELD(_newObj);
    BIND_FIELD(_heroNew);
    BIND_FIELD(_finguer);
    BIND_FIELD(_createBtn);
    BIND_FIELD(_menuBtn);
    BIND_FIELD(_heroBtn);
    BIND_FIELD(_forgeBtn);
    BIND_FIELD(_resetBtn);
    BIND_FIELD(_bossBtn);
    BIND_FIELD(_scoutBtn);
    BIND_FIELD(_energyBtn);
    BIND_FIELD(_rewardBtn);
    BIND_FIELD(_normalStageBtn);
    BIND_HANDLER(OnClickedMenuUI);
    BIND_HANDLER(OnClickedAutoPopUp);
    BIND_HANDLER(OnClickedFastPopUp);
    BIND_HANDLER(OnClickedScoutUI);
    BIND_HANDLER(OnClickedBossUI);
    BIND_HANDLER(OnClickedEnergyDrinkUI);
    BIND_HANDLER(OnClickedBarrierUI);
    BIND_HANDLER(OnClickedDailyUI);
    BIND_HANDLER(OnClickedAchievementUI);
    BIND_HANDLER(OnClickedAttendanceUI);
    BIND_HANDLER(OnClickedOptionUI);
    BIND_HANDLER(OnClickedMailUI);
    BIND_HANDLER(OnClickedAddMoney);
    BIND_HANDLER(OnClickedMoreGame);
    BIND_HANDLER(OnClickedPowerSaving);
}

// The panel's own active flag is the one record of its being open, so a close through
// MenuUI::Close needs nothing kept in step here. MenuUI::SetVisible switches only the panel's
// canvas, so a panel hidden that way still counts as open.
bool MainUI::IsMenuOpen() const {
    return _menuUI->Owner().IsActiveSelf();
}

void MainUI::OnClickedMenuUI() {
    _menuUI->Owner().SetActive(!IsMenuOpen());
}

void MainUI::OnClickedAutoPopUp() {
    PopupManager::Popup("UI/AutoPlayUI");
}

void MainUI::OnClickedFastPopUp() {
    PopupManager::Popup("UI/CreateFastUI");
}

// The check reads the tutorial step at the moment of the press, so it holds even if ResetLock has
// not redrawn the button since that step changed. Of the handlers here that open a screen, this
// one alone also closes the menu panel.
void MainUI::OnClickedScoutUI() {
    if (!Feature::IsOpen(Feature::SCOUT)) return;
    ScoutUI::Open();
    _menuUI->Close();
}

void MainUI::OnClickedBossUI() {
    if (Feature::IsOpen(Feature::BOSS)) PopupManager::Popup("UI/BossUI");
}

void MainUI::OnClickedEnergyDrinkUI() {
    if (Feature::IsOpen(Feature::ENERGY)) PopupManager::Popup("UI/EnergyDrinkUI");
}

void MainUI::OnClickedBarrierUI() {
    PopupManager::Popup<BarrierUI>("UI/BarrierUI")->Initialize(UserManager::GetBarrierType());
}

void MainUI::OnClickedDailyUI() {
    PopupManager::Popup("UI/DailyMissionUI");
}

void MainUI::OnClickedAchievementUI() {
    PopupManager::Popup("UI/AchievementUI");
}

void MainUI::OnClickedAttendanceUI() {
    PopupManager::Popup<AttendanceUI>("UI/AttendanceUI")->Initialize(false);
}

void MainUI::OnClickedOptionUI() {
    PopupManager::Popup("UI/OptionUI");
}

void MainUI::OnClickedMailUI() {
    PopupManager::Popup("UI/MailUI");
}

void MainUI::OnClickedAddMoney() {
    PopupManager::Popup<ShopUI>("UI/ShopUI")->MoneyTab();
}

void MainUI::OnClickedAutoShop() {
    PopupManager::Popup<ShopUI>("UI/ShopUI")->StartRectEnd();
}

void MainUI::OnClickedMoreGame() {
    KT::UIMoregames::Offer();
}

// The flag goes up before the screen is loaded, and PowerSavingUI::OnShow raises it again.
// PowerSavingUI::OnHide takes it down, and until then WatchIdleTime holds its timer at 0, so the
// idle count starts afresh after the screen has gone.
void MainUI::OnClickedPowerSaving() {
    PlayManager::SetPowerSave(true);
    PopupManager::PopupAtOrder(*ResourceManager::Load("UI/PowerSavingUI"), POWER_SAVING_ORDER);
}

// Counts the time since the last press and opens the power-saving screen when the count reaches
// the player's limit. With a limit of 300, a press at 299 puts the count back to 0 and the whole
// wait begins again.
void MainUI::WatchIdleTime() {
    const float limit = OptionManager::GetPowerSave();
    // A limit of 0 turns the feature off; without this test Tick would be given a period of zero.
    // Time spent in the power-saving screen or in the more-games offer does not count as idle.
    if (PlayManager::GetPowerSave() || KT::UIMoregames::_isEnable || limit == 0 || Input::WasPressed()) {
        _powerSaveTimer = 0;
    } else if (Time::Tick(_powerSaveTimer, limit)) {
        OnClickedPowerSaving();
    }
}

// Looks up each padlock under its button, by a name that differs from button to button and must
// match the layout exactly. It needs the buttons that BindNavigation binds, and has to run before
// ResetLock, which dereferences what is found here.
void MainUI::FindLocks() {
    _heroLock = _heroBtn->Owner().Find("Lock");
    _forgeLock = _forgeBtn->Owner().Find("Lock");
    _resetLock = _resetBtn->Owner().Find("ReturnLock");
    _scoutLock = _scoutBtn->Owner().Find("ScoutLock");
    _bossLock = _bossBtn->Owner().Find("DayLock");
    _energeLock = _energyBtn->Owner().Find("EnergyLock");
}

// Draws the locks as they stand at the call, so it has to be called again when the tutorial moves
// on. Most features stay open once their step is reached, but the return closes again after its
// own step until the tutorial is complete, hence IsReturnOpen.
void MainUI::ResetLock() {
    Feature::ShowLock(*_heroBtn, *_heroLock, Feature::IsOpen(Feature::HEROES));
    Feature::ShowLock(*_forgeBtn, *_forgeLock, Feature::IsOpen(Feature::FORGE));
    Feature::ShowLock(*_resetBtn, *_resetLock, Feature::IsReturnOpen());
    Feature::ShowLock(*_scoutBtn, *_scoutLock, Feature::IsOpen(Feature::SCOUT));
    Feature::ShowLock(*_bossBtn, *_bossLock, Feature::IsOpen(Feature::BOSS));
    Feature::ShowLock(*_energyBtn, *_energeLock, Feature::IsOpen(Feature::ENERGY));
}

// One hero still marked as new is enough for the badge, and a player without heroes gets none.
bool MainUI::ResetHeroNew() {
    const bool isNew = std::ranges::any_of(UserManager::GetUserHero(), &UserHeroData::_new);
    _heroNew->SetActive(isNew);
    return isNew;
}

void MainUI::ResetNewIcon(bool value) {
    _newObj->SetActive(value);
}
