/*
 * Gives small numeric helpers for angles, blending and conversion to integers. The integer helpers
 * go through `Saturate`, which turns out-of-range results into the nearest limit instead of
 * overflowing.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <utility>

constexpr float PI = 3.14159265358979f;

constexpr float Radians(float degrees) {
    return degrees * (PI / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / PI);
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}

// Lands on `to` rather than passing it: from 3 towards 5 by 4 gives 5. `step` must not be
// negative, or it leads away.
constexpr float MoveTowards(float from, float to, float step) {
    return from < to ? std::min(from + step, to) : std::max(from - step, to);
}

// Truncates toward zero and stops at the ends of the type; not-a-number gives 0.
template <std::integral To = int, std::floating_point From>
constexpr To Saturate(From value) {
    using Limits = std::numeric_limits<To>;
    if (value != value) return 0;  // NOLINT(misc-redundant-expression): std::isnan is not constexpr
    // As a float, the largest int rounds up to 2147483648, so `>=` is needed to catch that value
    // before the cast, which would be undefined.
    if (value >= static_cast<From>(Limits::max())) return Limits::max();
    if (value <= static_cast<From>(Limits::min())) return Limits::min();
    return static_cast<To>(value);
}

template <std::integral To = int, std::integral From>
constexpr To Saturate(From value) {
    using Limits = std::numeric_limits<To>;
    // Compares by value even when the signedness of the types differs, so -1 is not taken for a
    // huge unsigned number.
    if (std::cmp_greater(value, Limits::max())) return Limits::max();
    if (std::cmp_less(value, Limits::min())) return Limits::min();
    return static_cast<To>(value);
}

constexpr int SaturatingAdd(int a, int b) {
    return Saturate(int64_t{a} + b);
}
constexpr int SaturatingMultiply(int a, int b) {
    return Saturate(int64_t{a} * b);
}

// To the nearest integer, halves to even.
inline int RoundToInt(float value) {
    return Saturate(std::nearbyint(value));
}
inline int CeilToInt(float value) {
    return Saturate(std::ceil(value));
}
inline int FloorToInt(float value) {
    return Saturate(std::floor(value));
}
