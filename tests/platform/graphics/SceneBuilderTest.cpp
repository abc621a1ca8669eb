#include <fmt/format.h>

#include "platform/graphics/Camera.h"
#include "platform/graphics/Portrait.h"
#include "platform/graphics/SceneBuilder.h"
#include "platform/render/Sprite.h"
#include "platform/template/Binder.h"
#include "support/EngineTest.h"

namespace {

// Counts how often a model came to life and showed.
class Lively : public Component {
public:
    void OnCreate() override { ++created; }
    void OnShow() override { ++shown; }

    static inline int created = 0, shown = 0;
};
REGISTER_COMPONENT(Lively);

class SceneBuilderTest : public EngineTest {
protected:
    SceneGeometry Picture() const {
        SceneGeometry geometry;
        SceneBuilder::Memory memory;
        SceneBuilder::Build(_camera, geometry, memory);
        return geometry;
    }

    // A wall of square tiles at 20, facing the eye, whose right edge lies straight ahead of it.
    static std::string TileWall() {
        std::string wall = "<Object position='0 0 20'>";
        for (int row = 0; row < TILES; ++row) {
            for (int column = 0; column < TILES; ++column) {
                wall += fmt::format("<Box size='{}' bevel='0' position='{} {} 0'/>", TILE,
                                    (column - TILES + 0.5f) * TILE, (row - TILES / 2.0f + 0.5f) * TILE);
            }
        }
        return wall + "</Object>";
    }

    static constexpr int TILES = 30;
    static constexpr float TILE = 0.15f;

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

// A wall of tiles makes a crowd large enough to look for what it hides. Behind it stand two balls, one
// wholly, one on its edge, which lies straight ahead of the eye; moved back, the wall hides nothing of them.
TEST_F(SceneBuilderTest, WhatAWallHidesIsDroppedAndWhatShowsBesideItIsKept) {
    Object& tiles = Instantiate(TileWall());
    Instantiate("<Sphere size='2' position='-2.25 0 25'/>");
    Instantiate("<Sphere size='2' position='0 0.5 25'/>");

    // Solid triangles and outlines whose corners all lie left of the wall's edge, or right of it, by more
    // than two samples and an outline's width.
    const float margin = 12 / (_camera.FocalLength());
    const auto isLeft = [&](Vec3 corner) { return corner.x < -margin * corner.z; };
    const auto isRight = [&](Vec3 corner) { return corner.x > margin * corner.z; };
    struct Sides {
        size_t hiddenOfTheBalls = 0;
        std::vector<Vec3> rightSolids, rightOutlines;
    };
    const auto sides = [&](const SceneGeometry& picture) {
        Sides found;
        const auto corners = [&](const auto& layer, size_t first, size_t count) {
            std::vector<Vec3> corners;
            for (size_t i = first; i < first + count; ++i)
                corners.push_back(layer.vertices[layer.indices[i]].position);
            return corners;
        };
        for (size_t first = 0; first < picture.solids.indices.size(); first += 3) {
            const std::vector<Vec3> triangle = corners(picture.solids, first, 3);
            if (std::ranges::all_of(triangle, isRight)) {
                found.rightSolids.insert(found.rightSolids.end(), triangle.begin(), triangle.end());
            }
            found.hiddenOfTheBalls +=
                std::ranges::all_of(triangle, isLeft) &&
                std::ranges::any_of(triangle, [](Vec3 corner) { return corner.z > 42; });
        }
        for (size_t first = 0; first < picture.outlines.indices.size(); first += 6) {
            const std::vector<Vec3> quad = corners(picture.outlines, first, 6);
            if (std::ranges::all_of(quad, isRight))
                found.rightOutlines.insert(found.rightOutlines.end(), quad.begin(), quad.end());
        }
        return found;
    };

    const Sides hiding = sides(Picture());
    tiles.SetPosition({0, 0, 30});
    const Sides open = sides(Picture());
    EXPECT_EQ(hiding.hiddenOfTheBalls, 0u);
    EXPECT_GT(open.hiddenOfTheBalls, 100u);
    EXPECT_FALSE(open.rightSolids.empty());
    EXPECT_EQ(hiding.rightSolids, open.rightSolids);
    EXPECT_FALSE(open.rightOutlines.empty());
    EXPECT_EQ(hiding.rightOutlines, open.rightOutlines);
}

// Far off, its tiles get no outline and are tested whole, each by its own nearest point.
TEST_F(SceneBuilderTest, AWallThatHidesOthersNeverHidesItself) {
    Object& tiles = Instantiate(TileWall());
    for (const float distance : {60.0f, 75.3f, 90.0f, 101.7f, 177.0f, 230.0f}) {
        tiles.SetPosition({0, 0, distance - 20});
        const SceneGeometry picture = Picture();
        size_t fronts = 0;
        for (size_t first = 0; first < picture.solids.indices.size(); first += 3) {
            fronts += std::all_of(
                &picture.solids.indices[first], &picture.solids.indices[first] + 3,
                [&](uint32_t corner) { return picture.solids.vertices[corner].position.z < distance; });
        }
        EXPECT_EQ(fronts, size_t{2 * TILES * TILES}) << distance;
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

TEST_F(SceneBuilderTest, AFallingFigureShowsOnlyOnceItIsLowEnough) {
    Object& figure =
        Instantiate("<Object component='ShownBelow' below='4' position='0 10 0'><Box/></Object>");
    EXPECT_TRUE(Picture().solids.indices.empty());
    figure.SetPosition({0, 3.9f, 0});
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

// The model stands in a hidden studio: what it would do on showing never happens.
TEST_F(SceneBuilderTest, APortraitComesFromItsModelUnseenAndLeavesNothingBehind) {
    Define("Object/Hero/posing", "<Object><Box component='Lively'/><Sphere position='0 1 0'/></Object>");
    EXPECT_EQ(Sprite::Load("Image/Character/nobody"), nullptr);
    for (const char* model : {"normal_1", "posing"}) {
        const Sprite* sprite = Sprite::Load(std::string("Image/Character/") + model);
        ASSERT_NE(sprite, nullptr) << model;
        SceneGeometry portrait;
        SceneBuilder::Memory memory;
        BuildPortrait(sprite->texture->path, sprite->Size(), portrait, memory);
        EXPECT_FALSE(portrait.solids.indices.empty()) << model;
    }
    EXPECT_EQ(Lively::created, 1);
    EXPECT_EQ(Lively::shown, 0);
    EXPECT_TRUE(Picture().solids.indices.empty());
    EXPECT_EQ(Object::Roots().size(), 1) << "only the camera";
}

}  // namespace
