/*
 * Builds unit quaternions from an axis and angle, from Euler angles or from a facing direction,
 * and blends two of them. The facing route makes three perpendicular axes and lets FromAxes turn
 * them into a quaternion.
 */
#include "platform/math/Quat.h"

namespace {

Quat Normalized(Quat q) {
    const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return {q.x / length, q.y / length, q.z / length, q.w / length};
}

// Of the four equivalent formulas, takes the one that does not divide by something near zero.
Quat FromAxes(Vec3 r, Vec3 u, Vec3 f) {
    // For the identity's axes the sum is 3, so this gives {0, 0, 0, 4}, scaled down to {0, 0, 0,
    // 1}.
    if (r.x + u.y + f.z > 0) return Normalized({u.z - f.y, f.x - r.z, r.y - u.x, 1 + r.x + u.y + f.z});
    if (r.x >= u.y && r.x >= f.z) return Normalized({1 + r.x - u.y - f.z, r.y + u.x, f.x + r.z, u.z - f.y});
    if (u.y > f.z) return Normalized({r.y + u.x, 1 + u.y - r.x - f.z, u.z + f.y, f.x - r.z});
    return Normalized({f.x + r.z, u.z + f.y, 1 + f.z - r.x - u.y, r.y - u.x});
}

}  // namespace

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    const float half = Radians(degrees) / 2;
    // Half the angle, because rotating a vector uses the quaternion twice: 180 degrees about up
    // has sine 1, which gives about {0, 1, 0, 0}.
    const Vec3 scaled = axis.Normalized() * std::sin(half);
    return {scaled.x, scaled.y, scaled.z, std::cos(half)};
}

Quat Quat::Euler(Vec3 degrees) {
    const Vec3 half = degrees * (Radians(1) / 2);
    return Quat{0, std::sin(half.y), 0, std::cos(half.y)} * Quat{std::sin(half.x), 0, 0, std::cos(half.x)} *
           Quat{0, 0, std::sin(half.z), std::cos(half.z)};
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    forward = forward.Normalized();
    if (forward == Vec3::ZERO) return {};
    Vec3 right = Cross(up, forward).Normalized();
    // With up along forward the cross product vanishes. A forward of {0, 1, 0} takes RIGHT, and up
    // becomes {0, 0, -1}.
    if (right == Vec3::ZERO) right = std::abs(forward.x) < 0.9f ? Vec3::RIGHT : Vec3::FORWARD;
    up = Cross(forward, right).Normalized();
    // Right is worked out again, since the substitute need not be perpendicular to forward.
    return FromAxes(Cross(up, forward), up, forward);
}

Quat Lerp(Quat from, Quat to, float t) {
    // q and -q are the same rotation; a negative dot product means that the negated one is nearer.
    const float side = from.x * to.x + from.y * to.y + from.z * to.z + from.w * to.w < 0 ? -1.0f : 1.0f;
    return Normalized({Lerp(from.x, to.x * side, t), Lerp(from.y, to.y * side, t),
                       Lerp(from.z, to.z * side, t), Lerp(from.w, to.w * side, t)});
}
