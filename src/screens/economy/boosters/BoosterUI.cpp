/*
 * Shows and sells time for one timer item. OnShow writes the texts that stay fixed, from the
 * subclass's GetTerms, and Update then redraws the clocks and buttons. Both purchases pass through
 * AllowsAdvert or AllowsGems and end in AddTime. The remaining time, its source and the advert
 * count are read from UserManager on every redraw, so the popup keeps no copy that could go stale.
 */
#include "screens/economy/boosters/BoosterUI.h"

#include "battle/stage/PlayScene.h"
#include "core/Util.h"
#include "core/data/DataManager.h"
#include "core/text/StringManager.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "screens/common/Adverts.h"
#include "screens/common/Payment.h"
#include "screens/main/hud/MainUI.h"
#include "state/UserManager.h"

namespace {

constexpr int HOUR_SECONDS = 3600;

// Exactly 3600 still takes the MS form; 3601 is the first value to take the HMS form.
std::string Clock(int64_t seconds) {
    return seconds > HOUR_SECONDS ? Util::TimeToStringHMS(seconds) : Util::TimeToStringMS(seconds);
}

}  // namespace

void BoosterUI::Bind(Binder& bind) {
    PopupBase::Bind(bind);
    BIND_FIELD(_clock);
    BIND_FIELD(_remainTxt);
    BIND_FIELD(_adBtn);
    BIND_FIELD(_adTimeTxt);
    BIND_FIELD(_remain);
    BIND_FIELD(_adRemain);
    BIND_FIELD(_adRemainTxt);
    BIND_FIELD(_gemBtn);
    BIND_FIELD(_gemTimeTxt);
    BIND_FIELD(_gemRemain);
    BIND_FIELD(_gemRemainTxt);
    BIND_FIELD(_gemTxt);
    BIND_FIELD(_packTimeTxt);
}

void BoosterUI::OnShow() {
    const Terms terms = GetTerms();
    _adTimeTxt->SetText(StringManager::Format("booster_minutes", terms.advertSeconds / 60));
    _gemTimeTxt->SetText(StringManager::Format("booster_minutes", terms.gemSeconds / 60));
    _gemTxt->SetText(Util::IntToCommaString(terms.gemPrice));
    if (const ShopPackageData* package =
            DataManager::GetShopPackageData(_item == TIMER_ITEM::FAST ? "fast_box" : "auto_box")) {
        _packTimeTxt->SetText(StringManager::Format("booster_days", package->_day));
    }
    BoosterUI::Update();
}

void BoosterUI::Update() {
    const int64_t left = UserManager::GetTimerItemRemainTime(_item);
    // AddTime counts up from this number, so it must be back at zero before a new stack of adverts
    // begins.
    if (left <= 0) UserManager::GetTimerItem(_item)._adCount = 0;
    const bool fromStore = RunsOn(TIMER_ITEM_TYPE::IAP);
    // Advert time is not bought, so while it runs the advert button and its pips stay in view.
    const bool bought = fromStore || RunsOn(TIMER_ITEM_TYPE::GEM);

    _clock->SetActive(!bought);
    _remainTxt->SetText(Clock(left));
    _adBtn->SetActive(!bought);
    _adBtn->SetInteractable(AllowsAdvert());
    _adRemain->SetActive(bought);
    // Gems buy minutes, which count on past the hour.
    _adRemainTxt->SetText(fromStore ? Clock(left) : Util::TimeToStringMS(left));
    _gemBtn->SetActive(!fromStore);
    _gemBtn->SetInteractable(AllowsGems());
    _gemRemain->SetActive(fromStore);
    _gemRemainTxt->SetText(Clock(left));
    ResetCount();
}

void BoosterUI::ResetCount() {
    // After two adverts one is allowed, so pip 0 stays lit and pips 1 and 2 go dark.
    const int allowed = MAX_ADVERTS - UserManager::GetTimerItem(_item)._adCount;
    for (int pip = 0; pip < MAX_ADVERTS; ++pip) _remain[pip]->SetActive(pip < allowed);
}

// The time is tested as well as the source, because _currentType still names the last source after
// its time has run out.
bool BoosterUI::RunsOn(TIMER_ITEM_TYPE source) const {
    return UserManager::GetTimerItemRemainTime(_item) > 0 &&
           UserManager::GetTimerItem(_item)._currentType == source;
}

bool BoosterUI::AllowsGems() const {
    return GetTerms().packageSecondsLeft <= 0 && !RunsOn(TIMER_ITEM_TYPE::IAP);
}

// The third advert brings the count to 3, and a fourth is refused until the time runs out.
// AllowsGems already covers the package and time from the store, so only gem time and the full
// stack are added here.
bool BoosterUI::AllowsAdvert() const {
    const bool stackIsFull =
        RunsOn(TIMER_ITEM_TYPE::AD) && UserManager::GetTimerItem(_item)._adCount >= MAX_ADVERTS;
    return AllowsGems() && !RunsOn(TIMER_ITEM_TYPE::GEM) && !stackIsFull;
}

void BoosterUI::WatchAdvert() {
    if (!AllowsAdvert()) return;
    const Terms terms = GetTerms();
    // The callback runs later, when other time may have been added, so the condition is tested
    // again. The terms are copied, so the seconds granted are the ones named in the question.
    OfferAdvert(StringManager::Format(terms.advertQuestion, terms.advertSeconds / 60), [this, terms] {
        if (AllowsAdvert()) AddTime(TIMER_ITEM_TYPE::AD, terms.advertSeconds);
    });
}

void BoosterUI::BuyWithGems() {
    const Terms terms = GetTerms();
    // AllowsGems comes first, since PayOrTell may take the gems: in the other order a player could
    // pay and then be refused.
    if (AllowsGems() && PayOrTell(MONEY_TYPE::GEM, terms.gemPrice))
        AddTime(TIMER_ITEM_TYPE::GEM, terms.gemSeconds);
}

// A timer has one source for all its time. Gems bought after two adverts set the source to GEM and
// the count from 2 to 0, and what is left then counts as gem time, which shuts out adverts.
void BoosterUI::AddTime(TIMER_ITEM_TYPE source, int seconds) {
    TimerItemData& timer = UserManager::GetTimerItem(_item);
    timer._currentType = source;
    timer._adCount = source == TIMER_ITEM_TYPE::AD ? timer._adCount + 1 : 0;
    UserManager::AddTimerItem(_item, seconds);
    // The clock that moves is the one Update shows for this source: gem time replaces the advert
    // button with _adRemain.
    Widget& clock = source == TIMER_ITEM_TYPE::GEM ? *_adRemain : *_remainTxt;
    clock.Play(Motion::PUNCH);

    MainUI* mainUI = PlayScene::GetMainUI();
    // There may be no main UI, and the time has been added by then in either case.
    if (mainUI) _item == TIMER_ITEM::FAST ? mainUI->OnClickedFastUI(true) : mainUI->OnClickedAutoUI(true);
}
