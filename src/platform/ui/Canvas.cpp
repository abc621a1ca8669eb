/*
 * Keeps the list of shown canvases and fits each one to the display. Drawing and hit testing both
 * begin with `UpdateLayout`, which asks `Place` for a rectangle and arranges the widgets in it,
 * and then work from the same `LocalTransform`. A `WorldCanvas` differs in `Place` alone, which
 * follows a point in the world and may find it out of sight.
 */
#include "platform/ui/Canvas.h"

#include "platform/graphics/Camera.h"
#include "platform/services/Device.h"
#include "platform/template/Binder.h"
#include "platform/ui/Brush.h"

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(WorldCanvas);

namespace {

std::vector<Canvas*> shownCanvases;

}  // namespace

std::vector<Canvas*> Canvas::AllShown() {
    std::vector<Canvas*> canvases = shownCanvases;
    // Sorts a copy, since the original must stay in the order of showing: the stable sort falls
    // back on it for equal orders.
    std::ranges::stable_sort(canvases, {}, &Canvas::SortingOrder);
    return canvases;
}

void Canvas::Bind(Binder& bind) {
    Widget::Bind(bind);
    BIND_VALUE(_order);
    BIND_VALUE(_match);
    bind.Event("click", _click);
}

void Canvas::OnShow() {
    Widget::OnShow();
    shownCanvases.push_back(this);
}

void Canvas::OnHide() {
    std::erase(shownCanvases, this);
}

float Canvas::Scale() const {
    const Vec2 screen = Device::Facts().ScreenSize();
    // At least one pixel is assumed, so that a display without a size does not lead to a division
    // by zero in `DisplaySize`. A screen of 1440 by 1920 gives 2 by width and 1.5 by height; a
    // match of 0.5 makes that 1.75.
    const float byWidth = std::max(screen.x, 1.0f) / REFERENCE_SIZE.x;
    const float byHeight = std::max(screen.y, 1.0f) / REFERENCE_SIZE.y;
    return Lerp(byWidth, byHeight, _match);
}

Vec2 Canvas::DisplaySize() const {
    return Device::Facts().ScreenSize() / Scale();
}

std::optional<Rect> Canvas::Place() {
    const Vec2 size = DisplaySize();
    return Rect{0, 0, size.x, size.y};
}

// A canvas stands where `Place` puts it, wherever its object hangs in the world.
Transform2D Canvas::LocalTransform() const {
    const float scale = Scale();
    // The translation is applied first, in canvas units, and then scaled to pixels.
    return Transform2D::Scaling({scale, scale}) * Transform2D::Translation(_rect.Origin() + _offset);
}

void Canvas::UpdateLayout() {
    const std::optional<Rect> place = Place();
    _inSight = place.has_value();
    Arrange(place.value_or(_rect));
}

void Canvas::DrawInto(DrawList2D& list) {
    UpdateLayout();
    if (_inSight && (!_children.empty() || _background.IsVisible())) {
        Draw({.list = &list, .transform = LocalTransform()});
    }
}

Widget* Canvas::WidgetAt(Vec2 pixel) {
    if (_touch == Touch::NONE) return nullptr;
    UpdateLayout();
    return _inSight ? HitTest(LocalTransform(), pixel) : nullptr;
}

void Canvas::OnPointerDown(Vec2 pixel) {
    _backdropPressed = WidgetAt(pixel) == this;
}

void Canvas::OnPointerClick(Vec2 pixel) {
    // Press and release must both meet the bare backdrop. A finger that slides off a widget onto
    // it does not click.
    if (_backdropPressed && WidgetAt(pixel) == this) _click();
}

std::optional<Rect> WorldCanvas::Place() {
    const Camera* camera = Camera::Main();
    const std::optional<Vec2> pixel = camera ? camera->WorldToScreen(Owner().Position()) : std::nullopt;
    if (!pixel) return std::nullopt;

    const float width = PreferredWidth();
    const Vec2 size{width, PreferredHeight(width)};
    // From pixels to canvas units, then back by the pivot's share: pixel 300 at scale 1.5 is 200,
    // and a width of 80 with a share of 0.5 starts at 160.
    const Vec2 corner = *pixel / Scale() - size * PivotShare();
    return Rect{corner.x, corner.y, size.x, size.y};
}
