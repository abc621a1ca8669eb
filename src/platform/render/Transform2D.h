#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/math/Rect.h"

// Moves, turns and scales points of the screen. `outer * inner` applies `inner` first.
struct Transform2D {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    static constexpr Transform2D Translation(Vec2 by) { return {{1, 0}, {0, 1}, by}; }
    static constexpr Transform2D Scaling(Vec2 by) { return {{by.x, 0}, {0, by.y}, {}}; }
    // Clockwise, since y points down.
    static Transform2D Rotation(float degrees) {
        const float angle = degrees * std::numbers::pi_v<float> / 180;
        return {{std::cos(angle), std::sin(angle)}, {-std::sin(angle), std::cos(angle)}, {}};
    }

    constexpr Vec2 ApplyToDirection(Vec2 d) const { return xAxis * d.x + yAxis * d.y; }
    constexpr Vec2 Apply(Vec2 point) const { return ApplyToDirection(point) + origin; }
    constexpr Transform2D operator*(const Transform2D& inner) const {
        return {ApplyToDirection(inner.xAxis), ApplyToDirection(inner.yAxis), Apply(inner.origin)};
    }
    constexpr bool operator==(const Transform2D&) const = default;

    constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    // How much longer a length becomes, on average over the directions.
    float Scale() const { return std::sqrt(std::abs(Determinant())); }
    constexpr bool IsUpright() const { return xAxis.y == 0 && yAxis.x == 0; }

    // The upright rectangle around the transformed one.
    constexpr Rect Bounds(const Rect& rect) const {
        const Vec2 center = Apply(rect.Center());
        const auto length = [](float signedLength) { return std::max(signedLength, -signedLength); };
        const float width = length(xAxis.x * rect.width) + length(yAxis.x * rect.height);
        const float height = length(xAxis.y * rect.width) + length(yAxis.y * rect.height);
        return {center.x - width / 2, center.y - height / 2, width, height};
    }
};
