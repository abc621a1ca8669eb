/*
 * Draws a list of 2D commands into a target with as few changes of GL state as it can. `Paint` has
 * the tessellator turn commands into batches, uploads all vertices and indices at once, then makes
 * one draw call per batch. Each brush has its own program, built by `Use` from shared inputs and a
 * short body when the brush first appears. Colours are premultiplied throughout.
 */
#include "desktop/gl/paint/Painter.h"

#include <string>

#include "desktop/gl/paint/Tessellator.h"

namespace desktop::gl {
namespace {

// Positions are pixels from the top left, and y is flipped for GL: on an 800x600 target, (0, 0)
// becomes (-1, 1) and (800, 600) becomes (1, -1). The locations must match those in the
// constructor. `tint` is the same colour as `color`, but taken from one corner instead of blended
// across the triangle.
constexpr std::string_view VERTEX_SHADER = R"(
uniform vec2 screenSize;
layout(location = 0) in vec4 positionAndUv;
layout(location = 1) in vec4 vertexColor;
layout(location = 2) in vec4 vertexOutline;
layout(location = 3) in vec4 vertexShape;
layout(location = 4) in float vertexSharpness;
out vec2 uv;
out vec4 color;
flat out vec4 tint, outline, shape;
flat out float sharpness;
void main() {
    gl_Position = vec4((positionAndUv.xy / screenSize - 0.5) * vec2(2, -2), 0, 1);
    uv = positionAndUv.zw;
    color = tint = vertexColor;
    outline = vertexOutline;
    shape = vertexShape;
    sharpness = vertexSharpness;
})";

constexpr std::string_view FRAGMENT_INPUTS = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
flat in vec4 tint, outline, shape;
flat in float sharpness;
out vec4 pixel;
// Leaning towards the larger mipmap keeps icons crisp.
const float MIPMAP_BIAS = -0.45;
)";

std::string_view FragmentBody(Brush brush) {
    switch (brush) {
        case Brush::OPAQUE:
        case Brush::TRANSLUCENT: return "pixel = color;";
        // shape: the centre of a corner's arc, its radius, and the width of the outline.
        case Brush::BOX:
            // `uv` runs from the centre of the box, and `abs` folds its four corners into one.
            // `depth` is the distance inward from the edge. For a box 100x60 with a radius of 10,
            // `shape.xy` is (40, 20): at (45, 0) the depth is 10 - 5 = 5, and at the centre 10 +
            // 20 = 30. `inside.x` fades the outer edge, and `inside.y` passes from the outline to
            // the fill.
            return R"(
                vec2 beyond = abs(uv) - shape.xy;
                float depth = shape.z - length(max(beyond, 0.0)) - min(max(beyond.x, beyond.y), 0.0);
                vec2 inside = clamp(vec2(depth, depth - shape.w) * sharpness + 0.5, 0.0, 1.0);
                pixel = mix(outline, color, inside.y) * inside.x;)";
        case Brush::IMAGE: return "pixel = texture(picture, uv, MIPMAP_BIAS) * tint;";
        case Brush::GREY_IMAGE:
            // The weights add up to 1, so white stays white. The texel is already premultiplied,
            // so the grey cannot exceed its alpha.
            return R"(
                vec4 texel = texture(picture, uv, MIPMAP_BIAS);
                pixel = vec4(vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), texel.a) * tint;)";
        case Brush::GLYPH:
            // `sharpness` sets how steep the edge is and `shape.x` where it lies: with 8 and -3.5,
            // a field value of 0.5 gives half coverage.
            return "pixel = tint * clamp(texture(picture, uv).r * sharpness + shape.x, 0.0, 1.0);";
    }
    return {};
}

}  // namespace

Painter::Painter(TextureCache& textures, const PangoShaper& shaper) : _textures(textures), _glyphs(shaper) {
    _vertexArray.Bind();
    _vertexBuffer.Bind();
    // Four floats are read from `position` on, so `uv` must come right after it in `PaintVertex`.
    VertexArray::Attribute(0, 4, GL_FLOAT, sizeof(PaintVertex), offsetof(PaintVertex, position));
    VertexArray::Attribute(1, 4, GL_FLOAT, sizeof(PaintVertex), offsetof(PaintVertex, color));
    VertexArray::Attribute(2, 4, GL_FLOAT, sizeof(PaintVertex), offsetof(PaintVertex, outline));
    VertexArray::Attribute(3, 4, GL_FLOAT, sizeof(PaintVertex), offsetof(PaintVertex, shape));
    VertexArray::Attribute(4, 1, GL_FLOAT, sizeof(PaintVertex), offsetof(PaintVertex, sharpness));
    glBindVertexArray(0);
}

void Painter::Paint(std::span<const DrawCommand2D> commands, const Target& target) {
    const Rect screen{0, 0, static_cast<float>(target.width), static_cast<float>(target.height)};
    // The `picture` sampler is never set and so reads unit 0, which must be the active one when
    // textures are bound.
    glActiveTexture(GL_TEXTURE0);
    // Sweeping has to come before any glyph is looked up, for the batches keep the names of the
    // atlas pages until they are drawn.
    _glyphs.Sweep();
    _batches.Clear();
    Tessellator tessellator(_batches, _textures, _glyphs, screen);
    _wantedGlyphs.clear();
    // All glyphs are listed first so that the new ones can be made together; `Add` then finds them
    // ready.
    for (const DrawCommand2D& command : commands) tessellator.ListGlyphs(command, _wantedGlyphs);
    _glyphs.Prepare(_wantedGlyphs);
    for (const DrawCommand2D& command : commands) tessellator.Add(command);
    Upload();

    target.Bind();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // The source is not multiplied by its alpha again: half-clear white is stored as 0.5 and gives
    // 0.5 over black.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    size_t offset = 0;
    const Material* previous = nullptr;
    for (const Batches::Batch& batch : _batches.All()) {
        Use(batch.material, previous, screen.Size());
        previous = &batch.material;
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
        // The offset counts bytes and follows the order in which `Upload` joined the indices:
        // after a batch of 6, the next starts at byte 24.
        offset += std::span(batch.indices).size_bytes();
    }
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

void Painter::Upload() {
    _indices.clear();
    for (const Batches::Batch& batch : _batches.All())
        _indices.insert(_indices.end(), batch.indices.begin(), batch.indices.end());
    // The vertex array records which index buffer is bound, so it is bound before the upload and
    // stays bound for the draw calls in `Paint`.
    _vertexArray.Bind();
    _vertexBuffer.Upload(_batches.Vertices());
    _indexBuffer.Upload(_indices);
}

// A software renderer checks its whole state again after each change, so only what differs is changed.
void Painter::Use(const Material& material, const Material* previous, Vec2 screenSize) {
    if (!previous || material.brush != previous->brush) {
        auto program = _programs.find(material.brush);
        if (program == _programs.end()) {
            const std::string source = std::string(FRAGMENT_INPUTS)
                                           .append("void main() {")
                                           .append(FragmentBody(material.brush))
                                           .append("}");
            program = _programs.try_emplace(material.brush, VERTEX_SHADER, source).first;
        }
        program->second.Use();
        // The size belongs to each program and the target may have changed since its last use, so
        // it is set at every switch.
        glUniform2f(program->second.Uniform("screenSize"), screenSize.x, screenSize.y);
    }
    // A material without a picture leaves the binding alone. The next one with a picture differs
    // from 0 and binds its own.
    if (material.texture != 0 && (!previous || material.texture != previous->texture))
        glBindTexture(GL_TEXTURE_2D, material.texture);
    const bool blends = material.brush != Brush::OPAQUE;
    // Opaque shapes need no blending, which would read back every pixel beneath them. The first
    // batch sets the state whatever it was before.
    if (!previous || blends != (previous->brush != Brush::OPAQUE)) (blends ? glEnable : glDisable)(GL_BLEND);
}

}  // namespace desktop::gl
