/*
 * Holds a colour as four floats, with products and blends made part by part, alpha included.
 */
#pragma once

#include "platform/math/Math.h"

// A display colour with straight alpha, each part from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static const Color WHITE, BLACK, CLEAR;

    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        const auto part = [](int byte) { return static_cast<float>(byte) / 255; };
        return {part(r), part(g), part(b), part(a)};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
};

// Defined out here because `Color` is still incomplete inside its own body.
inline constexpr Color Color::WHITE{1, 1, 1, 1};
inline constexpr Color Color::BLACK{0, 0, 0, 1};
inline constexpr Color Color::CLEAR{0, 0, 0, 0};

// `t` is clamped by the Lerp for floats, so values outside 0 to 1 give an end colour.
constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}
