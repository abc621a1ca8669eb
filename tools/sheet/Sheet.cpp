/*
 * Renders each picture with OpenGL into one framebuffer of a cell's size, reads the pixels back
 * and lets cairo paint them, with a label, onto one large surface. Cells fill from left to right
 * and then downwards, in the order of the calls to Add. Nothing reaches the disk until Save, which
 * throws when the PNG cannot be written.
 */
#include "sheet/Sheet.h"

#include <stdexcept>

namespace sheet {

// The rows are rounded up: 10 cells in 4 columns make (10 + 3) / 4 = 3 rows. Fewer cells than
// columns narrow the sheet instead.
Sheet::Sheet(int cells, int columns, Vec2 cellSize)
    : _columns(std::min(cells, columns)),
      _width(RoundToInt(cellSize.x)),
      _height(RoundToInt(cellSize.y)),
      _cell(_width, _height),
      _surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, _columns * _width,
                                          (cells + _columns - 1) / _columns * _height),
               cairo_surface_destroy) {}

void Sheet::Add(const SceneGeometry& geometry, const std::string& label) {
    const int left = _next % _columns * _width, top = _next / _columns * _height;
    ++_next;

    // Cairo takes the first row in memory as the top one, hence the row order.
    _painter.Paint(geometry, _cell.AsTarget(), desktop::gl::GeometryPainter::RowOrder::TOP_FIRST);
    std::vector<uint8_t> pixels(static_cast<size_t>(_width * _height) * 4);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Cairo keeps blue first.
    for (size_t i = 0; i < pixels.size(); i += 4) std::swap(pixels[i], pixels[i + 2]);

    // This surface borrows the pixels without copying them, so it must be destroyed before the
    // vector goes.
    cairo_surface_t* picture =
        cairo_image_surface_create_for_data(pixels.data(), CAIRO_FORMAT_RGB24, _width, _height, _width * 4);
    cairo_t* pen = cairo_create(_surface.get());
    cairo_set_source_surface(pen, picture, left, top);
    cairo_paint(pen);
    cairo_set_source_rgb(pen, 1, 1, 1);
    cairo_set_font_size(pen, 14);
    cairo_move_to(pen, left + 6, top + 17);
    cairo_show_text(pen, label.c_str());
    cairo_destroy(pen);
    cairo_surface_destroy(picture);
}

void Sheet::Save(const std::string& file) const {
    if (cairo_surface_write_to_png(_surface.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + file);
    }
}

}  // namespace sheet
