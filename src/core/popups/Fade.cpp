/*
 * Drives the alpha of a black overlay from a per-frame update. `SetIn` and `SetOut` only store a
 * request; `Update` then spends the start delay, moves the alpha, spends the end delay and ends in
 * `Finish`.
 */
#include "core/popups/Fade.h"

#include "platform/scene/Time.h"
#include "platform/template/Binder.h"
#include "platform/ui/Widget.h"

REGISTER_COMPONENT(Fade);

void Fade::Bind(Binder& bind) {
    BIND_FIELD(_image);
}

void Fade::SetIn(float startDelay, float endDelay, FadeFinishCallback callback) {
    Begin(false, startDelay, endDelay, std::move(callback));
}

void Fade::SetOut(float startDelay, float endDelay, FadeFinishCallback callback) {
    Begin(true, startDelay, endDelay, std::move(callback));
}

void Fade::Begin(bool out, float startDelay, float endDelay, FadeFinishCallback callback) {
    _out = out;
    _in = !out;
    _startDelay = startDelay;
    _endDelay = endDelay;
    _callback = std::move(callback);
    Redraw();
}

void Fade::Update() {
    if (_startDelay > 0) {
        _startDelay -= Time::Delta();
        return;
    }
    if (IsFinished()) return;

    // The alpha carries over between fades: a fade out that begins at 0.4 has only 0.6 left to go.
    const float goal = _out ? 1 : 0;
    _value = MoveTowards(_value, goal, Time::Delta());
    Redraw();
    if (_value != goal) return;

    _endDelay -= Time::Delta();
    if (_endDelay <= 0) Finish();
}

void Fade::Finish() {
    if (_in) Owner().SetActive(false);
    _in = _out = false;
    // Emptied before the call, since the callback may begin another fade and store its own.
    if (const FadeFinishCallback callback = std::exchange(_callback, {})) callback();
}

void Fade::Redraw() {
    _image->SetBackground(Color::BLACK.WithAlpha(_value));
}
