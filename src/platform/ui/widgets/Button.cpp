/*
 * Turns pointer events into the handlers `down`, `up` and `click`, and draws the button sunk or
 * squeezed while it is held. A press sets two flags: `_pressed` steers the looks and pairs each
 * `down` with an `up`, while `_armed` decides whether the click that follows counts. Hiding the
 * button or ending its interactability clears both, so a finger that is still down can no longer
 * click.
 */
#include "platform/ui/widgets/Button.h"

#include "platform/template/Binder.h"
#include "platform/ui/Brush.h"
#include "platform/ui/widgets/Text.h"

REGISTER_COMPONENT(Button);

namespace {

constexpr float LIP_LEFT_WHEN_PRESSED = 0.25f;
// One without a lip has nothing to sink onto, and gives way by this much instead.
constexpr float FLAT_SQUEEZE = 3;

}  // namespace

Button::Button() : Widget(Flow::ROW) {
    _rules.justify = Align::CENTER;
    _touch = Touch::BLOCK;
}

void Button::Bind(Binder& bind) {
    Widget::Bind(bind);
    BIND_VALUE(_interactable);
    bind.Value("disabled-background", _disabledBackground);
    bind.Event("click", _click);
    bind.Event("down", _down);
    bind.Event("up", _up);
}

void Button::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (!interactable) Disarm();
}

void Button::Click() {
    if (_interactable) OnClicked();
}

void Button::SetOnClick(std::function<void()> action, std::string name) {
    _click = {std::move(name), [action = std::move(action)](std::string_view) { action(); }};
}

std::string Button::Caption() const {
    std::string caption;
    for (const Text* label : Owner().GetAllInChildren<Text>()) {
        // A label on another canvas does not count: the open list of a Dropdown hangs under its
        // button but has a canvas of its own.
        if (!label->IsShown() || label->GetText().empty() || label->GetCanvas() != GetCanvas()) continue;
        caption += (caption.empty() ? "" : " ") + label->Caption();
    }
    return caption;
}

void Button::OnHide() {
    Disarm();
}

void Button::OnPointerDown(Vec2) {
    // Without interactability both flags become false, so neither `up` nor `click` follows this
    // press.
    _pressed = _armed = _interactable;
    if (_pressed) _down();
}

void Button::OnPointerUp(Vec2) {
    Release();
}

void Button::OnPointerClick(Vec2) {
    // Release leaves `_armed` standing, so the click counts whether it arrives before or after the
    // finger's `up`.
    if (_armed) OnClicked();
}

void Button::Release() {
    // The flag falls before the handler runs, so a handler that hides the button and gets back
    // here through Disarm does not fire `up` twice.
    if (std::exchange(_pressed, false)) _up();
}

void Button::Disarm() {
    _armed = false;
    Release();
}

void Button::Paint(Brush& brush) {
    Background background = CurrentBackground();
    Rect rect = LocalRect();
    if (!_interactable) {
        brush.grey = true;
        // A button whose background is fully transparent stays that way when disabled. The
        // gradient goes, as the plain colour takes its place.
        if (_disabledBackground && background.color.a > 0) {
            background.color = *_disabledBackground;
            background.gradient.reset();
        }
    }
    if (_pressed && background.lip > 0) {
        // A lip of 8 sinks by 6 and keeps 2. The plate gets 6 shorter and moves down by 6, so its
        // bottom edge stays where it was.
        const float sink = background.lip * (1 - LIP_LEFT_WHEN_PRESSED);
        background.lip -= sink;
        rect.height -= sink;
        brush.transform = brush.transform * Transform2D::Translation({0, sink});
    } else if (_pressed && !rect.IsEmpty()) {
        // The longer side gives way by FLAT_SQUEEZE at both ends: 200 wide gives 1 - 6 / 200 =
        // 0.97.
        const float scale = 1 - 2 * FLAT_SQUEEZE / std::max(rect.width, rect.height);
        brush.transform = brush.transform * Pose{.scale = {scale, scale}}.About(rect.Center());
    }
    brush.Plate(rect, background);
}
