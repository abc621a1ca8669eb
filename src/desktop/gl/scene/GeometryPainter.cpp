/*
 * Draws a SceneGeometry in one pass over a target, using three pipelines that share a vertex
 * shader. Each pipeline's Load uploads triangles and binds its program and buffers, and Draw then
 * issues the call for whatever was loaded last. Paint fixes the order: solids write depth, and
 * blended layers are then tested against it.
 */
#include "desktop/gl/scene/GeometryPainter.h"

#include "platform/graphics/Stamp.h"

namespace desktop::gl {
namespace {

// The w component is the distance ahead, so the hardware's division by w gives the perspective.
constexpr std::string_view VERTEX_SHADER = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec2 uv;
uniform vec4 projection;
out vec4 vColor;
out vec2 vUv;
void main() {
    gl_Position = vec4(position.xy * projection.xy, position.z * projection.z + projection.w, position.z);
    vColor = color;
    vUv = uv;
})";

constexpr std::string_view SOLID_SHADER = R"(
in vec4 vColor;
out vec4 pixel;
void main() { pixel = vColor; })";

// Here uv.y is a reach and uv.x the offset from the line's middle. With a reach of 1.5, coverage
// is full up to 0.5 and fades to nothing at 1.5.
constexpr std::string_view LINE_SHADER = R"(
in vec4 vColor;
in vec2 vUv;
out vec4 pixel;
void main() { pixel = vColor * clamp(vUv.y - abs(vUv.x), 0.0, 1.0); })";

constexpr std::string_view STAMP_SHADER = R"(
uniform sampler2D atlas;
in vec4 vColor;
in vec2 vUv;
out vec4 pixel;
void main() { pixel = vColor * texture(atlas, vUv).r; })";

constexpr float DEPTH_RANGE = SceneGeometry::FAR - SceneGeometry::NEAR;
// After the division by w, depth is DEPTH_SCALE + DEPTH_OFFSET / z, which comes to -1 at NEAR and
// 1 at FAR.
constexpr float DEPTH_SCALE = (SceneGeometry::FAR + SceneGeometry::NEAR) / DEPTH_RANGE;
constexpr float DEPTH_OFFSET = -2 * SceneGeometry::FAR * SceneGeometry::NEAR / DEPTH_RANGE;

}  // namespace

GeometryPainter::Pipeline::Pipeline(std::string_view fragmentSource, bool hasUv)
    : _program(VERTEX_SHADER, fragmentSource), _projection(_program.Uniform("projection")) {
    // Both layouts are described with StampVertex's offsets below, so the colour must sit at the
    // same place in each.
    static_assert(offsetof(SolidVertex, color) == offsetof(StampVertex, color));
    const size_t stride = hasUv ? sizeof(StampVertex) : sizeof(SolidVertex);
    _array.Bind();
    _vertices.Bind();
    VertexArray::Attribute(0, 3, GL_FLOAT, stride, offsetof(StampVertex, position));
    VertexArray::Attribute(1, 4, GL_UNSIGNED_BYTE, stride, offsetof(StampVertex, color));
    if (hasUv) VertexArray::Attribute(2, 2, GL_FLOAT, stride, offsetof(StampVertex, uv));
}

template <class Vertex>
bool GeometryPainter::Pipeline::Load(const Triangles<Vertex>& triangles, Vec2 projection) {
    _count = static_cast<GLsizei>(triangles.indices.size());
    if (_count == 0) return false;
    _program.Use();
    glUniform4f(_projection, projection.x, projection.y, DEPTH_SCALE, DEPTH_OFFSET);
    // GL records the index buffer's binding in the vertex array, so the array has to be bound
    // before the indices are uploaded.
    _array.Bind();
    _vertices.Upload(triangles.vertices);
    _indices.Upload(triangles.indices);
    return true;
}

void GeometryPainter::Pipeline::Draw() const {
    glDrawElements(GL_TRIANGLES, _count, GL_UNSIGNED_INT, nullptr);
}

GeometryPainter::GeometryPainter()
    : _solids(SOLID_SHADER, false),
      _lines(LINE_SHADER, true),
      _stamps(STAMP_SHADER, true),
      _atlas(StampAtlas::SIZE, StampAtlas::SIZE, GL_R8, StampAtlas::Pixels().data()) {}

void GeometryPainter::Paint(const SceneGeometry& geometry, const Target& target, RowOrder rows) {
    // Negating y turns the picture over, so its top row is stored first.
    const Vec2 projection = geometry.projection * Vec2{1, rows == RowOrder::TOP_FIRST ? -1.0f : 1.0f};
    const auto draw = [&](Pipeline& pipeline, const auto& triangles) {
        if (pipeline.Load(triangles, projection)) pipeline.Draw();
    };

    target.Bind();
    // Clearing depth obeys the depth mask, so the mask must be on by now.
    glDepthMask(GL_TRUE);
    glClearColor(geometry.background.r, geometry.background.g, geometry.background.b, geometry.background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    // Equality must pass, or the second drawing of the ghosts would fail against the depth their
    // first one laid down.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    draw(_solids, geometry.solids);
    // A software renderer starts filling now, while we hand it the rest.
    glFlush();

    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Blended layers are hidden by solids but leave depth alone, so they do not hide each other.
    glDepthMask(GL_FALSE);
    _atlas.Bind();
    draw(_lines, geometry.outlines);
    draw(_stamps, geometry.marks);

    // Ghosts first lay down their depth alone, so that none of their insides show through.
    if (_solids.Load(geometry.ghosts, projection)) {
        glDepthMask(GL_TRUE);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        _solids.Draw();
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDepthMask(GL_FALSE);
        _solids.Draw();
    }
    draw(_solids, geometry.glass);
    draw(_stamps, geometry.particles);

    // Depth writes come back on and the test goes off, while blending stays on for whoever paints
    // next.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

}  // namespace desktop::gl
