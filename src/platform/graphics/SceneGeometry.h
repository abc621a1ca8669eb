#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector.h"

// Red in the lowest byte, already multiplied by alpha. A colour with less alpha than that adds light.
using PackedColor = uint32_t;

// Positions are in the camera's frame: x to the right, y up, z ahead.
struct SolidVertex {
    Vec3 position;
    PackedColor color;
};

struct StampVertex {
    Vec3 position;
    PackedColor color;
    Vec2 uv;
};

template <class Vertex>
struct Triangles {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
};

// What one camera sees, as lit triangles that face it. A renderer only has to fill them, layer by layer in
// the order below, each tested against the depth of the solids.
struct SceneGeometry {
    static constexpr float NEAR = 0.5f, FAR = 200;

    // A point lands at `position.xy * projection / position.z`, where the view's edges are -1 and 1.
    Vec2 projection;
    Color background = Color::CLEAR;

    Triangles<SolidVertex> solids;
    // Smooth lines around the solids. `uv.x` is the distance from the line's middle and `uv.y` where its
    // cover ends, both in pixels.
    Triangles<StampVertex> outlines;
    // Shadows and other stamps on the ground.
    Triangles<StampVertex> marks;
    // Translucent figures, of which only the nearest surface shows.
    Triangles<SolidVertex> ghosts;
    Triangles<SolidVertex> glass;
    Triangles<StampVertex> particles;

    void Clear();
    bool operator==(const SceneGeometry& other) const;
};
