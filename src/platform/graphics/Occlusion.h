#pragma once

#include <algorithm>
#include <limits>
#include <vector>

#include "platform/math/Vector.h"

// Finds the shapes and triangles that stand wholly behind others, as many in a throng do. It is a coarse
// depth buffer, into which the triangles that face the eye are drawn, never nearer than they are. Something
// counts as hidden where every sample around it lies nearer, so only a chink narrower than the samples'
// spacing may show what it would have drawn.
//
// Points are given as `Project` puts them among the samples. The buffer is drawn in bands of rows, one thread
// to a band, and read once it is drawn.
class Occlusion {
public:
    // What a few projected points reach: the box around them, and the least and the most nearness among them.
    struct Extent {
        static constexpr float INF = std::numeric_limits<float>::infinity();

        void Add(Vec3 point) {
            least = {std::min(least.x, point.x), std::min(least.y, point.y)};
            most = {std::max(most.x, point.x), std::max(most.y, point.y)};
            nearness = {std::min(nearness.x, point.z), std::max(nearness.y, point.z)};
        }

        Vec2 least{INF, INF}, most{-INF, -INF};
        Vec2 nearness{INF, -INF};
    };

    Occlusion(Vec2 pictureSize, float focalLength);

    // Where a point of the camera's frame lands among the samples; z becomes its nearness, the inverse of its
    // depth, which runs straight across the plane of a triangle.
    Vec3 Project(Vec3 point) const {
        const float nearness = 1 / point.z;
        const float scale = _focalLength * nearness;
        return {_middle.x + point.x * scale, _middle.y + point.y * scale, nearness};
    }

    int Bands() const { return (_rows + BAND_ROWS - 1) / BAND_ROWS; }
    // Whether anything within `extent` may be drawn into `band`.
    bool Meets(const Extent& extent, int band) const {
        return extent.most.y >= float(band * BAND_ROWS) && extent.least.y < float((band + 1) * BAND_ROWS);
    }
    // Draws the part of a triangle of an opaque surface that lies in `band`.
    void Fill(Vec3 a, Vec3 b, Vec3 c, int band);

    // Whether all within `margin` pixels of `extent`, or of a triangle, is hidden. A segment is a triangle
    // with its end twice.
    bool Hides(const Extent& extent, float margin = 0) const;
    bool Hides(Vec3 a, Vec3 b, Vec3 c, float margin = 0) const;

private:
    static constexpr int BAND_ROWS = 16;

    int _columns, _rows;
    Vec2 _middle;
    float _focalLength;  // In samples, like all that is measured in the picture here.
    // For each sample, the nearness short of which all is hidden.
    std::vector<float> _nearness;
};
