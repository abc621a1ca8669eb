/*
 * Shows a hero at its present star beside the copy and soul figures handed in by the caller, which
 * are displayed as given and not checked here.
 */
#include "screens/main/heroes/evolution/EvolutionUI.h"

#include "core/Util.h"
#include "core/text/StringManager.h"
#include "core/widgets/HeroPortrait.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Text.h"
#include "screens/main/heroes/HeroGrowth.h"

REGISTER_COMPONENT(EvolutionUI);

void EvolutionUI::Bind(Binder& bind) {
    PopupBase::Bind(bind);
    BIND_FIELD(_portrait);
    BIND_FIELD(_infoTxt);
    BIND_FIELD(_count);
    BIND_FIELD(_dnaCount);
}

void EvolutionUI::Initialize(const HeroData& data, int star, int count, int soul) {
    _portrait->Show(data, star);
    // From LAST_STAR up there is no further evolution, so the text says so instead of listing
    // needs.
    _infoTxt->SetText(
        StringManager::GetString(star < HeroGrowth::LAST_STAR ? "evolution_needs" : "evolution_top"));
    _count->SetText(StringManager::Format("hero_ui_count", count));
    _dnaCount->SetText(Util::IntToCommaString(soul));
}
