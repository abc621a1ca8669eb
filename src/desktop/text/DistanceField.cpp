/*
 * Turns one glyph of a Cairo font face into a small picture of signed distances to its edge, one
 * byte a pixel. `Measure` first traces the outline to find the box that the picture needs. The
 * outline is then traced again in that box and used twice: flattened into straight pieces, from
 * which `NearestEdges` finds how far a pixel is from the edge, and filled, which tells on which
 * side the pixel lies. Both tracings go through `TraceGlyph`, so the box fits the outline drawn in
 * it.
 */
#include "desktop/text/DistanceField.h"

#include <algorithm>
#include <cmath>

#include "desktop/Owned.h"
#include "platform/math/Vector.h"

namespace desktop {
namespace {

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Canvas = Owned<cairo_t, cairo_destroy>;
using Path = Owned<cairo_path_t, cairo_path_destroy>;

// Curves become straight pieces that stray from them by no more than this many pixels.
constexpr double FLATNESS = 0.04;

void TraceGlyph(cairo_t* canvas, cairo_font_face_t* face, int fontSize, const cairo_glyph_t& glyph) {
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(canvas, options.get());
    cairo_set_font_face(canvas, face);
    cairo_set_font_size(canvas, fontSize);
    cairo_set_tolerance(canvas, FLATNESS);
    cairo_glyph_path(canvas, &glyph, 1);
}

// The field's place and size: the ink, and room for the distances around it.
DistanceField Measure(cairo_font_face_t* face, uint32_t glyph, int fontSize, int reach) {
    // This surface only serves to make a canvas: the extents of a path depend neither on its size
    // nor on a clip.
    const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1));
    const Canvas canvas(cairo_create(surface.get()));
    TraceGlyph(canvas.get(), face, fontSize, {glyph, 0, 0});
    double left = 0, top = 0, right = 0, bottom = 0;
    cairo_path_extents(canvas.get(), &left, &top, &right, &bottom);

    DistanceField field;
    // A glyph without an outline, such as a space, has extents of zero and keeps the width 0 that
    // `Of` checks for.
    if (right <= left) return field;
    field.left = static_cast<int>(std::floor(left)) - reach;
    field.top = static_cast<int>(std::floor(top)) - reach;
    // With ink from 2.3 to 40.6 and a reach of 16, `left` is 2 - 16 = -14 and the width 41 + 16 +
    // 14 = 71.
    field.width = static_cast<int>(std::ceil(right)) + reach - field.left;
    field.height = static_cast<int>(std::ceil(bottom)) + reach - field.top;
    return field;
}

// The squared distance from each pixel to the nearest piece of a path, as far as `reach`.
class NearestEdges {
public:
    NearestEdges(int width, int height, float reach)
        : _width(width), _height(height), _reach(reach), _squares(size_t(width * height), reach * reach) {}

    void AddPath(const cairo_path_t& path) {
        Vec2 start, pen;
        for (int i = 0; i < path.num_data; i += path.data[i].header.length) {
            const cairo_path_data_type_t step = path.data[i].header.type;
            // Closing a path brings no point of its own. A flattened path has no curves, so the
            // other steps have one point, right after the header.
            const Vec2 to = step == CAIRO_PATH_CLOSE_PATH ? start : PointOf(path.data[i + 1]);
            if (step == CAIRO_PATH_MOVE_TO) {
                start = to;
            } else if (to != pen) {
                // Pieces of no length are left out, since `AddPiece` divides by the squared
                // length.
                AddPiece(pen, to);
            }
            pen = to;
        }
    }

    float DistanceAt(int x, int y) const { return std::sqrt(_squares[size_t(y * _width + x)]); }

private:
    static Vec2 PointOf(const cairo_path_data_t& data) {
        return {static_cast<float>(data.point.x), static_cast<float>(data.point.y)};
    }

    void AddPiece(Vec2 from, Vec2 to) {
        const int left = std::max(0, static_cast<int>(std::min(from.x, to.x) - _reach));
        const int top = std::max(0, static_cast<int>(std::min(from.y, to.y) - _reach));
        const int right = std::min(_width, static_cast<int>(std::max(from.x, to.x) + _reach) + 1);
        const int bottom = std::min(_height, static_cast<int>(std::max(from.y, to.y) + _reach) + 1);
        const Vec2 piece = to - from;
        // The dot product with `along` gives a place on the piece as a share of its length. From
        // (0, 0) to (4, 0), `along` is (0.25, 0), and the pixel centre (1.5, 2.5) gets the share
        // 0.375 and the squared distance 6.25.
        const Vec2 along = piece / piece.SqrLength();
        for (int y = top; y < bottom; ++y) {
            float* const row = &_squares[size_t(y * _width)];
            for (int x = left; x < right; ++x) {
                const Vec2 offset = Vec2{float(x) + 0.5f, float(y) + 0.5f} - from;
                const float share = std::min(std::max(offset.x * along.x + offset.y * along.y, 0.0f), 1.0f);
                row[x] = std::min(row[x], (offset - piece * share).SqrLength());
            }
        }
    }

    int _width, _height;
    float _reach;
    std::vector<float> _squares;
};

}  // namespace

DistanceField DistanceField::Of(cairo_font_face_t* face, uint32_t glyph, int fontSize) {
    const float outside = OUTSIDE * static_cast<float>(fontSize);
    const float range = outside + INSIDE * static_cast<float>(fontSize);
    DistanceField field = Measure(face, glyph, fontSize, static_cast<int>(outside));
    if (field.width == 0) return field;

    const Surface ink(cairo_image_surface_create(CAIRO_FORMAT_A8, field.width, field.height));
    const Canvas canvas(cairo_create(ink.get()));
    TraceGlyph(canvas.get(), face, fontSize, {glyph, double(-field.left), double(-field.top)});
    NearestEdges edges(field.width, field.height, outside);
    // The path is copied before the fill because `cairo_fill` clears it from the canvas.
    edges.AddPath(*Path(cairo_copy_path_flat(canvas.get())));
    cairo_fill(canvas.get());
    cairo_surface_flush(ink.get());

    const uint8_t* coverage = cairo_image_surface_get_data(ink.get());
    field.distances.reserve(size_t(field.width * field.height));
    for (int y = 0; y < field.height; ++y, coverage += cairo_image_surface_get_stride(ink.get())) {
        for (int x = 0; x < field.width; ++x) {
            float depth = coverage[x] >= 128 ? edges.DistanceAt(x, y) : -edges.DistanceAt(x, y);
            // Where two strokes overlap, their edges run through the ink and must not show.
            if (coverage[x] == 255) depth = std::max(depth, 0.5f);
            // At font size 64, `outside` is 16 and `range` 24: a depth of -16 gives 0, the edge
            // itself 16 / 24 * 255 = 170, and a depth of 8 or more 255.
            field.distances.push_back(static_cast<uint8_t>(Clamp01((depth + outside) / range) * 255 + 0.5f));
        }
    }
    return field;
}

}  // namespace desktop
