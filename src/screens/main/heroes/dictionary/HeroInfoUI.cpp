/*
 * Fills a dictionary page from a kind's static data, at hero level 1 and reinforcement level 0.
 * The player's own heroes are consulted only to mark a special kind as missing.
 */
#include "screens/main/heroes/dictionary/HeroInfoUI.h"

#include "core/data/DataManager.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Text.h"
#include "screens/main/heroes/HeroText.h"
#include "screens/main/heroes/detail/HeroProfile.h"
#include "screens/main/heroes/detail/HeroStatSheet.h"
#include "screens/main/heroes/detail/ReinforceSlot.h"
#include "state/UserManager.h"

REGISTER_COMPONENT(HeroInfoUI);

bool HeroInfoUI::IsMissing(const HeroData& data) {
    // A normal kind gives false at the first test, without a look at the player's heroes.
    return data.IsSpecial() && !UserManager::GetUserHero(data._id);
}

void HeroInfoUI::Bind(Binder& bind) {
    PopupBase::Bind(bind);
    BIND_FIELD(_profile);
    BIND_FIELD(_stats);
    BIND_FIELD(_levelTxt);
    BIND_FIELD(_slots);
    BIND_OPTIONAL_FIELD(_noReady);
    BIND_HANDLER(InfoClick);
}

void HeroInfoUI::Initialize(const HeroData& data) {
    // Bound as optional, so it stays null where the template has no such part.
    if (_noReady) _noReady->SetActive(IsMissing(data));
    _profile->Show(data);
    _levelTxt->SetText(HeroText::Level(1));
    _stats->ShowBase(data);
    for (int slot = 0; slot < std::ssize(_slots); ++slot) _slots[slot]->Show(data, slot, 0);
}

void HeroInfoUI::InfoClick() {
    _profile->ToggleInfo();
}
