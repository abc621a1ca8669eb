#pragma once

#include "desktop/gl/TextureCache.h"
#include "desktop/gl/paint/Batches.h"
#include "desktop/gl/paint/GlyphAtlas.h"
#include "platform/render/DrawList2D.h"

namespace desktop::gl {

// Turns drawing commands into polygons on the screen, already cut to their clip rectangles.
class Tessellator {
public:
    Tessellator(Batches& batches, TextureCache& textures, GlyphAtlas& glyphs, const Rect& screen)
        : _batches(batches), _textures(textures), _glyphs(glyphs), _screen(screen) {}

    void Add(const DrawCommand2D& command);
    // The glyphs that `Add` would find in the atlas for this command, each with its height on the screen.
    void ListGlyphs(const DrawCommand2D& command, std::vector<std::pair<ShapedText::Glyph, float>>& glyphs);

private:
    // False when the command cannot show.
    bool Enter(const DrawCommand2D& command);
    void AddShape(const BoxShape& box);
    void AddShape(const ImageShape& image);
    void AddShape(const TextShape& text);
    void AddImagePiece(const ImageShape& image, const Rect& rect, const Rect& uv);
    // The letters with their edges moved outwards by `growth`; in their spans' colours unless they grow.
    void AddGlyphs(const TextShape& text, float growth, Color color);
    static Rect BoundsOf(const TextShape& text, float growth);

    bool IsVisible(const Rect& rect) const;
    void Begin(Material material, const Rect& rect);
    void Emit(Polygon polygon);

    Batches& _batches;
    TextureCache& _textures;
    GlyphAtlas& _glyphs;
    Rect _screen;

    // Of the command in hand.
    Transform2D _transform;
    float _scale = 1;
    Rect _clip;
};

}  // namespace desktop::gl
