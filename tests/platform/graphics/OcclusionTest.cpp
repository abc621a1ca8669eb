#include <array>

#include <gtest/gtest.h>

#include "platform/graphics/Occlusion.h"

namespace {

// In samples: a triangle whose corners turn one way, and one whose corners turn the other, each at its
// depths.
TEST(OcclusionTest, ATriangleIsHiddenOnlyWhereNearerOnesCoverAllAroundIt) {
    struct Case {
        std::array<Vec3, 3> triangle;
        bool hidden;
    };
    const Case CASES[] = {
        {{{{20, 20, 50}, {30, 20, 50}, {20, 30, 50}}}, true},
        {{{{20, 20, 15}, {30, 20, 50}, {20, 30, 50}}}, false},  // One corner is nearer than the cover.
        {{{{45, 45, 50}, {54, 45, 50}, {45, 54, 50}}}, false},  // It reaches past the slanted edge.
        {{{{89.7f, 10.5f, 50}, {89.8f, 10.5f, 50}, {89.7f, 10.6f, 50}}}, false},  // Just past it.
        {{{{120, 20, 50}, {130, 20, 50}, {120, 30, 50}}}, true},                  // Behind the far one.
        {{{{116, 48, 27}, {120, 48, 27}, {116, 52, 27}}}, false},  // Nearer than the slanted one there.
        {{{{116, 48, 32}, {120, 48, 32}, {116, 52, 32}}}, true},
        {{{{20, 20, 0.1f}, {30, 20, 50}, {20, 30, 50}}}, false},  // Through the eye's plane.
        {{{{-5, -5, 50}, {-4, -5, 50}, {-5, -4, 50}}}, true},  // Beside the picture, where it draws nothing.
    };
    // As the samples take them, with nearness in place of depth.
    const auto seen = [](Vec3 point) { return Vec3{point.x, point.y, 1 / point.z}; };
    Occlusion occlusion({720, 1280}, 1000);
    for (int band = 0; band < occlusion.Bands(); ++band) {
        occlusion.Fill(seen({10, 10, 20}), seen({90, 10, 20}), seen({10, 90, 20}), band);
        occlusion.Fill(seen({110, 10, 20}), seen({110, 90, 40}), seen({170, 10, 30}), band);
    }
    for (const auto& [triangle, hidden] : CASES) {
        EXPECT_EQ(occlusion.Hides(seen(triangle[0]), seen(triangle[1]), seen(triangle[2])), hidden)
            << triangle[0].x << " " << triangle[0].y << " " << triangle[0].z;
    }
}

}  // namespace
