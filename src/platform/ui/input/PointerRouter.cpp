/*
 * Turns the pointer's state in each frame into down, up, click, drag and wheel calls. `Step` takes
 * a new press or a move first, then the endings, then the wheel. `_touched` keeps what was hit,
 * `_pressed` what heard the press, and `_dragged` with `_dragListener` what took it over, so the
 * object that drags need not be the one that was pressed.
 */
#include "platform/ui/input/PointerRouter.h"

#include "platform/scene/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Ui.h"
#include "platform/ui/widgets/ScrollView.h"

namespace {

Object* ObjectAt(Vec2 pixel) {
    const Widget* widget = Ui::HitTest(pixel);
    return widget ? &widget->Owner() : nullptr;
}

// Nothing that happens on a screen concerns the one that it hangs in.
Object* Outward(const Object& object) {
    // The object that has the canvas is still asked itself; the climb ends after it.
    return object.Get<Canvas>() ? nullptr : object.Parent();
}

template <class Listener>
std::vector<Listener*> ListenersOf(const Object& object) {
    std::vector<Listener*> listeners;
    for (const auto& component : object.Components()) {
        // A cast across to a second base: a component takes part by also deriving from the
        // listener class.
        auto* listener = dynamic_cast<Listener*>(component.get());
        if (listener && component->IsEnabled()) listeners.push_back(listener);
    }
    return listeners;
}

void Tell(const Handle<Object>& target, void (PointerListener::*event)(Vec2), Vec2 pixel) {
    if (!target) return;
    for (PointerListener* listener : ListenersOf<PointerListener>(*target.Get())) (listener->*event)(pixel);
}

}  // namespace

Object* PointerRouter::TargetAt(Vec2 pixel) {
    Object* object = ObjectAt(pixel);
    while (object && ListenersOf<PointerListener>(*object).empty()) object = Outward(*object);
    return object;
}

void PointerRouter::Step() {
    const Vec2 pixel = Input::Pointer();
    if (Input::WasPressed()) {
        Press(pixel);
    } else if (Input::IsHeld() || Input::WasReleased()) {
        // Runs in the frame of the release too, so that a drag hears its last stretch before
        // `EndDrag`.
        Move(pixel);
    }

    // A press can also end without a release: the input is reset, or its object goes away.
    if (!Input::IsHeld() || !_pressed.GetShown()) EndPress(pixel, Input::WasReleased());
    if (!Input::IsHeld() || !_dragged.GetShown()) EndDrag();
    if (!Input::IsHeld()) _touched = {};

    if (Input::Wheel() != 0) Roll(pixel, Input::Wheel());
}

void PointerRouter::Press(Vec2 pixel) {
    EndPress(pixel, false);
    EndDrag();
    _start = _last = pixel;
    _touched = ObjectAt(pixel);
    if (!_touched) return;

    auto* list = _touched->GetInParents<ScrollView>();
    // A list that catches the press leaves `_pressed` empty, so no click follows, but `_touched`
    // stays set and a drag can still begin.
    if (list && list->Catch()) return;
    _pressed = TargetAt(pixel);
    Tell(_pressed, &PointerListener::OnPointerDown, pixel);
}

void PointerRouter::Move(Vec2 pixel) {
    const bool hasLeft = (pixel - _start).Length() > static_cast<float>(Input::DragThreshold());
    if (!_dragListener && hasLeft) BeginDrag(pixel);
    // `_dragListener` is a bare pointer, so the handle of its object is asked first.
    if (_dragged.GetShown()) _dragListener->OnDrag(pixel, pixel - _last);
    _last = pixel;
}

void PointerRouter::BeginDrag(Vec2 pixel) {
    for (Object* object = _touched.GetShown(); object; object = Outward(*object)) {
        for (DragListener* listener : ListenersOf<DragListener>(*object)) {
            if (!listener->WantsDrag(pixel - _start)) continue;
            // Ends the press before the drag begins: the pressed object hears `OnPointerUp` but no
            // click.
            EndPress(pixel, false);
            _dragged = object;
            _dragListener = listener;
            listener->OnDragBegin(pixel);
            return;
        }
    }
}

void PointerRouter::EndPress(Vec2 pixel, bool mayClick) {
    const Handle<Object> pressed = std::exchange(_pressed, {});
    Tell(pressed, &PointerListener::OnPointerUp, pixel);
    // Checked after `OnPointerUp`, whose handlers may have hidden the object. Comparing targets,
    // not widgets, lets the finger slide between two parts of one button.
    if (mayClick && pressed.GetShown() && TargetAt(pixel) == pressed.Get()) {
        Tell(pressed, &PointerListener::OnPointerClick, pixel);
    }
}

void PointerRouter::EndDrag() {
    DragListener* listener = std::exchange(_dragListener, nullptr);
    if (std::exchange(_dragged, {})) listener->OnDragEnd();
}

void PointerRouter::Roll(Vec2 pixel, float notches) {
    for (Object* object = ObjectAt(pixel); object; object = Outward(*object)) {
        auto* list = object->Get<ScrollView>();
        // A list that returns false passes the wheel on to the next one outward.
        if (list && list->Roll(notches)) return;
    }
}
