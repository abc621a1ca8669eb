#pragma once

#include <cstdint>
#include <vector>

#include <cairo.h>

namespace desktop {

// A glyph as the distance from each pixel to its edge. One small picture then serves for many sizes, and an
// outline is only the edge moved outwards.
struct DistanceField {
    // How far the distances reach, in font sizes: byte 0 lies `OUTSIDE` the edge, byte 255 `INSIDE` it.
    static constexpr float OUTSIDE = 0.25f;
    static constexpr float INSIDE = 0.125f;

    // Empty for a glyph without ink.
    static DistanceField Of(cairo_font_face_t* face, uint32_t glyph, int fontSize);

    int left = 0, top = 0;  // From the glyph's origin.
    int width = 0, height = 0;
    std::vector<uint8_t> distances;
};

}  // namespace desktop
