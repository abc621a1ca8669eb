#pragma once

#include "platform/math/Vector.h"

// A rotation. Seen from the tip of its axis, a positive angle turns clockwise: about y from forward to
// right, about x from forward to down.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    static Quat AngleAxis(float degrees, Vec3 axis);
    // In degrees: about z first, then x, then y.
    static Quat Euler(Vec3 degrees);
    // Turns forward to `forward`, keeping up as near to `up` as it can. No rotation for a zero direction.
    static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::UP);

    constexpr Quat Inverse() const { return {-x, -y, -z, w}; }
    constexpr bool operator==(const Quat&) const = default;

    // The right-hand rotation applies first.
    constexpr Quat operator*(Quat o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }

    constexpr Vec3 operator*(Vec3 v) const {
        const Vec3 axis{x, y, z};
        const Vec3 twice = Cross(axis, v) * 2;
        return v + twice * w + Cross(axis, twice);
    }
};

// Blends along the shorter way round.
Quat Lerp(Quat from, Quat to, float t);
