#pragma once

#include <vector>

#include "platform/math/Vector.h"

enum class ShapeKind { BOX, SPHERE, DOME, CYLINDER, CONE, CAPSULE, TORUS, WEDGE, PLATE, DISC, PLANE, PATCH };

// All that decides a shape's triangles. Shapes of equal form share their meshes.
struct ShapeForm {
    ShapeKind kind = ShapeKind::BOX;
    // The box that it fills, around its object's origin.
    Vec3 size = Vec3::ONE;
    // The width at the top, as a share of the width at the bottom.
    float taper = 1;
    // The radius of a box's or a cylinder's edges; below 0 it follows from the size.
    float bevel = -1;
    // Above 0, a round shape has this many flat sides.
    int sides = 0;
    // How much of a torus there is, in degrees around its front.
    float arc = 360;
    // The outline of a plate or a patch, as pairs of numbers that `size` scales.
    std::vector<float> points;

    bool operator==(const ShapeForm&) const = default;
};
