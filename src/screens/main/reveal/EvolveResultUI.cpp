/*
 * Reveals a hero with its star over the open hero screens, whose canvases OnShow switches off and
 * OnHide switches on again.
 */
#include "screens/main/reveal/EvolveResultUI.h"

#include "core/popups/PopupManager.h"
#include "platform/template/Binder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/widgets/Image.h"
#include "screens/main/heroes/HeroText.h"

REGISTER_COMPONENT(EvolveResultUI);

namespace {

bool IsHeroScreen(const Object& popup) {
    return popup.TemplatePath() == "UI/HeroUI" || popup.TemplatePath() == "UI/HeroDetailUI";
}

}  // namespace

void EvolveResultUI::Bind(Binder& bind) {
    RevealPopup::Bind(bind);
    BIND_FIELD(_starImg);
}

void EvolveResultUI::Initialize(std::string_view id, int star, CloseCallback callback) {
    Reveal(id, std::move(callback));
    _starImg->SetSprite(HeroText::StarIcon(star));
}

// Only their canvases go: a popup that stays hidden for a frame is taken back by its pool.
void EvolveResultUI::OnShow() {
    for (Object* popup : PopupManager::GetOpenPopups()) {
        if (!IsHeroScreen(*popup)) continue;
        popup->GetInChildren<Canvas>()->SetEnabled(false);
        _heroScreens.emplace_back(popup);
    }
}

void EvolveResultUI::OnHide() {
    // Taking the list out leaves it empty for the next OnShow.
    for (const Handle<Object>& screen : std::exchange(_heroScreens, {})) {
        // A screen that was hidden meanwhile gets its canvas back too, or it would be invisible at
        // its next use.
        if (screen) screen->GetInChildren<Canvas>()->SetEnabled(true);
        if (!screen.GetShown()) continue;
        // Off and on again makes a shown screen run its show code afresh.
        screen->SetActive(false);
        screen->SetActive(true);
    }
}
