/*
 * Shows the two offers and turns clicks into calls on ScoutOffer, which holds the rules, while the
 * heroes, tries and tickets live in UserManager. Each slot is drawn by Initialize, both for stored
 * offers and for new ones. A try or purchase closes this screen and opens the result popup, whose
 * callback opens the screen again from the stored state. Update runs the clock that brings new
 * tickets.
 */
#include "screens/main/scout/ScoutUI.h"

#include "core/Util.h"
#include "core/data/DataManager.h"
#include "core/popups/PopupManager.h"
#include "core/text/StringManager.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/common/TutorialHints.h"
#include "screens/main/heroes/HeroText.h"
#include "screens/main/hud/MainUI.h"
#include "screens/main/preview/Preview.h"
#include "screens/main/scout/ScoutAniUI.h"
#include "screens/main/scout/ScoutOffer.h"
#include "state/UserManager.h"
#include "state/server/ServerManager.h"

REGISTER_COMPONENT(ScoutUI);

void ScoutUI::Bind(Binder& bind) {
    PopupBase::Bind(bind);
    BIND_FIELD(_name);
    BIND_FIELD(_attributeTxt);
    BIND_FIELD(_infoTxt);
    BIND_FIELD(_chance);
    BIND_FIELD(_free);
    BIND_FIELD(_gem);
    BIND_FIELD(_preview);
    BIND_FIELD(_star);
    BIND_FIELD(_attribute);
    BIND_FIELD(_scoutButton);
    BIND_FIELD(_success);
    BIND_FIELD(_adBtn);
    BIND_FIELD(_freeBtn);
    BIND_FIELD(_ticket);
    BIND_FIELD(_timeTxt);
    BIND_FIELD(_resetBtn);
    BIND_FIELD(_hand);
    BIND_FIELD(_handFree);
    BIND_HANDLER(OnClickedFree);
    BIND_HANDLER(OnClickedBuy);
    BIND_HANDLER(ResetScoutHero);
    BIND_HANDLER(OnClickedInfo);
    BIND_HANDLER(OnClickedAddMoney);
}

void ScoutUI::Open() {
    auto* screen = PopupManager::Popup<ScoutUI>("UI/ScoutUI");
    for (int index = 0; index < UserManager::SCOUT_SLOTS; ++index)
        screen->Initialize(&ScoutOffer(index).Hero(), index);
}

// Leaving the screen this way brings back the menu, when there is a main interface to show it.
// ScoutAniStart goes round this step.
void ScoutUI::Close() {
    TapEndingPopup::Close();
    if (MainUI* mainUI = PlayScene::GetMainUI()) mainUI->OnClickedMenuUI();
}

void ScoutUI::Initialize(const HeroData* data, int index) {
    // The id is stored first because ShowStatus, further down, finds the hero and so the chance
    // through the slot's stored id. For an offer reopened from storage this writes back the same
    // id.
    UserManager::SetScoutID(index, data->_id);
    _name[index]->SetText(HeroText::Title(*data));
    Preview::ChangeModel(*data, index);
    _preview[index]->SetTexture(Preview::GetTexture(index));
    _star[index]->SetActive(data->IsSpecial());
    _star[index]->SetSprite(HeroText::StarIcon(data->_star));

    const std::string element = LowerEnumName(data->_attribute);
    _attribute[index]->SetSprite("Image/Icon/attribute_" + element + "2");
    _attributeTxt[index]->SetText(StringManager::GetString(element));
    _gem[index]->SetText(Util::IntToCommaString(data->_scoutValue));
    _infoTxt[index]->SetText(StringManager::GetString(data->_id + "_info"));
    ShowStatus(index);
    ResetHand();
}

void ScoutUI::ShowStatus(int index) {
    const ScoutOffer offer(index);
    _scoutButton[index]->SetActive(!offer.IsComplete());
    _success[index]->SetActive(offer.IsComplete());
    offer.ShowTries(*_freeBtn[index], *_free[index], *_adBtn[index]);
    // ShowTries has to run before this, as the advert button's state decides whether the chance is
    // doubled. With no free tries left, a rate of 30 and 5 failures show as 70; a doubled 60 would
    // be 120 and shows as 100.
    const int chance = offer.Chance(_adBtn[index]->IsActiveSelf());
    _chance[index]->SetText(StringManager::Format("scout_chance", std::min(chance, 100)));
}

void ScoutUI::OnClickedFree(int index) {
    ScoutOffer(index).RequestTry([self = Handle(this), index](bool afterAdvert) {
        // An advert can outlast the screen. If it is no longer on show, the try stays unspent.
        if (self.GetShown()) self->ClickedFree(index, afterAdvert);
    });
}

// The try is rolled and stored before the popup opens, so the wait that follows is only for show.
void ScoutUI::ClickedFree(int index, bool chance) {
    ScoutAniStart(index, ScoutAniUI::TRY_WAIT, ScoutOffer(index).Try(chance));
}

void ScoutUI::OnClickedBuy(int index) {
    ScoutOffer(index).RequestPurchase([this, index] { ScoutAniStart(index, 0, true); });
}

// Closes the offer and clears the failure count, but queues no hero; that belongs to ScoutOffer's
// own Win.
void ScoutUI::Complete(int index) {
    ScoutOffer(index).Complete();
    ShowStatus(index);
}

void ScoutUI::ScoutAniStart(int index, float waitTimer, bool success) {
    // Only out of the way: the recruit's reveal comes next, not the menu, and the tap goes on into it.
    PopupBase::Close();  // NOLINT(bugprone-parent-virtual-call)
    PopupManager::Popup<ScoutAniUI>("UI/ScoutAniUI", true)
        ->Initialize(index, UserManager::GetScoutID(index), success, waitTimer, ScoutAniCloseCallback);
}

void ScoutUI::ResetScoutHero() {
    if (UserManager::GetScoutReset() <= 0) return;
    const auto holdsSpecial = [](int index) {
        return ScoutOffer(index).Hero().IsSpecial() && !ScoutOffer(index).IsComplete();
    };
    // A special hero who has not been won yet would be lost with the draw, so the player is asked
    // first. The ticket is spent in DrawNewOffers, so declining costs nothing.
    if (!holdsSpecial(0) && !holdsSpecial(1)) return DrawNewOffers();
    PopupManager::OKCancelPopup("special_hero_exist", [this](bool ok) {
        if (ok) DrawNewOffers();
    });
}

void ScoutUI::DrawNewOffers() {
    UserManager::AddScoutReset(-1);
    for (int index = 0; index < UserManager::SCOUT_SLOTS; ++index) {
        // The slot's state is renewed before Initialize, which reads it to draw the buttons and
        // the chance. The other way round, a slot just won would still show as complete.
        UserManager::SetScoutComplete(index, false);
        UserManager::SetScoutCount(index, ScoutOffer::MAX_FREE_SCOUT);
        Initialize(DataManager::GetScoutHeroData(), index);
        _preview[index]->Play(Motion::POP);
    }
    CheckResetCount();
}

void ScoutUI::Update() {
    const int64_t now = ServerManager::GetNetworkTime(true);
    const bool regenerates = UserManager::GetScoutReset() < MAX_RESET_TICKET;
    if (!regenerates) {
        // With all tickets in hand the start time keeps moving along with the clock, so the wait
        // for the next one begins in full when a ticket is spent.
        UserManager::SetScoutResetTime(now);
    } else if (now - UserManager::GetScoutResetTime() > TICKET_TIME) {
        // The wait starts over from now, so one pass adds one ticket however far the time has been
        // exceeded.
        UserManager::SetScoutResetTime(now);
        UserManager::AddScoutReset(1);
    }
    CheckResetCount();
    _ticket->SetText(
        StringManager::Format("scout_ticket_value", UserManager::GetScoutReset(), MAX_RESET_TICKET));
    _timeTxt->Owner().Parent()->SetActive(regenerates);
    // The time left: 1000 after the start it is 14400 - 1000 = 13400.
    _timeTxt->SetText(Util::TimeToStringHMS(UserManager::GetScoutResetTime() - now + TICKET_TIME));
}

void ScoutUI::OnClickedInfo(int index) {
    Object& panel = *_infoTxt[index]->Owner().Parent();
    panel.SetActive(!panel.IsActiveSelf());
}

void ScoutUI::OnClickedAddMoney() {
    if (MainUI* mainUI = PlayScene::GetMainUI()) mainUI->OnClickedAddMoney();
}

void ScoutUI::CheckResetCount() {
    _resetBtn->SetInteractable(UserManager::GetScoutReset() > 0);
}

// One hand shows once the tutorial's recruitment step is done, the other while it is pending. A
// try or a purchase is what reports that step.
void ScoutUI::ResetHand() {
    _hand->SetActive(IsTaskDone(TUTORIAL_LIST::SCOUT_UI_CLICK));
    _handFree->SetActive(IsTaskPending(TUTORIAL_LIST::SCOUT_UI_CLICK));
}
