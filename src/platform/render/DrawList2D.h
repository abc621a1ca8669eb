#pragma once

#include <variant>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextShaper.h"
#include "platform/render/Transform2D.h"

// A smooth-edged rounded rectangle, shaded from top to bottom, with an outline inside its edge.
struct BoxShape {
    Rect rect;
    float radius = 0;  // Anything above half the shorter side gives a pill.
    Color top;
    Color bottom;
    float outlineWidth = 0;
    Color outline = Color::CLEAR;
    float softness = 0;  // Blurs the edge over this width, for shadows and glows.

    bool operator==(const BoxShape&) const = default;
};

// The margins of a nine-slice picture, which keep their size while its middle stretches.
struct SliceBorder {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const SliceBorder&) const = default;
};

// A texture stretched over a rectangle.
struct ImageShape {
    TexturePtr texture;
    Rect rect;
    Rect uv{0, 0, 1, 1};  // The part that is shown, from the top left.
    Color tint;
    SliceBorder border;     // In the units of the texture's size,
    float borderScale = 1;  // each of which is drawn this large.
    // The share of a full turn that is shown, from twelve o'clock: clockwise, or anticlockwise when negative.
    float radialFill = 1;
    bool grey = false;

    bool operator==(const ImageShape&) const = default;
};

// Shaped text with the top left of its box at `position`. Colour spans replace `color` but keep its alpha.
struct TextShape {
    ShapedTextPtr text;
    Vec2 position;
    Color color;
    float outlineWidth = 0;  // Outside the letters; up to a fifth of the font size.
    Color outline = Color::CLEAR;

    bool operator==(const TextShape&) const = default;
};

struct DrawCommand2D {
    std::variant<BoxShape, ImageShape, TextShape> shape;
    Transform2D transform;  // From the shape's own units to the screen's pixels, y down.
    Rect clip;              // In the screen's pixels.

    bool operator==(const DrawCommand2D&) const = default;
};

// Everything flat in a frame, back to front. Lists compare, so a frame like the last one is not drawn again;
// and whatever lies under an opaque box that fills the screen, the 3D world included, is not drawn at all.
struct DrawList2D {
    static constexpr Rect NO_CLIP{-1e6f, -1e6f, 2e6f, 2e6f};

    template <class Shape>
    void Add(Shape shape, const Transform2D& transform = {}, const Rect& clip = NO_CLIP) {
        commands.push_back({std::move(shape), transform, clip});
    }
    void Clear() { commands.clear(); }
    bool operator==(const DrawList2D&) const = default;

    std::vector<DrawCommand2D> commands;
};
