/*
 * Moves a window over content that may be longer than itself. ArrangeContent lays the children out
 * at full length and derives `_range`, and ContentShift offsets them by `_position`. A drag writes
 * the position directly and keeps a smoothed velocity; once it ends, Update plays out that glide,
 * the distance the wheel still owes in `_wheelLeft`, and the spring back from an end. Drags and
 * glides may carry the position outside 0 to `_range`, while SetPosition and the wheel's target
 * are clamped to it.
 */
#include "platform/ui/widgets/ScrollView.h"

#include "platform/scene/Time.h"
#include "platform/template/Binder.h"
#include "platform/ui/Brush.h"

REGISTER_COMPONENT(ScrollView);

namespace {

// Rates are per second of real time: the fast mode does not hurry a list.
constexpr float GLIDE_FRICTION = 2.6f;
// Far stronger than the glide's friction, so a flick that runs past an end dies out quickly.
constexpr float OVERSHOOT_FRICTION = 30;
constexpr float SPRING_RATE = 14;
constexpr float WHEEL_RATE = 18;
constexpr float FLICK_SMOOTHING = 25;
constexpr float RESTING_SPEED = 12;
constexpr float CATCHING_SPEED = 300;
constexpr float FASTEST_GLIDE = 6000;
constexpr float UNITS_PER_NOTCH = 130;
constexpr float PULL_PAST_END = 0.35f;
constexpr float CLOSE_ENOUGH = 0.5f;

constexpr float BAR_WIDTH = 6;
constexpr float BAR_MARGIN = 5;
constexpr float SHORTEST_BAR = 48;

// The share of something that is left after this frame, when it dies away at that rate.
float Decay(float rate) {
    // At rate 14, a frame of 0.05 seconds leaves exp(-0.7), about half. Two frames of 0.025 leave
    // the same, so the motion does not depend on the frame rate.
    return std::exp(-rate * Time::UnscaledDelta());
}

}  // namespace

ScrollView::ScrollView() : Widget(Flow::COLUMN) {
    _touch = Touch::BLOCK;
}

void ScrollView::Bind(Binder& bind) {
    Widget::Bind(bind);
    bind.Value("bar-color", _barColor);
}

float ScrollView::Range() {
    // The result is dropped: the call is there for the layout, which sets `_range` in
    // ArrangeContent.
    Size();
    return _range;
}

void ScrollView::SetPosition(float position) {
    _position = std::clamp(position, 0.0f, Range());
    // A leftover glide or wheel roll would carry the window away from the position just set.
    _velocity = _wheelLeft = 0;
}

void ScrollView::ScrollTo(Widget& widget) {
    const float distance = DistanceTo(widget);
    // The distance already includes the present scroll, so the position is added back. Scrolled by
    // 100, with the widget 250 past the edge and a padding of 20, the target is 330.
    SetPosition(_position + distance - Along(ContentRect().Origin()));
}

void ScrollView::ScrollIntoView(Widget& widget) {
    const float distance = DistanceTo(widget);
    const float start = distance - Along(ContentRect().Origin());
    const float end = start + Along(widget.Size()) - Along(ContentRect().Size());
    // `start` would bring the widget's head to the window's start, `end` its tail to the window's
    // end. A widget in full view gives 0. One of 50 at 380 in a window of 400, without padding,
    // moves it by 30. One longer than the window shows its head, as `start` is then the smaller.
    SetPosition(_position + std::min(start, std::max(end, 0.0f)));
}

// From the window's edge to where the widget is now.
float ScrollView::DistanceTo(Widget& widget) {
    const float scale = ScreenTransform().Scale();
    // A widget scaled down to nothing has no usable distance, and dividing by its scale would
    // fail.
    return scale > 0 ? Along(widget.ScreenRect().Origin() - ScreenRect().Origin()) / scale : 0;
}

bool ScrollView::Roll(float notches) {
    if (Range() <= 0) return false;
    _velocity = 0;
    // Notches add up, and it is their target that is clamped: at 100 in a range of 200, one notch
    // of -1 aims for 230, so 100 is left to roll.
    _wheelLeft = std::clamp(_position + _wheelLeft - notches * UNITS_PER_NOTCH, 0.0f, _range) - _position;
    return true;
}

bool ScrollView::Catch() {
    _wheelLeft = 0;
    return std::abs(std::exchange(_velocity, 0.0f)) > CATCHING_SPEED;
}

void ScrollView::OnHide() {
    // Drops the overshoot at once instead of springing back. A `_dragging` left set would keep
    // Update from moving anything.
    _position -= Overshoot();
    _velocity = _wheelLeft = 0;
    _dragging = false;
}

void ScrollView::ArrangeContent(const Rect& area) {
    Rect content = area;
    if (IsSideways()) {
        content.width = std::max(area.width, ContentWidth());
    } else {
        content.height = std::max(area.height, ContentHeight(area.width));
    }
    // Compared with the old `_range` before that is replaced: the position is capped just when the
    // range shrinks, so an overshoot under the finger survives a layout of unchanged length.
    const float range = Along(content.Size() - area.Size());
    // Content that has become shorter must not leave the window staring past its end.
    if (range < _range) _position = std::min(_position, range);
    // An excess of less than half a unit does not make the list scrollable.
    _range = range < CLOSE_ENOUGH ? 0 : range;
    Widget::ArrangeContent(content);
}

Vec2 ScrollView::ContentShift() const {
    return IsSideways() ? Vec2{-_position, 0} : Vec2{0, -_position};
}

void ScrollView::Update() {
    if (_dragging) return;

    // Covers a share of the remaining way, and the last half unit in one go, as shares alone would
    // never quite arrive.
    const float rolled =
        std::abs(_wheelLeft) < CLOSE_ENOUGH ? _wheelLeft : _wheelLeft * (1 - Decay(WHEEL_RATE));
    _wheelLeft -= rolled;
    _position += rolled + _velocity * Time::UnscaledDelta();

    const float overshoot = Overshoot();
    // The overshoot shrinks in the same manner, with its last half unit dropped at once.
    _position -= std::abs(overshoot) < CLOSE_ENOUGH ? overshoot : overshoot * (1 - Decay(SPRING_RATE));
    _velocity *= Decay(overshoot == 0 ? GLIDE_FRICTION : OVERSHOOT_FRICTION);
    if (std::abs(_velocity) < RESTING_SPEED) _velocity = 0;
}

bool ScrollView::WantsDrag(Vec2 direction) {
    // Takes drags along its own axis; an exact diagonal counts as vertical.
    return Range() > 0 && IsSideways() == (std::abs(direction.x) > std::abs(direction.y));
}

void ScrollView::OnDragBegin(Vec2) {
    _dragging = true;
}

void ScrollView::OnDrag(Vec2, Vec2 moved) {
    const float scale = ScreenTransform().Scale();
    if (scale <= 0) return;
    // The content follows the finger: moving it up by 30 pixels at scale 2 raises the position by
    // 15.
    float step = -Along(moved) / scale;
    // The product is positive just when the pull leads further out, so the way back runs at full
    // measure.
    if (Overshoot() * step > 0) step *= PULL_PAST_END;
    _position += step;

    // A frame without duration has no speed, and the division below needs one.
    if (Time::UnscaledDelta() <= 0) return;
    const float speed = std::clamp(step / Time::UnscaledDelta(), -FASTEST_GLIDE, FASTEST_GLIDE);
    // Blends the new speed into the old, so one jerky frame does not decide the flick: after 0.04
    // seconds about 37 percent of the old speed is left in it.
    _velocity = Lerp(speed, _velocity, Decay(FLICK_SMOOTHING));
}

void ScrollView::OnDragEnd() {
    _dragging = false;
}

void ScrollView::PaintOverChildren(Brush& brush) {
    if (_range <= 0) return;
    const Rect track = LocalRect().Inset(BAR_MARGIN);
    const float window = Along(track.Size());
    // The bar's share of the track is the window's share of the content: 400 with a range of 400
    // gives 200. The outer bound keeps it inside a track shorter than SHORTEST_BAR.
    const float length = std::min(window, std::max(SHORTEST_BAR, window * window / (window + _range)));
    // Clamped, so the bar stays on its track during an overshoot.
    const float start = (window - length) * Clamp01(_position / _range);

    // The bar keeps off the cells: where the list has no padding for it, it runs in the margin outside.
    const float padding = IsSideways() ? _rules.padding.bottom : _rules.padding.right;
    const float edge = IsSideways() ? LocalRect().height : LocalRect().width;
    const bool fitsInside = _background.IsVisible() || padding >= BAR_WIDTH + BAR_MARGIN;
    // In a list 300 wide the bar starts at 289 if it fits inside; without background or padding it
    // starts at 305, beyond the edge.
    const float across = fitsInside ? edge - BAR_MARGIN - BAR_WIDTH : edge - padding + BAR_MARGIN;
    const Rect bar = IsSideways() ? Rect{track.x + start, across, length, BAR_WIDTH}
                                  : Rect{across, track.y + start, BAR_WIDTH, length};
    brush.Fill(bar, BAR_WIDTH / 2, _barColor);
}
