#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/graphics/ShapeForm.h"

// The triangles of a shape, with what it takes to find quickly those that face the eye and the edges between
// those that do and those that don't.
struct ShapeMesh {
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        // 0 at the shape's foot, 1 at its top.
        float height;
    };
    struct Face {
        Vec3 normal;
        float distance;
        uint16_t corners[3];
    };
    struct Edge {
        uint16_t ends[2];
        // On an open edge the second is one past the last face, which never faces the eye.
        uint16_t faces[2];
    };

    // A mesh that looks round when a unit covers two to the power of `detail` pixels. The meshes of sizes
    // that have not been asked for in a long while are let go once their last shape lets go of them.
    static std::shared_ptr<const ShapeMesh> Of(const ShapeForm& form, int detail);

    std::vector<Vertex> vertices;
    std::vector<Face> faces;
    std::vector<Edge> edges;
    bool isFlat = false;
};
