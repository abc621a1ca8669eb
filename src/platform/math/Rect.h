/*
 * Answers where a rectangle's edges are, what lies in it and what it shares with another, all from
 * the stored corner and size.
 */
#pragma once

#include "platform/math/Vector.h"

// A rectangle on the screen, from its top left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr float Right() const { return x + width; }
    constexpr float Bottom() const { return y + height; }
    constexpr Vec2 Origin() const { return {x, y}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
    // The right and bottom edges are left out, so a point on the border of two adjoining
    // rectangles belongs to one alone.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < Right() && p.y >= y && p.y < Bottom(); }
    // Insetting by more than half a side makes the size negative, which IsEmpty also counts as
    // empty.
    constexpr Rect Inset(float by) const { return {x + by, y + by, width - 2 * by, height - 2 * by}; }
    constexpr bool operator==(const Rect&) const = default;

    constexpr Rect Intersect(const Rect& o) const {
        const float left = std::max(x, o.x);
        const float top = std::max(y, o.y);
        // Apart, the difference is negative and is held at 0: spans 0 to 10 and 20 to 25 give left
        // 20, width 0.
        return {left, top, std::max(0.0f, std::min(Right(), o.Right()) - left),
                std::max(0.0f, std::min(Bottom(), o.Bottom()) - top)};
    }
};
