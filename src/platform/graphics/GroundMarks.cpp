/*
 * Lays flat marks on the ground below their objects, at one fixed height however high the object
 * is: a blob that fades with height, and a circle with a faint filling. Both ask the scene for its
 * pixels per unit first and draw nothing when that is 0.
 */
#include "platform/graphics/GroundMarks.h"

#include "platform/graphics/SceneBuilder.h"
#include "platform/template/Binder.h"

REGISTER_COMPONENT(Shadow);
REGISTER_COMPONENT(Projector);

namespace {

// Above whatever a map paints on its ground.
constexpr float MARK_HEIGHT = 0.06f;
// From this height on an object casts no shadow.
constexpr float SHADOWLESS_HEIGHT = 12;

constexpr int CIRCLE_SEGMENTS = 96;
constexpr float CIRCLE_WIDTH = 0.11f;
constexpr float CIRCLE_FILL = 0.14f;

Vec3 OnGround(Vec3 point) {
    return {point.x, MARK_HEIGHT, point.z};
}

}  // namespace

void Shadow::Bind(Binder& bind) {
    BIND_VALUE(_size);
    BIND_VALUE(_color);
}

void Shadow::Draw(SceneBuilder& scene) {
    const Affine& world = Owner().World();
    // At a height of 3 the strength is 1 - 3 / 12 = 0.75. Depth below the ground fades it equally.
    const float strength = 1 - Clamp01(std::abs(world.origin.y) / SHADOWLESS_HEIGHT);
    const Vec3 across = world.right.Flat() * (_size.x / 2), along = world.forward.Flat() * (_size.y / 2);
    const Vec3 center = OnGround(world.origin);
    if (strength == 0 || scene.PixelsPerUnit(center, (across + along).Length()) == 0) return;
    scene.AddMark(Stamp::BLOB,
                  SceneBuilder::Quad(center, across, along, _color.WithAlpha(_color.a * strength)));
}

void Projector::Bind(Binder& bind) {
    BIND_VALUE(_radius);
    BIND_VALUE(_color);
}

void Projector::Draw(SceneBuilder& scene) {
    const Vec3 center = OnGround(Owner().Position());
    // Measured once at the center, so the rim is equally thick all round.
    const float width = CIRCLE_WIDTH * scene.PixelsPerUnit(center, _radius);
    if (width == 0) return;

    const auto rim = [&](int step) {
        const float angle = 2 * PI * static_cast<float>(step) / CIRCLE_SEGMENTS;
        return center + Vec3{std::sin(angle), 0, std::cos(angle)} * _radius;
    };
    const auto filled = [&](Vec3 point) {
        // All corners take the middle of the stamp, which gives the filling one even tone.
        return StampCorner{point, {0.5f, 0.5f}, _color.WithAlpha(_color.a * CIRCLE_FILL)};
    };
    for (int step = 0; step < CIRCLE_SEGMENTS; ++step) {
        scene.AddLine(rim(step), rim(step + 1), _color, width);
        // Each piece spans two steps, so 96 steps take 48 pieces. With an odd number of segments
        // the last would overlap the first.
        if (step % 2 == 0) {
            scene.AddMark(Stamp::SQUARE,
                          {filled(center), filled(rim(step)), filled(rim(step + 1)), filled(rim(step + 2))});
        }
    }
}
