/*
 * Previews an evolution and reports the player's consent through a callback. Initialize must run
 * before Evolution, which calls the stored callback without testing it.
 */
#include "screens/main/heroes/evolution/EvolveUI.h"

#include "core/Util.h"
#include "core/popups/PopupManager.h"
#include "core/widgets/HeroPortrait.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Text.h"
#include "screens/main/heroes/HeroGrowth.h"
#include "screens/main/heroes/evolution/SoulChangeUI.h"

REGISTER_COMPONENT(EvolveUI);

void EvolveUI::Bind(Binder& bind) {
    PopupBase::Bind(bind);
    BIND_FIELD(_before);
    BIND_FIELD(_after);
    BIND_FIELD(_soulValue);
    BIND_HANDLER(Evolution);
    BIND_HANDLER(BuySoulStone);
}

void EvolveUI::Initialize(const HeroData& data, int star, PopupCallback callback) {
    _callback = std::move(callback);
    for (int i = 0; i < std::ssize(_before); ++i) {
        // If two copies are needed, portraits 0 and 1 are shown and portrait 2 is hidden.
        _before[i]->Owner().SetActive(i < HeroGrowth::CopiesToEvolve(star));
        _before[i]->Show(data, star);
    }
    _after->Show(data, star + 1);
    _soulValue->SetText(Util::IntToCommaString(HeroGrowth::EvolutionPrice(data, star)));
}

void EvolveUI::Evolution() {
    Close();
    _callback(true);
}

void EvolveUI::BuySoulStone() {
    // The empty callback is allowed: the exchange tests it before calling, so nothing is reported
    // back here.
    PopupManager::Popup<SoulChangeUI>("UI/SoulChangeUI")->Initialize({});
}
