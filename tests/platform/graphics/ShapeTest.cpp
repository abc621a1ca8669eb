#include "platform/graphics/Shape.h"
#include "platform/graphics/ShapeMesh.h"
#include "support/EngineTest.h"

namespace {

using ShapeTest = EngineTest;

// The recent meshes are only a few hundred sizes, and a crowd asks for its own only when it first shows.
TEST_F(ShapeTest, ShapesOfOneFormShareTheirMeshLongAfterTheRecentOnesForgotIt) {
    const ShapeMesh& first = Instantiate("<Sphere size='1 2 3'/>").Get<Shape>()->Mesh(10);
    for (int size = 1; size <= 2000; ++size) ShapeMesh::Of({.size = {float(size), 1, 1}}, 3);
    EXPECT_EQ(&Instantiate("<Sphere size='1 2 3'/>").Get<Shape>()->Mesh(10), &first);
}

}  // namespace
