/*
 * Applies the rules of a recruitment slot to the state that UserManager keeps. An offer holds only
 * its index, so any number of them can be made for a slot and all see the same tries. RequestTry
 * merely finds out whether a try may be made; the caller then spends it with Try. A won try and a
 * purchase both end in Win.
 */
#include "screens/main/scout/ScoutOffer.h"

#include "battle/stage/PlayScene.h"
#include "core/data/DataManager.h"
#include "core/text/StringManager.h"
#include "platform/base/Random.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "screens/common/Adverts.h"
#include "screens/common/Payment.h"
#include "screens/main/tutorial/TutorialUI.h"

namespace {

void CountTutorialStep() {
    if (TutorialUI* tutorial = PlayScene::TutorialUI())
        tutorial->TutorialCheck(TUTORIAL_LIST::SCOUT_UI_CLICK);
}

}  // namespace

const HeroData& ScoutOffer::Hero() const {
    return *DataManager::GetHeroData(UserManager::GetScoutID(_index));
}

bool ScoutOffer::IsComplete() const {
    return UserManager::GetScoutComplete(_index);
}

// The failure count is shared by both slots. A rate of 30 after 5 failures gives 35, or 70 when
// doubled. The result may pass 100, so a caller that shows it has to cap it.
int ScoutOffer::Chance(bool doubled) const {
    return SaturatingMultiply(SaturatingAdd(Hero()._scoutRate, UserManager::GetScoutFail()), doubled ? 2 : 1);
}

// The stored count runs 2, 1, 0, -1: above zero a try is free, at zero it costs an advert, and
// below zero nothing is left.
void ScoutOffer::RequestTry(std::function<void(bool)> granted) const {
    const int tries = UserManager::GetScoutCount(_index);
    if (tries > 0) return granted(false);
    if (tries < 0) return PopupManager::OKPopup("free_scout_count_empty");

    // The callback holds a copy, since callers use temporary offers that are gone before the
    // advert ends.
    OfferAdvert("ad_scout_popup", [offer = *this, granted] {
        // By now the offer may have been bought, tried or replaced.
        if (!offer.IsComplete() && UserManager::GetScoutCount(offer._index) == 0) granted(true);
    });
}

bool ScoutOffer::Try(bool doubled) const {
    CountTutorialStep();
    UserManager::SetScoutCount(_index, UserManager::GetScoutCount(_index) - 1);
    const bool won = Random::Int(0, 100) < Chance(doubled);
    won ? Win() : UserManager::AddScoutFail(1);
    return won;
}

void ScoutOffer::RequestPurchase(std::function<void()> won) const {
    const std::string question =
        StringManager::Format("scout_buy_q", StringManager::GetString(Hero()._id), Hero()._scoutValue);
    PopupManager::OKCancelPopup(question, [offer = *this, won](bool ok) {
        // Payment is tested last, so a refusal or an offer completed in the meantime costs no
        // gems.
        if (!ok || offer.IsComplete() || !PayOrTell(MONEY_TYPE::GEM, offer.Hero()._scoutValue)) return;
        CountTutorialStep();
        offer.Win();
        won();
    });
}

void ScoutOffer::Complete() const {
    UserManager::SetScoutComplete(_index, true);
    UserManager::ResetScoutFail();
}

void ScoutOffer::Win() const {
    // Queueing the hero saves, and that save must not hold the offer still open.
    Complete();
    UserManager::AddScoutHero(&Hero());
}

void ScoutOffer::ShowTries(Button& freeButton, Text& freeText, Object& advertButton) const {
    const int tries = UserManager::GetScoutCount(_index);
    advertButton.SetActive(tries == 0);
    freeButton.SetInteractable(tries > 0);
    freeText.SetText(tries > 0 ? StringManager::Format("free_scout", tries, MAX_FREE_SCOUT)
                               : StringManager::GetString("free_scout_empty"));
}
