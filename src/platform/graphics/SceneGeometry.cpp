/*
 * Empties a picture's layers for refilling and compares two pictures by their colours, projection
 * and triangles.
 */
#include "platform/graphics/SceneGeometry.h"

#include <cstring>

namespace {

template <class... Layers>
void ClearLayers(Layers&... layers) {
    ((layers.vertices.clear(), layers.indices.clear()), ...);
}

template <class Vertex>
bool Same(const Triangles<Vertex>& a, const Triangles<Vertex>& b) {
    // The cheap size test comes first and also keeps `memcmp` within both arrays. Empty lists skip
    // it, as their `data()` may be null. Vertices match by their bytes, so 0 and -0 differ.
    return a.vertices.size() == b.vertices.size() && a.indices == b.indices &&
           (a.vertices.empty() ||
            std::memcmp(a.vertices.data(), b.vertices.data(), a.vertices.size() * sizeof(Vertex)) == 0);
}

}  // namespace

void SceneGeometry::Clear() {
    projection = {};
    background = Color::CLEAR;
    // Clearing a vector keeps its capacity, so refilling a geometry of like size needs no new
    // memory.
    ClearLayers(solids, outlines, marks, ghosts, glass, particles);
}

bool SceneGeometry::operator==(const SceneGeometry& other) const {
    return projection == other.projection && background == other.background &&
           Same(particles, other.particles) && Same(solids, other.solids) && Same(marks, other.marks) &&
           Same(ghosts, other.ghosts) && Same(glass, other.glass);
}
