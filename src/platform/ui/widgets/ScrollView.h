#pragma once

#include "platform/ui/Widget.h"
#include "platform/ui/input/PointerListener.h"

// A window on children that need more room than it has: a column or a grid scrolls up and down, a row
// sideways. It follows the finger and the wheel, glides on after a flick and springs back from its ends.
// Give it `grow`, a `height` or a `max-height`; otherwise it is simply as large as its content.
class ScrollView : public Widget, public DragListener {
public:
    ScrollView();
    void Bind(Binder& bind) override;

    // Canvas units from the start of the content.
    float Position() const { return _position; }
    void SetPosition(float position);
    // The greatest position.
    float Range();

    // Puts a widget that is somewhere in it at the start of the window, as far as the range allows.
    void ScrollTo(Widget& widget);
    // Scrolls as little as will show the widget.
    void ScrollIntoView(Widget& widget);
    // Glides by that many notches of a wheel; false when there is nothing to scroll.
    bool Roll(float notches);
    // Stops a glide; true when it was still fast, so that the finger meant to catch it and not to tap.
    bool Catch();

protected:
    void OnHide() override;
    void ArrangeContent(const Rect& area) override;
    void PaintOverChildren(Brush& brush) override;
    bool Clips() const override { return true; }
    Vec2 ContentShift() const override;

private:
    void Update() override;
    bool WantsDrag(Vec2 direction) override;
    void OnDragBegin(Vec2 pixel) override;
    void OnDrag(Vec2 pixel, Vec2 moved) override;
    void OnDragEnd() override;

    bool IsSideways() const { return _rules.flow == Flow::ROW; }
    float Along(Vec2 v) const { return IsSideways() ? v.x : v.y; }
    float Overshoot() const { return _position - std::clamp(_position, 0.0f, _range); }
    float DistanceTo(Widget& widget);

    float _position = 0;
    float _range = 0;
    float _velocity = 0;
    float _wheelLeft = 0;
    bool _dragging = false;
    Color _barColor = Color::CLEAR;
};
