/*
 * Clips convex polygons and gathers them into batches that share a material. For each shape,
 * `Begin` picks or opens a batch, and the `Add` calls after it put their corners into one shared
 * vertex list and their indices into that batch. Batches are drawn in order, so a shape may join
 * an earlier one only if it passes over nothing that it overlaps.
 */
#include "desktop/gl/paint/Batches.h"

#include <algorithm>

namespace desktop::gl {
namespace {

Rect Union(const Rect& a, const Rect& b) {
    const Vec2 origin{std::min(a.x, b.x), std::min(a.y, b.y)};
    return {origin.x, origin.y, std::max(a.Right(), b.Right()) - origin.x,
            std::max(a.Bottom(), b.Bottom()) - origin.y};
}

// Outline, shape and sharpness stay those of `from`.
PaintVertex Between(PaintVertex from, const PaintVertex& to, float share) {
    from.position = Lerp(from.position, to.position, share);
    from.uv = Lerp(from.uv, to.uv, share);
    from.color = Lerp(from.color, to.color, share);
    return from;
}

}  // namespace

Polygon::Polygon(const std::array<PaintVertex, 4>& corners) : _count(corners.size()) {
    std::ranges::copy(corners, _corners.begin());
}

// Walks round the edges, keeping the corners inside and adding one where an edge crosses the line.
// Depths are compared by sign and ratio, so `inward` need not have a length of 1. Nothing is left
// when all corners lie outside.
void Polygon::Cut(Vec2 point, Vec2 inward) {
    const auto depthOf = [&](const PaintVertex& corner) {
        return (corner.position.x - point.x) * inward.x + (corner.position.y - point.y) * inward.y;
    };
    if (std::ranges::all_of(Corners(), [&](const PaintVertex& corner) { return depthOf(corner) >= 0; }))
        return;

    const Polygon whole = *this;
    _count = 0;
    const auto keep = [&](const PaintVertex& corner) {
        if (_count < _corners.size()) _corners[_count++] = corner;
    };
    for (size_t i = 0; i < whole._count; ++i) {
        const PaintVertex& from = whole._corners[i];
        const PaintVertex& to = whole._corners[(i + 1) % whole._count];
        const float fromDepth = depthOf(from);
        const float toDepth = depthOf(to);
        // Always from the inside outwards, so that two polygons cut their shared edge at the same point.
        if (fromDepth >= 0) keep(from);
        // Depths of 3 and -1 put the new corner 3/4 of the way along. A corner right on the line
        // has a depth of 0 and is kept once, without a second one for a crossing.
        if (fromDepth > 0 && toDepth < 0) keep(Between(from, to, fromDepth / (fromDepth - toDepth)));
        if (fromDepth < 0 && toDepth > 0) keep(Between(to, from, toDepth / (toDepth - fromDepth)));
    }
}

void Polygon::CutTo(const Rect& rect) {
    Cut(rect.Origin(), {1, 0});
    Cut(rect.Origin(), {0, 1});
    Cut(rect.Origin() + rect.Size(), {-1, 0});
    Cut(rect.Origin() + rect.Size(), {0, -1});
}

void Batches::Clear() {
    _vertices.clear();
    _count = 0;
}

void Batches::Begin(Material material, const Rect& bounds) {
    // Searches from the newest batch back. The material is compared before the overlap, because a
    // shape added to the end of its own batch is still drawn over what is there. Overlap with
    // another material ends the search: joining anything earlier would put the shape underneath.
    for (_current = _count; _current-- > 0;) {
        Batch& batch = _batches[_current];
        if (batch.material == material) {
            batch.bounds = Union(batch.bounds, bounds);
            return;
        }
        if (!batch.bounds.Intersect(bounds).IsEmpty()) break;
    }

    _current = _count++;
    if (_current == _batches.size()) _batches.emplace_back();
    Batch& batch = _batches[_current];
    batch.material = material;
    batch.bounds = bounds;
    // A reused batch still holds the indices of an earlier frame.
    batch.indices.clear();
}

void Batches::Add(std::span<const PaintVertex> polygon) {
    const auto first = static_cast<uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), polygon.begin(), polygon.end());
    std::vector<uint32_t>& indices = _batches[_current].indices;
    // A fan round the first corner: five corners from 10 on give 10-11-12, 10-12-13 and 10-13-14.
    // Fewer than three corners give no triangle.
    for (uint32_t i = 2; i < polygon.size(); ++i)
        indices.insert(indices.end(), {first, first + i - 1, first + i});
}

}  // namespace desktop::gl
