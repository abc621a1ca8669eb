#pragma once

#include "desktop/gl/Framebuffer.h"
#include "platform/graphics/SceneGeometry.h"

namespace desktop::gl {

// Fills the triangles of a `SceneGeometry`. They come placed and lit, so the shaders do next to nothing.
class GeometryPainter {
public:
    enum class RowOrder { BOTTOM_FIRST, TOP_FIRST };

    GeometryPainter();

    void Paint(const SceneGeometry& geometry, const Target& target, RowOrder rows);

private:
    // A shader with the buffers that feed it.
    class Pipeline {
    public:
        Pipeline(std::string_view fragmentSource, bool hasUv);

        // False when there is nothing to draw.
        template <class Vertex>
        bool Load(const Triangles<Vertex>& triangles, Vec2 projection);
        void Draw() const;

    private:
        Program _program;
        GLint _projection;
        VertexArray _array;
        Buffer _vertices;
        Buffer _indices{GL_ELEMENT_ARRAY_BUFFER};
        GLsizei _count = 0;
    };

    Pipeline _solids;
    Pipeline _lines;
    Pipeline _stamps;
    Texture2D _atlas;
};

}  // namespace desktop::gl
