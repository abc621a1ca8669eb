#include "platform/graphics/Occlusion.h"

#include <algorithm>
#include <array>
#include <optional>

#include "platform/graphics/SceneGeometry.h"

namespace {

// Pixels from one sample to the next. A chink narrower than this may show what lies behind a hidden shape.
constexpr float SPACING = 4;
// A surface hides another only where it is nearer by more than this share, which its rounding never makes:
// the triangles of one face lie in one plane.
constexpr float ROUNDING = 1.0001f;

// The samples from `first` to `last` at the corners of the cells that the range from `from` to `to` touches,
// as far as they are in the picture.
struct Span {
    Span(float from, float to, int count)
        : first(FloorToInt(std::clamp(from, 0.0f, float(count - 1)))),
          last(CeilToInt(std::clamp(to, 0.0f, float(count - 1)))) {}

    int first, last;
};

// What runs straight across the samples: its value at one, and how much it changes from a sample to the next
// either way at most.
struct Straight {
    float At(int column, int row) const { return origin + x * float(column) + y * float(row); }
    float Spread() const { return std::abs(x) + std::abs(y); }

    float x = 0, y = 0, origin = 0;
};

// Whether all of the points lie in front of the eye, at least as far as things are drawn.
bool IsInSight(Vec2 nearness) {
    return nearness.x > 0 && nearness.y <= 1 / SceneGeometry::NEAR;
}

// A triangle among the samples. Each of its sides tells how far inside it a point lies, as a share of the way
// to the opposite corner; a segment has two sides, one each way.
struct Facet {
    explicit Facet(Vec3 a, Vec3 b, Vec3 c) {
        const Vec3 nearness{a.z, b.z, c.z};
        least = std::min({nearness.x, nearness.y, nearness.z});
        most = std::max({nearness.x, nearness.y, nearness.z});
        const auto across = [](Vec3 from, Vec3 to, float scale) {
            const float x = (from.y - to.y) * scale, y = (to.x - from.x) * scale;
            return Straight{x, y, -x * from.x - y * from.y};
        };
        const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        if (area == 0) {
            const Vec3 end = a == b ? c : b;
            sides = {across(a, end, 1), across(a, end, -1), across(a, end, 1)};
            depth.origin = most;
            return;
        }
        sides = {across(b, c, 1 / area), across(c, a, 1 / area), across(a, b, 1 / area)};
        for (const auto& [side, corner] :
             {std::pair{sides[0], nearness.x}, {sides[1], nearness.y}, {sides[2], nearness.z}}) {
            depth.x += side.x * corner;
            depth.y += side.y * corner;
            depth.origin += side.origin * corner;
        }
    }

    // Whether a sample lies within `reach` samples of it, either way.
    bool Reaches(int column, int row, float reach) const {
        return std::ranges::all_of(
            sides, [&](const Straight& side) { return side.At(column, row) >= -reach * side.Spread(); });
    }

    std::array<Straight, 3> sides;
    Straight depth;  // Of nearness.
    float least, most;
};

}  // namespace

Occlusion::Occlusion(Vec2 pictureSize, float focalLength)
    : _columns(CeilToInt(pictureSize.x / SPACING) + 1),
      _rows(CeilToInt(pictureSize.y / SPACING) + 1),
      _middle(pictureSize / (2 * SPACING)),
      _focalLength(focalLength / SPACING),
      _nearness(static_cast<size_t>(_columns * _rows), 0) {}

// A sample is covered where it lies inside the triangle, or on its edge. It takes the nearness that the
// triangle's plane has at least over the square of two samples' width about it, as the triangle nowhere lies
// farther than its farthest corner. So a tiny triangle amid the others of a convex surface, or in a crease,
// counts as hidden by none of them: its depth is never beyond what theirs spread over the cells around it.
void Occlusion::Fill(Vec3 a, Vec3 b, Vec3 c, int band) {
    if (!IsInSight({std::min({a.z, b.z, c.z}), std::max({a.z, b.z, c.z})})) return;
    const int first = std::max(CeilToInt(std::min({a.y, b.y, c.y})), band * BAND_ROWS);
    const int last = std::min({FloorToInt(std::max({a.y, b.y, c.y})), (band + 1) * BAND_ROWS - 1, _rows - 1});
    const int left = std::max(CeilToInt(std::min({a.x, b.x, c.x})), 0);
    const int right = std::min(FloorToInt(std::max({a.x, b.x, c.x})), _columns - 1);
    if (first > last || left > right) return;

    const Facet facet(a, b, c);
    const float spread = facet.depth.Spread();
    for (int row = first; row <= last; ++row) {
        float* const nearnesses = _nearness.data() + row * _columns;
        for (int column = left; column <= right; ++column) {
            if (!facet.Reaches(column, row, 0)) continue;
            nearnesses[column] =
                std::max({nearnesses[column], facet.depth.At(column, row) - spread, facet.least});
        }
    }
}

bool Occlusion::Hides(const Extent& extent, float margin) const {
    if (!IsInSight(extent.nearness)) return false;
    const float nearness = extent.nearness.y * ROUNDING;
    const float reach = margin / SPACING;
    const Span rows(extent.least.y - reach, extent.most.y + reach, _rows);
    const Span columns(extent.least.x - reach, extent.most.x + reach, _columns);
    for (int row = rows.first; row <= rows.last; ++row) {
        const float* const nearnesses = _nearness.data() + row * _columns;
        for (int column = columns.first; column <= columns.last; ++column) {
            if (nearnesses[column] <= nearness) return false;
        }
    }
    return true;
}

// The samples are those at the corners of the cells that the triangle, widened by `margin`, reaches into:
// those within its box, widened by a sample more, that lie no farther from each of its sides. At each, it is
// compared at the nearest that its plane comes within those cells.
bool Occlusion::Hides(Vec3 a, Vec3 b, Vec3 c, float margin) const {
    Extent extent;
    for (const Vec3 corner : {a, b, c}) extent.Add(corner);
    if (!IsInSight(extent.nearness)) return false;
    const float reach = 1 + margin / SPACING;
    const Span rows(extent.least.y - reach + 1, extent.most.y + reach - 1, _rows);
    const Span columns(extent.least.x - reach + 1, extent.most.x + reach - 1, _columns);

    // Most samples lie nearer than all of the triangle, so its sides and its plane are seldom needed.
    const float nearest = extent.nearness.y * ROUNDING;
    std::optional<Facet> facet;
    for (int row = rows.first; row <= rows.last; ++row) {
        const float* const nearnesses = _nearness.data() + row * _columns;
        for (int column = columns.first; column <= columns.last; ++column) {
            if (nearnesses[column] > nearest) continue;
            if (!facet) facet.emplace(a, b, c);
            if (!facet->Reaches(column, row, reach)) continue;
            // The nearest that the triangle comes within the cells around the sample.
            const float nearestHere = facet->depth.At(column, row) + facet->depth.Spread() * reach;
            if (nearnesses[column] <= std::min(nearestHere, facet->most) * ROUNDING) return false;
        }
    }
    return true;
}
