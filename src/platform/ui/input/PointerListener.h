#pragma once

#include "platform/math/Vector.h"

// Derive a component from these to feel the finger. A press goes to the widget under it, or else to the
// nearest object above that has listeners, and every listener on that object hears it. Points are pixels.
class PointerListener {
public:
    virtual void OnPointerDown(Vec2 /*pixel*/) {}
    // Follows every press, however it ends: lifted anywhere, turned into a drag, or its object hidden.
    virtual void OnPointerUp(Vec2 /*pixel*/) {}
    // After `OnPointerUp`, when the finger lifted from the object that it pressed.
    virtual void OnPointerClick(Vec2 /*pixel*/) {}

protected:
    ~PointerListener() = default;
};

// Once a press has moved far enough, the nearest listener that wants it takes it over as a drag.
class DragListener {
public:
    virtual bool WantsDrag(Vec2 /*direction*/) { return true; }
    virtual void OnDragBegin(Vec2 /*pixel*/) {}
    // Every frame of the drag, also when the finger rests.
    virtual void OnDrag(Vec2 pixel, Vec2 moved) = 0;
    virtual void OnDragEnd() {}

protected:
    ~DragListener() = default;
};
