#pragma once

#include <cstdint>

// What an object counts as for rays and cameras.
enum class Layer { DEFAULT = 0, HERO = 6, SPECIAL = 7, ZOMBIE = 8, GROUND = 9, PREVIEW = 10, CUTSCENE = 11 };

using LayerMask = uint32_t;

constexpr LayerMask ALL_LAYERS = ~LayerMask{0};

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
    return ((LayerMask{1} << static_cast<int>(layers)) | ...);
}
