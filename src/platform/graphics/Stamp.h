#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Rect.h"

// The outlines that particles, trails and shadows are drawn with.
enum class Stamp {
    SOFT,
    DOT,
    BLOB,
    SPARK,
    STAR,
    RING,
    SMOKE,
    SQUARE,
    SHARD,
    CROSS,
    FLAKE,
    BOLT,
    RAYS,
    FLASH
};

// All stamps side by side in one square picture, computed once.
class StampAtlas {
public:
    static constexpr int SIZE = 512;

    // One byte of coverage a pixel, from the top row down.
    static const std::vector<uint8_t>& Pixels();
    // In texture coordinates.
    static Rect Area(Stamp stamp);
};
