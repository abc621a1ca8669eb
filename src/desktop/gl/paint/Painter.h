#pragma once

#include <map>
#include <span>

#include "desktop/gl/Framebuffer.h"
#include "desktop/gl/TextureCache.h"
#include "desktop/gl/paint/Batches.h"
#include "desktop/gl/paint/GlyphAtlas.h"
#include "platform/render/DrawList2D.h"

namespace desktop::gl {

// Paints the flat part of a frame over whatever the target holds.
class Painter {
public:
    Painter(TextureCache& textures, const PangoShaper& shaper);

    void Paint(std::span<const DrawCommand2D> commands, const Target& target);

private:
    void Upload();
    void Use(const Material& material, const Material* previous, Vec2 screenSize);

    TextureCache& _textures;
    GlyphAtlas _glyphs;
    std::vector<std::pair<ShapedText::Glyph, float>> _wantedGlyphs;
    Batches _batches;
    std::vector<uint32_t> _indices;

    std::map<Brush, Program> _programs;  // Compiled at first use.
    VertexArray _vertexArray;
    Buffer _vertexBuffer;
    Buffer _indexBuffer{GL_ELEMENT_ARRAY_BUFFER};
};

}  // namespace desktop::gl
