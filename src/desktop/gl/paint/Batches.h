#pragma once

#include <array>
#include <span>
#include <vector>

#include "desktop/gl/Objects.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"

namespace desktop::gl {

// Each brush is a shader that does as little as it can: without a graphics card, every instruction is paid
// for at every pixel, even in a branch that is not taken.
enum class Brush { OPAQUE, TRANSLUCENT, BOX, IMAGE, GREY_IMAGE, GLYPH };

struct Material {
    Brush brush;
    GLuint texture = 0;

    bool operator==(const Material&) const = default;
};

// Colours are multiplied by their alpha.
struct PaintVertex {
    Vec2 position;
    Vec2 uv;
    Color color;
    Color outline = Color::CLEAR;
    std::array<float, 4> shape{};  // The brush's own numbers, the same all over a polygon.
    float sharpness = 0;
};

// A convex polygon that can be cut down.
class Polygon {
public:
    explicit Polygon(const std::array<PaintVertex, 4>& corners);

    // Keeps what lies on the side of `point` that `inward` points to.
    void Cut(Vec2 point, Vec2 inward);
    void CutTo(const Rect& rect);

    std::span<PaintVertex> Corners() { return {_corners.data(), _count}; }

private:
    // Each cut adds a corner at most: four for a clip rectangle and two for a radial fill.
    std::array<PaintVertex, 10> _corners;
    size_t _count;
};

// Polygons gathered into few draw calls. A shape joins an earlier batch of its material when nothing in
// between overlaps it, so a long list costs no more calls than one of its rows.
class Batches {
public:
    struct Batch {
        Material material;
        Rect bounds;
        std::vector<uint32_t> indices;
    };

    void Clear();
    // The polygons that follow have this material and lie within `bounds`.
    void Begin(Material material, const Rect& bounds);
    void Add(std::span<const PaintVertex> polygon);

    std::span<const Batch> All() const { return {_batches.data(), _count}; }
    const std::vector<PaintVertex>& Vertices() const { return _vertices; }

private:
    std::vector<PaintVertex> _vertices;
    std::vector<Batch> _batches;  // Those from `_count` on only keep their memory for the next frame.
    size_t _count = 0;
    size_t _current = 0;
};

}  // namespace desktop::gl
