/*
 * Drives the main screen: hero creation, the refill and dash charges, the timed boosts and the
 * review prompt. Start restores the switches from the saved state, and Update then advances the
 * charges and timers while the server has started and the field stands. Counts and remaining times
 * belong to UserManager; this class keeps the running refill timer and the handle of the auto play
 * sequence. The button, auto play and the base automation share CreateHero, so its limits hold for
 * all three.
 */
#include "screens/main/hud/MainUI.h"

#include "battle/ObjectManager.h"
#include "battle/PlayManager.h"
#include "battle/stage/PlayScene.h"
#include "core/Util.h"
#include "core/popups/OkCancelUI.h"
#include "core/popups/PopupManager.h"
#include "core/text/StringManager.h"
#include "platform/base/Random.h"
#include "platform/scene/Time.h"
#include "platform/template/Binder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/widgets/ProgressBar.h"
#include "platform/ui/widgets/Text.h"
#include "screens/main/menu/MenuUI.h"
#include "screens/main/tutorial/TutorialFingureUI.h"
#include "screens/main/tutorial/TutorialUI.h"
#include "state/UserManager.h"
#include "state/server/ServerManager.h"
#include "state/services/PlatformManager.h"

REGISTER_COMPONENT(MainUI);

namespace {

// Reaching this stage in any one element is enough for the review prompt.
constexpr int REVIEW_STAGE = 50;

// Less than a day is shown as a clock, and anything longer as whole days rounded down, so a day
// and a half reads as 1.
std::string TimeLeftText(int64_t seconds) {
    return seconds < Util::DAY_SECONDS ? Util::TimeToStringHMS(seconds)
                                       : StringManager::Format("time_day", seconds / Util::DAY_SECONDS);
}

}  // namespace

void MainUI::Bind(Binder& bind) {
    BIND_FIELD(_gr);
    BIND_FIELD(_createAni);
    BIND_FIELD(_chargeAni);
    BIND_FIELD(_refillTimerImage);
    BIND_FIELD(_refillCountText);
    BIND_FIELD(_dailyRefillText);
    BIND_FIELD(_dashCount);
    BIND_FIELD(_dashCoolTime);
    BIND_FIELD(_dashEnable);
    BIND_FIELD(_dashOff);
    BIND_FIELD(_holdEnable);
    BIND_FIELD(_autoEnable);
    BIND_FIELD(_fastEnable);
    BIND_FIELD(_autoADObj);
    BIND_FIELD(_fastAdObj);
    BIND_FIELD(_autoTime);
    BIND_FIELD(_fastTime);
    BIND_FIELD(_returnAdvise);
    BIND_HANDLER(CreateHero);
    BIND_HANDLER(OnClickedHoldUI);
    BIND_HANDLER(OnClickedDashStage);
    BIND_HANDLER(OnClickedReturnStage);
    BIND_HANDLER(OnClickedCloseAdvise);
    BindNavigation(bind);
}

void MainUI::Start() {
    if (!PlayScene::IsFieldStanding()) return;
    _holdEnable->SetActive(UserManager::GetHoldPos());
    // Time left from an earlier session starts the auto play sequence again.
    OnClickedAutoUI(UserManager::GetTimerItemRemainTime(TIMER_ITEM::AUTO_PLAY) > 0);
    OnClickedFastUI(UserManager::GetTimerItemRemainTime(TIMER_ITEM::FAST) > 0);
    FindLocks();
    ResetHeroNew();
    ResetLock();
    ResetDashCount();
}

void MainUI::Update() {
    if (!PlayManager::GetServerStart() || !PlayScene::IsFieldStanding()) return;
    GuideFinger();
    RechargeDash();
    RechargeRefill();
    // During a boss scene the finger and both recharges go on, while the automation, the waiting
    // heroes and the timer display pause.
    if (PlayManager::GetBossScene()) return;

    WatchIdleTime();
    PlaceWaitingHeroes();
    RunBaseAutomation();
    DrawTimers();
}

void MainUI::SetVisible(bool visible) {
    _gr->SetActive(visible);
}

void MainUI::CreateHero() {
    // A hero that waits behind its reveal will take its slot as the reveal closes.
    const int taken = ObjectManager::GetNormalHeroCount() + UserManager::GetWaitingNormalCount();
    // Waiting heroes count as taken slots: with 10 slots, 8 heroes on the field and 2 waiting,
    // nothing is created.
    if (taken >= UserManager::GetMaxNormalSlot()) return;
    if (UserManager::GetRefillCount() <= 0 || PlayManager::GetBossScene() || !PlayScene::IsFieldStanding())
        return;

    UserManager::CountDailyMission(DAILY_MISSION::REFILL);
    UserManager::AddAchievementValue(ACHIEVEMENT::REFILL, 1);
    UserManager::UseDailyRefill(1);
    UserManager::AddRefillCount(-1);
    // If GetHighCreate gives 30, rolls from 0 to 29 make the second kind, and higher rolls the
    // first.
    ObjectManager::NewCreateHero(Random::Int(0, 100) < UserManager::GetHighCreate() ? "normal_2"
                                                                                    : "normal_1");
    if (!UserManager::TutorialComplete()) PlayScene::TutorialUI()->TutorialCheck(TUTORIAL_LIST::CREATE_HERO);
    _createAni->Play(Motion::PUNCH);
}

void MainUI::RechargeRefill() {
    const float refillTime = UserManager::GetRefillTime();
    // At the maximum the timer stands still, so a full stock does not build up hidden progress.
    if (UserManager::GetRefillCount() < UserManager::GetMaxRefillCount()) {
        _refillTimer += Time::Delta();
        _refillTimerImage->SetValue(_refillTimer / refillTime);
    }
    if (_refillTimer > refillTime) {
        // The excess over the refill time is dropped, so one call adds at most one charge.
        _refillTimer = 0;
        _refillTimerImage->SetValue(0);
        UserManager::AddRefillCount(1);
        _chargeAni->Play(Motion::PUNCH);
    }
}

void MainUI::RefillUpdate() {
    const int64_t away =
        UserManager::GetBackgroundPlayTime(UserManager::GetOfflinePercent(FORGE_TYPE::OFFLINE_SPEED));
    // An absence of 600 with a refill time of 20 earns 30 charges. Added to 25 in stock that makes
    // 55, which the next step cuts to a maximum of 40.
    UserManager::AddRefillCount(Saturate(static_cast<float>(away) / UserManager::GetRefillTime()));
    if (UserManager::GetRefillCount() > UserManager::GetMaxRefillCount()) {
        UserManager::SetRefillCount(UserManager::GetMaxRefillCount());
    }
    // Time away has already been paid out in charges, so the running timer starts afresh.
    _refillTimer = 0;
    _refillTimerImage->SetValue(0);
    ResetRefill();
}

void MainUI::ResetRefill() {
    _refillCountText->SetText(
        StringManager::Format("hero_count", UserManager::GetRefillCount(), UserManager::GetMaxRefillCount()));
    _dailyRefillText->SetText(Util::IntToCommaString(UserManager::GetDailyRefill()));
}

void MainUI::RechargeDash() {
    // The panel to show or hide is the parent of the text's object, so the template must keep the
    // text directly inside it.
    Object& panel = *_dashCoolTime->Owner().Parent();
    const int count = UserManager::GetDashCount();
    if (count >= UserManager::GetDashMax()) {
        _dashCoolTime->SetText("MAX");
        panel.SetActive(true);
        return;
    }

    const int64_t waited = ServerManager::GetNetworkTime(true) - UserManager::GetDashTime();
    // With no dash left, the panel is visible only while the menu is open.
    panel.SetActive(count > 0 || IsMenuOpen());
    // A cooldown of 300 with 120 waited shows 180 still to go.
    _dashCoolTime->SetText(Util::TimeToStringMS(UserManager::GetDashCoolTime() - waited));
    if (waited > UserManager::GetDashCoolTime()) UserManager::AddDashCount();
}

void MainUI::ResetDashCount() {
    const int count = UserManager::GetDashCount();
    _dashCount->SetText(std::to_string(count));
    _dashEnable->SetActive(count > 0);
    _dashOff->SetActive(count <= 0);
}

void MainUI::DrawTimers() {
    const int64_t autoLeft = UserManager::GetTimerItemRemainTime(TIMER_ITEM::AUTO_PLAY);
    const int64_t fastLeft = UserManager::GetTimerItemRemainTime(TIMER_ITEM::FAST);
    _autoTime->SetText(TimeLeftText(autoLeft));
    _fastTime->SetText(TimeLeftText(fastLeft));
    // This repeats on each pass with no time left, and it also puts the game speed back to 1.
    if (fastLeft == 0) OnClickedFastUI(false);
    // The check on the mark lets this run once as the time ends, instead of stopping the sequence
    // again on each pass.
    if (autoLeft == 0 && _autoEnable->IsActiveSelf()) OnClickedAutoUI(false);
}

void MainUI::OnClickedAutoUI(bool value) {
    _autoEnable->SetActive(value);
    _autoADObj->SetActive(false);
    // The old sequence is stopped first, so switching on twice never leaves two loops creating and
    // merging heroes.
    Stop(_autoPlay);
    if (value) _autoPlay = Run(AutoPlay());
}

void MainUI::OnClickedFastUI(bool enable) {
    _fastEnable->SetActive(enable);
    _fastAdObj->SetActive(false);
    // The speed follows the time left and not the argument. Passing true without any time lights
    // the mark but keeps speed 1, and DrawTimers then clears the mark.
    Time::SetSpeed(UserManager::GetTimerItemRemainTime(TIMER_ITEM::FAST) > 0 ? PlayManager::GetFastSpeed()
                                                                             : 1);
}

void MainUI::OnClickedHoldUI() {
    UserManager::SetHoldPos(!UserManager::GetHoldPos());
    _holdEnable->SetActive(UserManager::GetHoldPos());
}

void MainUI::OnClickedDashStage() {
    PlayScene::DashStage();
}

void MainUI::OnClickedReturnStage() {
    PlayScene::ResetStage();
}

void MainUI::EnableReturnAdvise(bool enable) {
    // Hiding always works, but showing is ignored until the tutorial is complete.
    if (!enable || UserManager::TutorialComplete()) _returnAdvise->SetActive(enable);
}

bool MainUI::IsEnableReturnAdvise() const {
    return _returnAdvise->IsActiveSelf();
}

void MainUI::OnClickedCloseAdvise() {
    EnableReturnAdvise(false);
}

void MainUI::CheckReviewPopup() {
    const bool seasoned = std::ranges::any_of(EnumValues<ATTRIBUTE_TYPE>(), [](ATTRIBUTE_TYPE element) {
        return UserManager::GetMaxStage(element) >= REVIEW_STAGE;
    });
    if (UserManager::GetReview() || !UserManager::TutorialComplete() || !seasoned) return;

    PlatformManager::EventLog().Log("review");
    // The flag is set and saved for a no as well as a yes, so an answered prompt does not return.
    PopupManager::Popup<OkCancelUI>("UI/ReviewUI")->Initialize("", [](bool ok) {
        if (ok) Util::ReviewPopup();
        UserManager::SetReview(true);
        UserManager::Save();
    });
}
