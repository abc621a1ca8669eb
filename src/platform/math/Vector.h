/*
 * Supplies the vector arithmetic for screen and world, with small value types whose operators
 * return new values. The compound operators go through the plain ones, and lengths, distances,
 * blends and steps are built on those in turn. Directions are made by Normalized, which yields
 * zero for a vector too short, so callers compare with ZERO before they rely on a direction.
 */
#pragma once

#include "platform/math/Math.h"

// A point or a size on the screen: x to the right, y down.
struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    // Multiplies component by component; it is not a dot product.
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr bool operator==(const Vec2&) const = default;

    constexpr float SqrLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SqrLength()); }
};

// A point or a direction in the world: x to the right, y up, z away from the player.
struct Vec3 {
    float x = 0, y = 0, z = 0;

    // Only declared here, as Vec3 is incomplete inside its own body. The definitions below make
    // them constexpr.
    static const Vec3 ZERO, ONE, RIGHT, UP, FORWARD;

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(Vec3 o) const { return {x * o.x, y * o.y, z * o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    constexpr Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    constexpr Vec3& operator*=(float s) { return *this = *this * s; }
    // Exact comparison, with no tolerance: meant for values that were assigned or set to zero, not
    // for results that rounding may have shifted.
    constexpr bool operator==(const Vec3&) const = default;

    // Needs no square root, so it is the cheaper one for comparing with a squared limit, and it
    // can be constexpr.
    constexpr float SqrLength() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(SqrLength()); }
    // The same vector on the ground.
    constexpr Vec3 Flat() const { return {x, 0, z}; }

    // A vector too short to have a direction stays zero.
    Vec3 Normalized() const {
        const float length = Length();
        return length > 1e-5f ? *this / length : Vec3{};
    }
};

inline constexpr Vec3 Vec3::ZERO{0, 0, 0};
inline constexpr Vec3 Vec3::ONE{1, 1, 1};
inline constexpr Vec3 Vec3::RIGHT{1, 0, 0};
inline constexpr Vec3 Vec3::UP{0, 1, 0};
inline constexpr Vec3 Vec3::FORWARD{0, 0, 1};

constexpr float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
// The order matters, as swapping the arguments flips the sign. Cross(UP, FORWARD) is RIGHT, and
// Cross(FORWARD, RIGHT) is UP.
constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
constexpr float SqrDistance(Vec3 a, Vec3 b) {
    return (a - b).SqrLength();
}
inline float Distance(Vec3 a, Vec3 b) {
    return (a - b).Length();
}
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    // The share is clamped, so a t of 1.5 ends at the goal and does not pass it.
    return from + (to - from) * Clamp01(t);
}
constexpr Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * Clamp01(t);
}

// Stops at the goal.
inline Vec3 MoveTowards(Vec3 from, Vec3 to, float step) {
    const float distance = Distance(from, to);
    // The test for 0 keeps a negative step from dividing by zero when both points coincide. From 0
    // to 10 with step 3 gives 3; from 8 it gives 10.
    return distance <= step || distance == 0 ? to : from + (to - from) / distance * step;
}

struct Ray {
    Vec3 origin;
    Vec3 direction;  // Of length 1.

    // The distance is in world units only because the direction has length 1.
    constexpr Vec3 At(float distance) const { return origin + direction * distance; }
};
