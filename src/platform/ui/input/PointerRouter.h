#pragma once

#include "platform/math/Vector.h"
#include "platform/scene/Handle.h"

class DragListener;

// Follows the one finger from its press to its release and tells the listeners under it: a press is a click
// if it ends where it began, unless something around it has taken it over as a drag.
class PointerRouter {
public:
    // The object whose listeners would hear a press at that pixel.
    static Object* TargetAt(Vec2 pixel);

    void Step();

private:
    void Press(Vec2 pixel);
    void Move(Vec2 pixel);
    void BeginDrag(Vec2 pixel);
    void EndPress(Vec2 pixel, bool mayClick);
    void EndDrag();
    static void Roll(Vec2 pixel, float notches);

    Handle<Object> _touched;
    Handle<Object> _pressed;
    Handle<Object> _dragged;
    DragListener* _dragListener = nullptr;
    Vec2 _start;
    Vec2 _last;
};
