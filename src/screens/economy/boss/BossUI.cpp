/*
 * Runs the boss lobby. The title view offers the elements, and OnClickedScroll swaps it for one
 * element's list until ScrollBack returns to it. Once a second Update refills tickets and locks
 * elements whose day has ended. Tickets, team and tutorial progress are read from UserManager, and
 * the time comes from ServerManager. The tutorial hands follow the player from element to team,
 * then to the first level, and at last to the close button.
 */
#include "screens/economy/boss/BossUI.h"

#include "battle/PlayManager.h"
#include "core/Util.h"
#include "core/data/DataManager.h"
#include "core/popups/PopupManager.h"
#include "core/text/StringManager.h"
#include "core/widgets/HeroPortrait.h"
#include "platform/scene/Time.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "screens/economy/boss/BossScrollUI.h"
#include "screens/economy/boss/TicketAddUI.h"
#include "screens/main/hud/MainUI.h"
#include "screens/main/team/TeamChangeUI.h"
#include "state/UserManager.h"
#include "state/server/ServerManager.h"

REGISTER_COMPONENT(BossUI);

namespace {

// The bosses' day begins this much before midnight UTC.
constexpr std::chrono::hours DAY_LEAD{9};

// This can still hold after the boss has been beaten, whereas IsTutorialTask ends with the win.
// The gap between the two is when the close hand shows.
bool IsTutorialStep() {
    return UserManager::GetCurrentTutorial() == TUTORIAL_LIST::DAILY_BOSS_CLEAR;
}

}  // namespace

void BossUI::Bind(Binder& bind) {
    FullScreenPopup::Bind(bind);
    BIND_FIELD(_scroll);
    BIND_FIELD(_elementBtn);
    BIND_FIELD(_lock);
    BIND_FIELD(_tutorialHand);
    BIND_FIELD(_teamHand);
    BIND_FIELD(_closeHand);
    BIND_FIELD(_titleObj);
    BIND_FIELD(_backObj);
    BIND_FIELD(_slot);
    BIND_FIELD(_powerTxt);
    BIND_FIELD(_countTxt);
    BIND_FIELD(_time);
    BIND_HANDLER(OnClickedScroll);
    BIND_HANDLER(ScrollBack);
    BIND_HANDLER(OnClickedTeamFix);
    BIND_HANDLER(AddGem);
    BIND_HANDLER(AddTicket);
}

bool BossUI::IsOpen(ATTRIBUTE_TYPE type, std::chrono::sys_seconds time) {
    using namespace std::chrono;
    // Sunday 14:59 UTC still counts as Sunday, when all four are open. At 15:00 the sum reaches
    // Monday 00:00 and only NORMAL stays open.
    const weekday day{floor<days>(time + DAY_LEAD)};
    if (day == Sunday) return true;
    switch (type) {
        case ATTRIBUTE_TYPE::NORMAL: return day == Monday || day == Friday;
        case ATTRIBUTE_TYPE::BLAZE: return day == Tuesday || day == Friday;
        case ATTRIBUTE_TYPE::FROST: return day == Wednesday || day == Saturday;
        case ATTRIBUTE_TYPE::BOLT: return day == Thursday || day == Saturday;
    }
    return false;
}

bool BossUI::IsOpenNow(ATTRIBUTE_TYPE type) {
    return IsOpen(type, ServerManager::GetNetworkDateTime(true));
}

bool BossUI::IsTutorialTask() {
    const TutorialData* step = DataManager::GetTutorialData(TUTORIAL_LIST::DAILY_BOSS_CLEAR);
    return IsTutorialStep() && step && UserManager::GetTutorialList(step->_mission) < step->_value;
}

void BossUI::OnOpened() {
    ScrollBack();
    _teamHand->SetActive(false);
    ResetLocks();
    // This comes after ResetLocks, which only ever hides these hands.
    for (const ATTRIBUTE_TYPE type : EnumValues<ATTRIBUTE_TYPE>())
        _tutorialHand[type]->SetActive(IsOpenNow(type) && IsTutorialTask());
    _closeHand->SetActive(IsTutorialStep() && !IsTutorialTask());
    ResetIcon();
    _timer = 0;
    // Stepping before the count is drawn lets a ticket that has come due show at once, and fills
    // in the time without waiting for the first tick.
    StepTickets();
    ShowTicketCount();
}

void BossUI::Update() {
    if (Time::Tick(_timer, 1)) {
        StepTickets();
        ResetLocks();
    }
    // The count is drawn on each update because TicketAddUI changes it without telling this
    // screen.
    ShowTicketCount();
}

void BossUI::ResetLocks() {
    for (const ATTRIBUTE_TYPE type : EnumValues<ATTRIBUTE_TYPE>()) {
        const bool open = IsOpenNow(type);
        _elementBtn[type]->SetInteractable(open);
        _lock[type]->SetActive(!open);
        if (open) continue;
        _tutorialHand[type]->SetActive(false);
        // A day can end while its list is open; the player is then taken back to the choice of
        // elements.
        if (_scroll[type]->Owner().IsActiveSelf()) ScrollBack();
    }
}

void BossUI::StepTickets() {
    const int64_t now = ServerManager::GetNetworkTime(true);
    // While the tickets are full the start of the wait moves along with the clock, so spending one
    // begins a whole wait. Bought tickets can take the count above the maximum, hence the >=.
    if (UserManager::GetBossCount() >= MAX_BOSS_TICKET) {
        UserManager::SetBossTime(now);
        _time->SetText(Util::TimeToStringMS(0));
        return;
    }

    const int64_t waited = now - UserManager::GetBossTime();
    _time->SetText(Util::TimeToStringHMS(TICKET_TIME - waited));
    // At 7200 seconds there is no ticket yet; at 7201 there is one. A call adds a single ticket
    // and restarts the wait from now, so 15000 seconds also give one.
    if (waited <= TICKET_TIME) return;
    UserManager::AddBossCount(1);
    UserManager::SetBossTime(now);
}

void BossUI::ShowTicketCount() {
    _countTxt->SetText(
        StringManager::Format("boss_ticket_value", UserManager::GetBossCount(), MAX_BOSS_TICKET));
}

void BossUI::ResetIcon() {
    const std::vector<SelectHeroData>& team = UserManager::GetBossTeam();
    for (size_t i = 0; i < _slot.size(); ++i) {
        // A team may have fewer heroes than there are slots; the rest are drawn empty.
        i < team.size() ? _slot[i]->Show(*team[i]._data, team[i]._star) : _slot[i]->ShowEmpty();
    }

    int64_t power = 0;
    for (const auto& [hero, star, count] : team) {
        // Each hero's sum is capped on its own and then added in 64 bits, so very strong heroes
        // cannot overflow the total.
        power += Saturate(PlayManager::HeroDPS(hero, star) + PlayManager::HeroHp(hero, star) +
                          PlayManager::HeroDefence(hero, star));
    }
    _powerTxt->SetText(StringManager::Format("team_power", Util::IntToCommaString(power)));
}

// This needs an empty team and the hand on level 1 needs a filled one, so the two never point at
// once.
void BossUI::ResetTeamHand() {
    _teamHand->SetActive(IsTutorialTask() && UserManager::GetBossTeam().empty());
}

void BossUI::OnClickedScroll(ATTRIBUTE_TYPE type) {
    // The buttons are locked only once a second, so a click can still arrive just after the
    // element has closed.
    if (!IsOpenNow(type)) return;
    _titleObj->SetActive(false);
    _backObj->SetActive(true);
    _scroll[type]->Owner().SetActive(true);
    for (Object* hand : _tutorialHand) hand->SetActive(false);
    ResetTeamHand();
}

void BossUI::ScrollBack() {
    for (BossScrollUI* list : _scroll) list->Owner().SetActive(false);
    _titleObj->SetActive(true);
    _backObj->SetActive(false);
}

void BossUI::OnClickedTeamFix() {
    // A new team changes the portraits and the power, and moves the hand from the team button to
    // level 1. Lists that are hidden hold no cells and skip the call.
    PopupManager::Popup<TeamChangeUI>("UI/TeamChangeUI")->Initialize(TEAM_CHANGE_TYPE::BOSS, [this] {
        ResetIcon();
        ResetTeamHand();
        for (BossScrollUI* list : _scroll) list->ResetHand();
    });
}

void BossUI::AddGem() {
    if (MainUI* mainUI = PlayScene::GetMainUI()) mainUI->OnClickedAddMoney();
}

void BossUI::AddTicket() {
    PopupManager::Popup<TicketAddUI>("UI/TicketAddUI")->SetCallback({});
}

void BossUI::Back() {
    // While the title shows no list is open, so going back closes the popup; otherwise it only
    // leaves the list.
    _titleObj->IsActiveSelf() ? Close() : ScrollBack();
}
