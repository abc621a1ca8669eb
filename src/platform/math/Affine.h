#pragma once

#include "platform/math/Quat.h"

// A placement in space: where the three axes and the origin of one frame lie in another.
struct Affine {
    Vec3 right = Vec3::RIGHT, up = Vec3::UP, forward = Vec3::FORWARD, origin;

    static constexpr Affine From(Vec3 position, Quat q, Vec3 scale) {
        const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
        const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
        const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
        return {Vec3{1 - 2 * (yy + zz), 2 * (xy + wz), 2 * (xz - wy)} * scale.x,
                Vec3{2 * (xy - wz), 1 - 2 * (xx + zz), 2 * (yz + wx)} * scale.y,
                Vec3{2 * (xz + wy), 2 * (yz - wx), 1 - 2 * (xx + yy)} * scale.z, position};
    }

    constexpr Vec3 Direction(Vec3 v) const { return right * v.x + up * v.y + forward * v.z; }
    constexpr Vec3 Point(Vec3 p) const { return Direction(p) + origin; }
    Vec3 Scale() const { return {right.Length(), up.Length(), forward.Length()}; }
    constexpr bool operator==(const Affine&) const = default;

    // The right-hand placement applies first.
    constexpr Affine operator*(const Affine& o) const {
        return {Direction(o.right), Direction(o.up), Direction(o.forward), Point(o.origin)};
    }

    // A placement scaled to nothing has no inverse and gives the identity.
    constexpr Affine Inverse() const {
        const float volume = Dot(right, Cross(up, forward));
        if (volume == 0) return {};
        const Vec3 a = Cross(up, forward) / volume, b = Cross(forward, right) / volume,
                   c = Cross(right, up) / volume;
        Affine inverse{{a.x, b.x, c.x}, {a.y, b.y, c.y}, {a.z, b.z, c.z}, {}};
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }
};
