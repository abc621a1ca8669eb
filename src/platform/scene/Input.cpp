/*
 * Gathers what the host pushes and deals it out frame by frame. Wheel, keys and text pile up in
 * `next`, which `Step` turns into the current frame as a whole, while pointer events wait in a
 * queue that may take several frames to drain. The composition bypasses both: it changes as soon
 * as it is pushed and lasts across frames.
 */
#include "platform/scene/Input.h"

#include <deque>

namespace {

struct PointerEvent {
    enum class Kind { PRESS, MOVE, RELEASE } kind;
    Vec2 point;
};

// What lasts for one frame only.
struct Happenings {
    bool pressed = false;
    bool released = false;
    float wheel = 0;
    std::vector<Key> keys;
    std::string text;
};

std::deque<PointerEvent> pointerEvents;
Happenings now;
Happenings next;
Vec2 pointer;
bool held = false;
std::string composition;
int dragThreshold = 10;

}  // namespace

Vec2 Input::Pointer() {
    return pointer;
}
bool Input::WasPressed() {
    return now.pressed;
}
bool Input::IsHeld() {
    return held;
}
bool Input::WasReleased() {
    return now.released;
}
float Input::Wheel() {
    return now.wheel;
}
bool Input::WasKeyPressed(Key key) {
    return std::ranges::find(now.keys, key) != now.keys.end();
}
const std::vector<Key>& Input::Keys() {
    return now.keys;
}
const std::string& Input::TypedText() {
    return now.text;
}
const std::string& Input::Composition() {
    return composition;
}
int Input::DragThreshold() {
    return dragThreshold;
}
void Input::SetDragThreshold(int pixels) {
    dragThreshold = pixels;
}

// With `held` cleared, the later release of that finger reports nothing. Queued pointer events and
// what has gathered in `next` stay for the following `Step`.
void Input::Reset() {
    now = {};
    held = false;
}

void Input::PushPress(Vec2 point) {
    pointerEvents.push_back({PointerEvent::Kind::PRESS, point});
}
void Input::PushMove(Vec2 point) {
    pointerEvents.push_back({PointerEvent::Kind::MOVE, point});
}
void Input::PushRelease(Vec2 point) {
    pointerEvents.push_back({PointerEvent::Kind::RELEASE, point});
}
void Input::PushWheel(float notches) {
    next.wheel += notches;
}
void Input::PushKey(Key key) {
    next.keys.push_back(key);
}
void Input::PushComposition(std::string text) {
    composition = std::move(text);
}

void Input::PushText(std::string text) {
    next.text += text;
    composition.clear();
}

void Input::Step() {
    now = std::exchange(next, {});
    // A press, a move and a release queued together take two frames: the first stops at the press,
    // the second takes the move and the release.
    while (!pointerEvents.empty() && !now.pressed && !now.released) {
        const PointerEvent event = pointerEvents.front();
        pointerEvents.pop_front();
        pointer = event.point;
        // A press while already held, or a release while not held, sets no flag, so the loop goes
        // on past it.
        if (event.kind == PointerEvent::Kind::PRESS) now.pressed = !std::exchange(held, true);
        if (event.kind == PointerEvent::Kind::RELEASE) now.released = std::exchange(held, false);
    }
}
