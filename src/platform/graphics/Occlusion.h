#pragma once

#include <vector>

#include "platform/graphics/ShapeMesh.h"
#include "platform/math/Affine.h"

// Finds the shapes and triangles that stand wholly behind others, as many in a throng do. It is a coarse
// depth buffer, into which each shape is drawn as the largest egg that fits inside it.
//
// `seen` is a shape's placement in the camera's frame.
class Occlusion {
public:
    Occlusion(Vec2 pictureSize, float focalLength);

    void AddOpaque(const ShapeMesh& mesh, const Affine& seen);
    bool Hides(const ShapeMesh& mesh, const Affine& seen) const;

    // Where a point of the camera's frame lands among the samples; z stays its depth.
    Vec3 Project(Vec3 point) const {
        const float scale = _focalLength / point.z;
        return {_middle.x + point.x * scale, _middle.y + point.y * scale, point.z};
    }
    // Whether a triangle of projected points is hidden.
    bool Hides(Vec3 a, Vec3 b, Vec3 c) const;

private:
    // The samples from `first` to `last`, as far as they are in the picture.
    struct Span {
        Span(float from, float to, int count);
        int first, last;
    };

    bool Covers(Vec2 least, Vec2 most, float depth) const;

    int _columns, _rows;
    Vec2 _middle;
    float _focalLength;  // In samples, like all that is measured in the picture here.
    std::vector<float> _depths;
};
