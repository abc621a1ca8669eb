/*
 * Queues a revealed hero as soon as it is shown and places it on closing; an unknown id queues
 * nothing.
 */
#include "screens/main/reveal/MergeResultUI.h"

#include "platform/template/Binder.h"
#include "state/UserManager.h"

REGISTER_COMPONENT(MergeResultUI);

void MergeResultUI::Initialize(std::string_view id, CloseCallback callback) {
    if (const HeroData* hero = Reveal(id, std::move(callback))) UserManager::AddScoutHero(hero);
}

void MergeResultUI::OnClosing() {
    UserManager::CallScoutHero();
}
