/*
 * Holds the player until both toggles are on: AcceptCheck then closes the popup, while closing it
 * earlier quits the game without running the callback.
 */
#include "screens/main/start/AcceptUI.h"

#include "platform/Engine.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Toggle.h"

REGISTER_COMPONENT(AcceptUI);

void AcceptUI::Bind(Binder& bind) {
    PopupBase::Bind(bind);
    BIND_FIELD(_service);
    BIND_FIELD(_privacy);
    BIND_HANDLER(AcceptCheck);
}

void AcceptUI::AcceptCheck() {
    if (IsAccepted()) Close();
}

void AcceptUI::Close() {
    if (!IsAccepted()) return Engine::Quit();
    // Emptied before it runs, so it cannot run twice.
    if (const CloseCallback callback = std::exchange(_callback, nullptr)) callback();
    PopupBase::Close();
}

bool AcceptUI::IsAccepted() const {
    return _service->IsOn() && _privacy->IsOn();
}
