#pragma once

#include <array>

#include "platform/graphics/ShapeMesh.h"

// Collects loose triangles and welds them into a `ShapeMesh` of the form's taper. Corners may come in any
// order, and triangles without area are dropped, so one grid serves for poles, tips and sharp edges alike.
class MeshBuilder {
public:
    struct Corner {
        Vec3 position;
        Vec3 normal;
    };

    explicit MeshBuilder(const ShapeForm& form) : _form(form) {}

    void Triangle(Corner a, Corner b, Corner c) { _triangles.push_back({a, b, c}); }
    void Quad(Corner a, Corner b, Corner c, Corner d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    // Joins `at(row, column)` for rows 0 to `rows` and columns 0 to `columns`.
    template <class At>
    void Grid(int rows, int columns, At at) {
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                Quad(at(row, column), at(row, column + 1), at(row + 1, column + 1), at(row + 1, column));
            }
        }
    }

    // Closes a flat outline that does not cross itself.
    void Polygon(std::vector<Vec3> outline, Vec3 normal);

    ShapeMesh Finish() const;

private:
    float HeightOf(Vec3 position) const;
    Corner Tapered(Corner corner) const;

    const ShapeForm& _form;
    std::vector<std::array<Corner, 3>> _triangles;
};
