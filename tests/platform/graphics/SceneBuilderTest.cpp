#include "platform/graphics/Camera.h"
#include "platform/graphics/Portrait.h"
#include "platform/graphics/SceneBuilder.h"
#include "platform/render/Sprite.h"
#include "support/EngineTest.h"

namespace {

class SceneBuilderTest : public EngineTest {
protected:
    SceneGeometry Picture() const {
        SceneGeometry geometry;
        SceneBuilder::Build(_camera, geometry);
        return geometry;
    }

    Camera& _camera = *Instantiate("<Camera main='true' position='0 0 -20'/>").Get<Camera>();
};

// A hole, or a face turned inward, changes the volume that the faces enclose.
TEST_F(SceneBuilderTest, SolidsAreClosedAndOfTheRightVolume) {
    const std::pair<std::string, float> CASES[] = {
        {"<Box size='1 2 3' bevel='0'/>", 6},
        {"<Box size='2' bevel='1'/>", 4 * PI / 3},
        {"<Box size='2' bevel='0' taper='0'/>", 8.0f / 3},
        {"<Sphere size='2 4 6'/>", 8 * PI},
        {"<Dome size='2 1'/>", 2 * PI / 3},
        {"<Cylinder size='2 3' bevel='0'/>", 3 * PI},
        {"<Cylinder size='2 3' sides='4'/>", 6},
        {"<Cone size='2 3'/>", PI},
        {"<Capsule size='2 3'/>", 7 * PI / 3},
        {"<Torus size='6 2'/>", 4 * PI * PI},
        {"<Torus size='6 2' arc='90'/>", PI * PI},
        {"<Wedge size='1 2 3'/>", 3},
        {"<Plate size='2 2 1' points='0 0, 0 1, 0.5 0.5, 1 1, 1 0'/>", 3},
    };
    for (const auto& [xml, expected] : CASES) {
        const ShapeMesh& mesh = Instantiate(xml).Get<Shape>()->Mesh(10);
        float volume = 0;
        for (const ShapeMesh::Face& face : mesh.faces) {
            const auto corner = [&](int i) { return mesh.vertices[face.corners[i]].position; };
            volume += Cross(corner(1) - corner(0), corner(2) - corner(0)).Length() * face.distance / 6;
        }
        EXPECT_NEAR(volume / expected, 1, 0.02) << xml;
        for (const ShapeMesh::Edge& edge : mesh.edges) ASSERT_LT(edge.faces[1], mesh.faces.size()) << xml;
    }
}

TEST_F(SceneBuilderTest, AShapeCountsAsHiddenOnlyWhenAllOfItIs) {
    struct Case {
        std::string front;
        Vec3 placeOfBall;
        bool hidden;
    };
    const Case CASES[] = {
        {"<Sphere size='4'/>", {0, 0, 25}, true},
        {"<Sphere size='4'/>", {2.3f, 0, 25}, false},
        {"<Sphere size='4'/>", {0, 0, 18.3f}, false},
        {"<Box size='8 2 1' rotation='0 0 45'/>", {1.5f, 1.5f, 25}, true},
        {"<Box size='8 2 1' rotation='0 0 45'/>", {-1.5f, 1.5f, 25}, false},
        {"<Cone size='4'/>", {1.2f, 1.2f, 25}, false},
        {"<Torus size='6 1' rotation='90 0 0'/>", {0, 0, 25}, false},
    };
    const ShapeMesh& ball = Instantiate("<Sphere size='1'/>").Get<Shape>()->Mesh(6);
    for (const auto& [front, placeOfBall, hidden] : CASES) {
        Object& object = Instantiate(front);
        object.SetPosition({0, 0, 20});
        Occlusion occlusion({720, 1280}, 1000);
        occlusion.AddOpaque(object.Get<Shape>()->Mesh(6), object.World());
        EXPECT_EQ(occlusion.Hides(ball, {.origin = placeOfBall}), hidden) << front << placeOfBall.x;
    }
}

TEST_F(SceneBuilderTest, OnlyNearSidesAreDrawnEvenInAMirror) {
    Instantiate("<Box bevel='0' scale='-1 1 1'/>");
    const SceneGeometry picture = Picture();
    ASSERT_EQ(picture.solids.indices.size(), 6u);
    for (const uint32_t index : picture.solids.indices)
        EXPECT_FLOAT_EQ(picture.solids.vertices[index].position.z, 19.5f);
}

// The ground is cut every few units for its haze, but its long sides stay one line each; a ball's stays
// round.
TEST_F(SceneBuilderTest, AnOutlineRunsOnStraightAsOneLine) {
    Instantiate("<Plane size='2 40' position='0 -5 30'/>");
    EXPECT_EQ(Picture().outlines.indices.size(), 4 * 6u);
    Instantiate("<Sphere size='4' position='0 5 0' sides='12'/>");
    EXPECT_GE(Picture().outlines.indices.size(), (4 + 12) * 6u);
}

TEST_F(SceneBuilderTest, ACameraSeesItsLayersAndAModelTakesItsParents) {
    Instantiate("<Box/>", &Instantiate("<Object layer='preview'/>"));
    Instantiate("<Box active='false'/>");
    Instantiate("<Box position='50 0 0'/>");
    EXPECT_TRUE(Picture().solids.indices.empty());
    _camera.SetMask(MaskOf(Layer::PREVIEW));
    EXPECT_FALSE(Picture().solids.indices.empty());
}

TEST_F(SceneBuilderTest, APictureChangesOnlyWithTheSceneAndATintMakesAGhost) {
    const Object& figure = Instantiate("<Object><Sphere/></Object>");
    const SceneGeometry alive = Picture();
    Step();
    EXPECT_TRUE(Picture() == alive);

    Shape::TintAll(figure, Color::WHITE.WithAlpha(0.4f));
    const SceneGeometry fallen = Picture();
    EXPECT_FALSE(fallen == alive);
    EXPECT_TRUE(fallen.solids.indices.empty());
    EXPECT_EQ(fallen.ghosts.indices, alive.solids.indices);
}

TEST_F(SceneBuilderTest, APortraitComesFromItsModelAndLeavesNothingBehind) {
    EXPECT_EQ(Sprite::Load("Image/Character/nobody"), nullptr);
    const Sprite* sprite = Sprite::Load("Image/Character/normal_1");
    ASSERT_NE(sprite, nullptr);
    SceneGeometry portrait;
    BuildPortrait(sprite->texture->path, sprite->Size(), portrait);
    EXPECT_FALSE(portrait.solids.indices.empty());
    EXPECT_TRUE(Picture().solids.indices.empty());
}

}  // namespace
