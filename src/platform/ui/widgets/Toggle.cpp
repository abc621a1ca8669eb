/*
 * Adds a lasting state to a button and shows it through the background and two sets of objects.
 * Taps and both setters end in Set, which also turns off the rest of the group.
 */
#include "platform/ui/widgets/Toggle.h"

#include "platform/template/Binder.h"
#include "platform/ui/Canvas.h"

REGISTER_COMPONENT(Toggle);

void Toggle::Bind(Binder& bind) {
    Button::Bind(bind);
    BIND_VALUE(_on);
    BIND_VALUE(_group);
    bind.Value("on-background", _onBackground);
    BIND_OPTIONAL_FIELD(_whenOn);
    BIND_OPTIONAL_FIELD(_whenOff);
    bind.Event("change", _change);
}

std::vector<const Handler*> Toggle::Handlers() const {
    std::vector<const Handler*> handlers = Button::Handlers();
    handlers.insert(handlers.begin(), &_change);
    return handlers;
}

void Toggle::OnCreate() {
    ShowState();
}

void Toggle::SetOn(bool on) {
    Set(on, false);
}

void Toggle::SetOnAndNotify(bool on) {
    Set(on, true);
}

void Toggle::OnClicked() {
    // In a group this always asks for on, so a tap cannot turn off the toggle that is on.
    SetOnAndNotify(!_on || !_group.empty());
    Button::OnClicked();
}

void Toggle::Set(bool on, bool notify) {
    if (std::exchange(_on, on) == on) return;
    ShowState();
    if (const Canvas* canvas = GetCanvas(); canvas && on && !_group.empty()) {
        for (Toggle* other : canvas->Owner().GetAllInChildren<Toggle>()) {
            // The others go off before this toggle's own `change` runs, and passing false keeps
            // the call from spreading further.
            if (other != this && other->_group == _group) other->Set(false, notify);
        }
    }
    if (notify) _change(on ? "true" : "false");
}

void Toggle::ShowState() {
    for (Object* part : _whenOn) part->SetActive(_on);
    for (Object* part : _whenOff) part->SetActive(!_on);
}

Background Toggle::CurrentBackground() const {
    Background background = _background;
    if (_on && _onBackground) {
        background.color = *_onBackground;
        // A gradient left in place would accompany the on colour.
        background.gradient.reset();
    }
    return background;
}
