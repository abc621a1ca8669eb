/*
 * Turns boxes, images and text into screen polygons. Add first calls Enter, which stores the
 * command's transform, scale and clip for the other helpers, then dispatches to the AddShape
 * overload for its shape. The overloads work in the command's own units, name a material through
 * Begin and pass polygons to Emit, which transforms them, cuts them to the clip and adds them to
 * the batches. ListGlyphs overwrites the same stored state through Enter.
 */
#include "desktop/gl/paint/Tessellator.h"

#include <numbers>

#include "desktop/text/DistanceField.h"

namespace desktop::gl {
namespace {

// In pixels. A smaller middle is not worth painting apart from its box's rim.
constexpr float SMALLEST_PLAIN_AREA = 1500;

// Colours are multiplied before they are blended, so a fully transparent end of a gradient adds no
// tint. Red at half alpha becomes {0.5, 0, 0, 0.5}.
Color Premultiplied(Color color) {
    return {color.r * color.a, color.g * color.a, color.b * color.a, color.a};
}

// Clockwise from the top left.
std::array<Vec2, 4> CornersOf(const Rect& rect) {
    return {
        {{rect.x, rect.y}, {rect.Right(), rect.y}, {rect.Right(), rect.Bottom()}, {rect.x, rect.Bottom()}}};
}

Polygon TexturedQuad(const Rect& rect, const Rect& uv, const PaintVertex& look) {
    std::array<PaintVertex, 4> corners{look, look, look, look};
    const std::array<Vec2, 4> positions = CornersOf(rect);
    const std::array<Vec2, 4> uvs = CornersOf(uv);
    for (size_t i = 0; i < corners.size(); ++i) {
        corners[i].position = positions[i];
        corners[i].uv = uvs[i];
    }
    return Polygon(corners);
}

// Where a nine-slice picture is cut along one axis, on the screen and in its texture.
struct Slices {
    std::array<float, 4> at;
    std::array<float, 4> uv;
};

Slices Slice(Vec2 span, Vec2 uvSpan, Vec2 margins, float textureSize, float scale) {
    const float both = margins.x + margins.y;
    // Margins too wide for the span shrink together. Margins of 20 and 20 in a span of 30 give a
    // scale of 0.75 and cuts at 0, 15, 15 and 30, so the middle vanishes. The texture cuts below
    // ignore the scale: the whole border is still shown, only smaller.
    if (both * scale > span.y - span.x) scale = (span.y - span.x) / both;
    return {{span.x, span.x + margins.x * scale, span.y - margins.y * scale, span.y},
            {uvSpan.x, uvSpan.x + margins.x / textureSize, uvSpan.y - margins.y / textureSize, uvSpan.y}};
}

Rect Cell(const std::array<float, 4>& xs, const std::array<float, 4>& ys, size_t column, size_t row) {
    return {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
}

}  // namespace

void Tessellator::Add(const DrawCommand2D& command) {
    if (Enter(command)) std::visit([this](const auto& shape) { AddShape(shape); }, command.shape);
}

void Tessellator::ListGlyphs(const DrawCommand2D& command,
                             std::vector<std::pair<ShapedText::Glyph, float>>& glyphs) {
    const auto* const text = std::get_if<TextShape>(&command.shape);
    // These tests follow those in AddShape and AddGlyphs, and the height is the pixel size that
    // AddGlyphs looks up. Change them together, or the list and the lookups drift apart.
    if (!text || !text->text || text->text->fontSize <= 0 || !Enter(command)) return;
    if (text->color.a <= 0 && !(text->outlineWidth > 0 && text->outline.a > 0)) return;
    if (!IsVisible(BoundsOf(*text, text->outlineWidth))) return;
    for (const ShapedText::Glyph& glyph : text->text->glyphs)
        glyphs.emplace_back(glyph, text->text->fontSize * _scale);
}

bool Tessellator::Enter(const DrawCommand2D& command) {
    _transform = command.transform;
    _scale = _transform.Scale();
    _clip = command.clip.Intersect(_screen);
    // The shape code divides by the scale, so zero must stop here.
    return _scale > 0 && !_clip.IsEmpty();
}

void Tessellator::AddShape(const BoxShape& box) {
    // One screen pixel is 1 / _scale units, the least blur an edge gets: half a unit at scale 2.
    // The blur straddles the edge, so half of it lies outside the box.
    const float blur = std::max(box.softness, 1 / _scale);
    const Rect outer = box.rect.Inset(-blur / 2);
    if (box.rect.IsEmpty() || !IsVisible(outer)) return;

    const Vec2 half = box.rect.Size() / 2;
    // A radius cannot pass half the shorter side: 50 on a box of 100 by 20 becomes 10.
    const float radius = std::min({box.radius, half.x, half.y});
    const float outline = box.outlineWidth;
    const auto corner = [&](Vec2 at) {
        const Color fill =
            Lerp(Premultiplied(box.top), Premultiplied(box.bottom), (at.y - box.rect.y) / box.rect.height);
        // Without an outline, its inner edge is put where no pixel lies.
        return PaintVertex{at,
                           at - box.rect.Center(),
                           fill,
                           Premultiplied(box.outline),
                           {half.x - radius, half.y - radius, radius, outline > 0 ? outline : -2 * blur},
                           1 / blur};
    };
    const auto addQuad = [&](const std::array<Vec2, 4>& at) {
        Emit(Polygon({corner(at[0]), corner(at[1]), corner(at[2]), corner(at[3])}));
    };
    const auto addPlain = [&](const Rect& rect) {
        // A clear fill needs no middle, so a box that is all outline costs only its rim.
        if (box.top.a <= 0 && box.bottom.a <= 0) return;
        Begin({box.top.a >= 1 && box.bottom.a >= 1 ? Brush::OPAQUE : Brush::TRANSLUCENT}, rect);
        addQuad(CornersOf(rect));
    };

    // Hard edges let square boxes meet without a seam.
    if (radius <= 0 && outline <= 0 && box.softness <= 0 && _transform.IsUpright()) return addPlain(box.rect);

    // Only the rim needs the costly brush. It is as wide as it takes to hold the corners' curves.
    const float edge = outline + blur / 2;
    // The second inset puts the middle's corner exactly on the inner curve. With radius 10 and
    // edge 2 it is 10 - 8 / 1.414 = 4.34, which leaves the corner 8 units from the curve's centre,
    // just where the rim ends. Square corners fall back to the edge itself.
    const Rect middle =
        box.rect.Inset(std::max(edge, radius - (radius - edge) / std::numbers::sqrt2_v<float>));
    // The area is compared in pixels, hence the squared scale. A middle of 30 by 40 at scale 1
    // covers 1200, so the whole box goes out as one quad.
    if (middle.IsEmpty() || middle.width * middle.height * _scale * _scale < SMALLEST_PLAIN_AREA) {
        Begin({Brush::BOX}, outer);
        return addQuad(CornersOf(outer));
    }
    addPlain(middle);
    Begin({Brush::BOX}, outer);
    const std::array<Vec2, 4> out = CornersOf(outer);
    const std::array<Vec2, 4> in = CornersOf(middle);
    // Four trapezoids, one for each side, join the outer corners to the middle's and leave no gap
    // or overlap between them.
    for (size_t i = 0; i < 4; ++i) addQuad({out[i], out[(i + 1) % 4], in[(i + 1) % 4], in[i]});
}

void Tessellator::AddShape(const ImageShape& image) {
    if (!image.texture || image.tint.a <= 0 || image.radialFill == 0 || !IsVisible(image.rect)) return;
    Begin({image.grey ? Brush::GREY_IMAGE : Brush::IMAGE, _textures.Get(image.texture).Id()}, image.rect);

    const Vec2 size = image.texture->Size();
    const Slices across = Slice({image.rect.x, image.rect.Right()}, {image.uv.x, image.uv.Right()},
                                {image.border.left, image.border.right}, size.x, image.borderScale);
    const Slices down = Slice({image.rect.y, image.rect.Bottom()}, {image.uv.y, image.uv.Bottom()},
                              {image.border.top, image.border.bottom}, size.y, image.borderScale);
    // Without borders the outer rows and columns have no extent, so just the central piece is
    // left.
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const Rect piece = Cell(across.at, down.at, column, row);
            if (!piece.IsEmpty()) AddImagePiece(image, piece, Cell(across.uv, down.uv, column, row));
        }
    }
}

void Tessellator::AddImagePiece(const ImageShape& image, const Rect& rect, const Rect& uv) {
    const Polygon quad = TexturedQuad(rect, uv, {{}, {}, Premultiplied(image.tint)});
    const float turns = std::abs(image.radialFill);
    if (turns >= 1) return Emit(quad);

    // A fan is not convex beyond half a turn, so each half of the clock face is cut by itself.
    const float side = image.radialFill > 0 ? 1 : -1;
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    // Perpendicular to the clock hand, pointing back over the part it has swept. At a positive
    // quarter turn the hand points right and this is {0, -1}, which is up, since y grows
    // downwards. A negative fill mirrors it.
    const Vec2 behindHand{-std::cos(angle) * side, -std::sin(angle)};
    Polygon first = quad;
    // Cuts go through the centre of the whole image and not of the piece, so that all nine pieces
    // share one clock face.
    first.Cut(image.rect.Center(), {side, 0});
    // From half a turn on, the first half is complete and the hand can only cut the second.
    if (turns < 0.5f) first.Cut(image.rect.Center(), behindHand);
    Emit(first);
    if (turns <= 0.5f) return;
    Polygon second = quad;
    second.Cut(image.rect.Center(), {-side, 0});
    second.Cut(image.rect.Center(), behindHand);
    Emit(second);
}

void Tessellator::AddShape(const TextShape& text) {
    if (!text.text) return;
    // Outlines first, or each would bite into the letter before it. They fade sooner than the letters,
    // through which they would otherwise show.
    if (text.outlineWidth > 0 && text.outline.a > 0)
        AddGlyphs(text, text.outlineWidth, text.outline.WithAlpha(text.outline.a * text.color.a));
    if (text.color.a > 0) AddGlyphs(text, 0, text.color);
}

void Tessellator::AddGlyphs(const TextShape& text, float growth, Color color) {
    const float size = text.text->fontSize;
    const Rect bounds = BoundsOf(text, growth);
    // A size of zero must leave before the divisions below.
    if (size <= 0 || !IsVisible(bounds)) return;

    // The brush turns a distance into coverage with one product and one sum.
    const float pixelSize = size * _scale;
    const float halfPixel = 0.5f / pixelSize;
    // How much of the field's outer margin goes unused, as a fraction of the font size, once the
    // growth and half a pixel of smoothing are taken off. A growth of 2 at size 20 takes 0.1. The
    // floor keeps it positive when the growth would use up the whole margin.
    const float spare = std::max(DistanceField::OUTSIDE - growth / size - halfPixel, 0.01f);
    PaintVertex look;
    // The field's full range in pixels is the factor, and the unused margin in pixels is the term
    // taken off.
    look.sharpness = (DistanceField::OUTSIDE + DistanceField::INSIDE) * pixelSize;
    look.shape[0] = -spare * pixelSize;

    GLuint page = 0;
    for (const ShapedText::Glyph& glyph : text.text->glyphs) {
        const GlyphAtlas::Entry& entry = _glyphs.Find(glyph, pixelSize);
        if (entry.texture == 0) continue;
        // Page 0 marks entries that were just skipped, so the first glyph painted always begins a
        // batch. Later ones do so only when the page changes.
        if (entry.texture != page) Begin({Brush::GLYPH, page = entry.texture}, bounds);

        const Rect box = entry.box.Inset(spare);
        // Boxes are measured in font sizes. This one ratio trims both axes, so the atlas must hold
        // glyphs at the same scale across and down.
        const float uvPerSize = entry.uv.width / entry.box.width;
        const Vec2 at = text.position + glyph.position + box.Origin() * size;
        const bool inSpan = glyph.color && growth == 0;
        // A span's own alpha is multiplied by the text's, so fading the text fades its coloured
        // spans too.
        look.color = Premultiplied(inSpan ? glyph.color->WithAlpha(glyph.color->a * color.a) : color);
        Emit(TexturedQuad({at.x, at.y, box.width * size, box.height * size},
                          entry.uv.Inset(spare * uvPerSize), look));
    }
}

Rect Tessellator::BoundsOf(const TextShape& text, float growth) {
    // Padding leaves room for glyphs that reach past the text's size: at font size 30 and growth 2
    // it is 12 on each side.
    return Rect{text.position.x, text.position.y, text.text->size.x, text.text->size.y}.Inset(
        -text.text->fontSize / 3 - growth);
}

bool Tessellator::IsVisible(const Rect& rect) const {
    // The test uses the transformed bounds, so a turned shape may pass and still be cut away to
    // nothing in Emit.
    return !_transform.Bounds(rect).Intersect(_clip).IsEmpty();
}

void Tessellator::Begin(Material material, const Rect& rect) {
    _batches.Begin(material, _transform.Bounds(rect).Intersect(_clip));
}

// Taken by value because the corners are moved in place. The clip is in screen space, so the
// transform has to come first.
void Tessellator::Emit(Polygon polygon) {
    for (PaintVertex& corner : polygon.Corners()) corner.position = _transform.Apply(corner.position);
    polygon.CutTo(_clip);
    _batches.Add(polygon.Corners());
}

}  // namespace desktop::gl
