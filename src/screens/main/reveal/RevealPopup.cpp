/*
 * Holds the shared course of a reveal: Reveal fills the view, Update opens the way out after a
 * second, and Close ends it once.
 */
#include "screens/main/reveal/RevealPopup.h"

#include "core/data/DataManager.h"
#include "platform/scene/Time.h"
#include "platform/template/Binder.h"
#include "screens/main/reveal/RevealView.h"

namespace {

constexpr float GUARD_SECONDS = 1;

}  // namespace

void RevealPopup::Bind(Binder& bind) {
    PopupBase::Bind(bind);
    BIND_FIELD(_view);
}

const HeroData* RevealPopup::Reveal(std::string_view id, CloseCallback callback) {
    _callback = std::move(callback);
    _timer = 0;
    _endAni = false;
    const HeroData* hero = DataManager::GetHeroData(id);
    // The timer runs for an unknown id too, so the popup can still be closed and its callback
    // runs.
    if (!hero) return nullptr;

    _view->Prepare(*hero, "MergeAniEffect");
    _view->Celebrate();
    return hero;
}

void RevealPopup::Update() {
    if (_endAni || !Time::Tick(_timer, GUARD_SECONDS)) return;
    _endAni = true;
    _view->ShowHint();
}

void RevealPopup::Close() {
    if (!std::exchange(_endAni, false)) return;
    OnClosing();
    // Moved out first, so the popup no longer holds the callback while it runs.
    if (const CloseCallback callback = std::exchange(_callback, {})) callback();
    PopupBase::Close();
}
