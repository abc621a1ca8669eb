/*
 * Turns points of the world into pixels and pixels into rays. `View` brings a point into the
 * camera's frame, and `FocalLength` divided by its depth there scales it to the screen. Cameras
 * join a shared list when shown and leave it when hidden; `Main` and `Drawing` search that list
 * from the front, so of several matches the one shown first wins.
 */
#include "platform/graphics/Camera.h"

#include "platform/graphics/Shape.h"
#include "platform/graphics/ShapeMesh.h"
#include "platform/services/Device.h"
#include "platform/template/Binder.h"

REGISTER_COMPONENT(Camera);

namespace {

// The screen that the field was framed for, as height over width.
constexpr float REFERENCE_TALLNESS = 16.0f / 9;

std::vector<Camera*> shownCameras;

}  // namespace

Camera* Camera::Main() {
    const auto found = std::ranges::find_if(shownCameras, &Camera::_main);
    return found == shownCameras.end() ? nullptr : *found;
}

Camera* Camera::Drawing(const Texture& target) {
    const auto found = std::ranges::find(shownCameras, &target, [](Camera* it) { return it->_target.get(); });
    return found == shownCameras.end() ? nullptr : *found;
}

Vec2 Camera::ViewSize() const {
    return _target ? _target->Size() : Device::Facts().ScreenSize();
}

float Camera::FocalLength() const {
    const Vec2 size = ViewSize();
    // A screen of 900 by 2000 counts as 1600 high, since 900 * 16 / 9 = 1600. The angle then spans
    // those 1600 rows, and the other 400 show more above and below.
    const float framedHeight = _target ? size.y : std::min(size.y, size.x * REFERENCE_TALLNESS);
    return framedHeight / 2 / std::tan(Radians(_fieldOfView) / 2);
}

Affine Camera::View() const {
    // The scale is one, whatever the owner's, so that depth stays in units of the world.
    return Affine::From(Owner().Position(), Owner().Rotation(), Vec3::ONE).Inverse();
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Vec2 offCenter = point - ViewSize() / 2;
    // Screen y grows downwards and the camera's y upwards, hence the minus, here and in
    // `WorldToScreen`.
    const Vec3 direction{offCenter.x, -offCenter.y, FocalLength()};
    return {Owner().Position(), Owner().Rotation() * direction.Normalized()};
}

std::optional<Vec2> Camera::WorldToScreen(Vec3 point) const {
    const Vec3 seen = View().Point(point);
    if (seen.z <= 0) return std::nullopt;
    return ViewSize() / 2 + Vec2{seen.x, -seen.y} * (FocalLength() / seen.z);
}

std::optional<Rect> Camera::ScreenBox(const Object& root) const {
    // Coarse meshes: their corners lie on the smooth surface, and a box needs no more.
    constexpr int DETAIL = 2;
    Vec2 least{INFINITY, INFINITY}, most{-INFINITY, -INFINITY};
    for (const Shape* shape : root.GetAllInChildren<Shape>()) {
        if (!shape->IsShown()) continue;
        const Affine& world = shape->Owner().World();
        for (const ShapeMesh::Vertex& vertex : ShapeMesh::Of(shape->Form(), DETAIL)->vertices) {
            const std::optional<Vec2> point = WorldToScreen(world.Point(vertex.position));
            if (!point) return std::nullopt;
            least = {std::min(least.x, point->x), std::min(least.y, point->y)};
            most = {std::max(most.x, point->x), std::max(most.y, point->y)};
        }
    }
    // The bounds are still infinite when no shape gave a point.
    if (least.x > most.x) return std::nullopt;
    return Rect{least.x, least.y, most.x - least.x, most.y - least.y};
}

float Camera::PixelsPerUnit(Vec3 point) const {
    // Depth along the forward axis, not distance, just as `WorldToScreen` divides by z.
    const float depth = Dot(point - Owner().Position(), Owner().Forward());
    return depth > 0 ? FocalLength() / depth : 0;
}

void Camera::Bind(Binder& bind) {
    BIND_VALUE(_main);
    BIND_VALUE(_fieldOfView);
    bind.Parsed("sees", [this](std::string_view text) {
        std::vector<Layer> layers;
        if (!ParseValue(text, layers)) return false;
        // Cleared only after the text has parsed, so a bad one leaves the mask alone. The layers
        // listed replace the default ones.
        _mask = 0;
        for (const Layer layer : layers) _mask |= MaskOf(layer);
        return true;
    });
}

void Camera::OnShow() {
    shownCameras.push_back(this);
}

void Camera::OnHide() {
    std::erase(shownCameras, this);
}
