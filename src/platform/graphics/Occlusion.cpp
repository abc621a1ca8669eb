#include "platform/graphics/Occlusion.h"

#include "platform/graphics/SceneGeometry.h"

namespace {

// Pixels from one sample to the next. A chink narrower than this may show what lies behind a hidden shape.
constexpr float SPACING = 4;
// An egg of a smaller radius, in samples, hides too little to be worth drawing.
constexpr float SMALLEST_EGG = 0.5f;

// How far the three half axes of a shape's bounds reach to the right of the line of sight, above it and
// ahead.
struct Reach {
    Reach(const ShapeMesh& mesh, const Affine& seen)
        : ahead(Vec3{seen.right.z, seen.up.z, seen.forward.z} * mesh.half),
          right(Vec3{seen.right.x, seen.up.x, seen.forward.x} * mesh.half -
                ahead * (seen.origin.x / seen.origin.z)),
          up(Vec3{seen.right.y, seen.up.y, seen.forward.y} * mesh.half -
             ahead * (seen.origin.y / seen.origin.z)) {}

    Vec3 ahead, right, up;
};

}  // namespace

Occlusion::Occlusion(Vec2 pictureSize, float focalLength)
    : _columns(CeilToInt(pictureSize.x / SPACING) + 1),
      _rows(CeilToInt(pictureSize.y / SPACING) + 1),
      _middle(pictureSize / (2 * SPACING)),
      _focalLength(focalLength / SPACING),
      _depths(static_cast<size_t>(_columns * _rows), SceneGeometry::FAR) {}

inline Occlusion::Span::Span(float from, float to, int count)
    : first(static_cast<int>(std::clamp(from + 1, 0.0f, float(count)))),
      last(static_cast<int>(std::clamp(to + 1, 0.0f, float(count))) - 1) {}

void Occlusion::AddOpaque(const ShapeMesh& mesh, const Affine& seen) {
    if (mesh.innerEgg <= 0 || seen.origin.z < SceneGeometry::NEAR) return;
    const Reach reach(mesh, seen);
    const float thickness = reach.ahead.Length() * mesh.innerEgg;
    if (seen.origin.z - thickness < SceneGeometry::NEAR) return;

    // The egg's picture is an ellipse.
    const float scale = mesh.innerEgg * _focalLength / (seen.origin.z + thickness);
    const float height = reach.up.Length() * scale;
    if (height < SMALLEST_EGG) return;
    const Vec3 upward = reach.up.Normalized();
    const float lean = Dot(reach.right, upward);
    const Vec3 waist = reach.right - upward * lean;
    const float width = waist.Length() * scale;
    if (width < SMALLEST_EGG) return;

    // No part of the egg's face lies farther back than its rim.
    const Vec2 rimSlope{Dot(reach.ahead, waist.Normalized()), Dot(reach.ahead, upward)};
    const float depth = seen.origin.z + rimSlope.Length() * mesh.innerEgg;

    const Vec3 center = Project(seen.origin);
    const Span rows(center.y - height, center.y + height, _rows);
    for (int row = rows.first; row <= rows.last; ++row) {
        const float level = (float(row) - center.y) / height;
        const float middle = center.x + level * lean * scale;
        const float half = width * std::sqrt(std::max(1 - level * level, 0.0f));
        const Span columns(middle - half, middle + half, _columns);
        float* const depths = _depths.data() + row * _columns;
        for (int column = columns.first; column <= columns.last; ++column)
            depths[column] = std::min(depths[column], depth);
    }
}

bool Occlusion::Hides(const ShapeMesh& mesh, const Affine& seen) const {
    if (mesh.isFlat || seen.origin.z < SceneGeometry::NEAR) return false;
    // The shape lies inside both its box and its outer egg.
    const auto extent = [&](Vec3 axes) {
        return std::min(std::abs(axes.x) + std::abs(axes.y) + std::abs(axes.z),
                        axes.Length() * mesh.outerEgg);
    };
    const Reach reach(mesh, seen);
    const float nearest = seen.origin.z - extent(reach.ahead);
    const Vec3 center = Project(seen.origin);
    const Vec2 half = Vec2{extent(reach.right), extent(reach.up)} * (_focalLength / nearest);
    return Covers(Vec2{center.x, center.y} - half, Vec2{center.x, center.y} + half, nearest);
}

bool Occlusion::Hides(Vec3 a, Vec3 b, Vec3 c) const {
    return Covers({std::min(a.x, std::min(b.x, c.x)), std::min(a.y, std::min(b.y, c.y))},
                  {std::max(a.x, std::max(b.x, c.x)), std::max(a.y, std::max(b.y, c.y))},
                  std::min(a.z, std::min(b.z, c.z)));
}

// By the samples that are nearest to the rectangle's points, so that even the smallest has one.
bool Occlusion::Covers(Vec2 least, Vec2 most, float depth) const {
    if (depth < SceneGeometry::NEAR) return false;
    const Span rows(least.y - 0.5f, most.y + 0.5f, _rows);
    const Span columns(least.x - 0.5f, most.x + 0.5f, _columns);
    for (int row = rows.first; row <= rows.last; ++row) {
        const float* const depths = _depths.data() + row * _columns;
        for (int column = columns.first; column <= columns.last; ++column) {
            if (depths[column] >= depth) return false;
        }
    }
    return true;
}
