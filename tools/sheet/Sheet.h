#pragma once

#include <memory>
#include <string>

#include <cairo.h>

#include "desktop/gl/scene/GeometryPainter.h"
#include "desktop/window/GlWindow.h"

namespace sheet {

// A grid of labelled pictures, drawn by the game's own 3D pass.
class Sheet {
public:
    Sheet(int cells, int columns, Vec2 cellSize);

    Vec2 CellSize() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }
    // Fills the next cell.
    void Add(const SceneGeometry& geometry, const std::string& label);
    void Save(const std::string& file) const;

private:
    const int _columns, _width, _height;
    int _next = 0;
    desktop::GlWindow _window{desktop::GlWindow::Place::OFFSCREEN};
    desktop::gl::GeometryPainter _painter;
    desktop::gl::Framebuffer _cell;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> _surface;
};

}  // namespace sheet
