#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/math/Vector.h"

// Every point within `radius` of an upright box. With no box it is a sphere, with a vertical line for a box
// a capsule, and with no radius the box itself: so one test serves all the shapes that the game has.
struct RoundedBox {
    Vec3 center;
    Vec3 half;
    float radius = 0;

    // The shape that a sphere's centre is in exactly while the sphere touches this one.
    constexpr RoundedBox Grown(float by) const { return {center, half, radius + by}; }
    constexpr Vec3 Extent() const { return half + Vec3::ONE * radius; }

    bool Contains(Vec3 point) const {
        const Vec3 offset = point - center;
        const Vec3 outside{std::max(std::abs(offset.x) - half.x, 0.0f),
                           std::max(std::abs(offset.y) - half.y, 0.0f),
                           std::max(std::abs(offset.z) - half.z, 0.0f)};
        return outside.SqrLength() <= radius * radius;
    }
    // How far along the way from `from` to `to` the shape is first touched: from 0, for a start inside, to 1.
    std::optional<float> FirstTouch(Vec3 from, Vec3 to) const;
};
