#pragma once

#include <array>
#include <optional>

#include "platform/graphics/Light.h"
#include "platform/graphics/Occlusion.h"
#include "platform/graphics/SceneGeometry.h"
#include "platform/graphics/Shape.h"
#include "platform/graphics/ShapeMesh.h"
#include "platform/graphics/Stamp.h"

// Where a picture is taken from, and its size in pixels.
struct Viewpoint {
    Affine view;
    Vec2 size;
    float focalLength = 1;

    // Turned by `turn` and looking at `center`, where the picture is `height` tall, from `distance` heights
    // away.
    static Viewpoint Facing(Vec3 center, Quat turn, float height, float distance, Vec2 size);
};

// One corner of a stamp, in the world. `uv` runs from 0 to 1 across the stamp.
struct StampCorner {
    Vec3 position;
    Vec2 uv;
    Color color;
};

// A shape as it stands in the picture, posed.
struct PlacedShape {
    Shape* shape;
    Affine world;
    float pixelsPerUnit;
    float scale;
    float radius;
};

// Walks the objects that a camera sees and turns their visuals into `SceneGeometry`.
//
// Placing, lighting and dropping the far sides all happen here, on the processor, the lighting on several
// threads. Our shapes have a few dozen corners each, so that is cheap; in return the whole field is six
// draws, a part's detail follows its size on the screen, and a machine without a graphics card is handed no
// triangle that it would not show.
class SceneBuilder {
    // Shapes are lit a run at a time, on several threads. Each run keeps what it adds apart, and the runs are
    // joined in order, so the picture is the same however they were shared out.
    struct Run;

public:
    // What one thread that builds pictures keeps from each to the next: the memory of the runs, which
    // thousands of shapes share. Two pictures built at once each need one of their own.
    class Memory {
    public:
        Memory();
        ~Memory();
        Memory(const Memory&) = delete;
        Memory& operator=(const Memory&) = delete;

    private:
        friend class SceneBuilder;

        std::vector<Run> _runs;
        // Now and then the runs let their memory go, or they would hold for good what the busiest picture yet
        // needed, and the memory would creep up with every crowd larger than the last.
        double _freshSince = 0;
    };

    static void Build(const Camera& camera, SceneGeometry& geometry, Memory& memory, float magnification = 1);

    // Empties `geometry`, which the calls below then fill.
    SceneBuilder(const Viewpoint& viewpoint, const Lighting& lighting, SceneGeometry& geometry,
                 Memory& memory);
    void AddTrees(std::span<const Object* const> roots, LayerMask mask = ALL_LAYERS);
    void AddTree(const Object& root) { AddTrees(std::array{&root}); }
    // The same for a tree under a hidden object, such as a studio's: what would show under a shown one is
    // drawn.
    void AddHiddenTree(const Object& root);

    // For visuals.

    // The camera's axes in the world.
    const Affine& Eye() const { return _eye; }
    // How large a ball appears at its nearest; 0 when it is out of sight.
    float PixelsPerUnit(Vec3 center, float radius) const;

    void AddShape(const PlacedShape& shape) { _shapes.push_back(shape); }
    // `additive` runs from covering what lies behind (0) to only adding light to it (1).
    void AddParticle(Stamp stamp, const std::array<StampCorner, 4>& corners, float additive);
    void AddMark(Stamp stamp, const std::array<StampCorner, 4>& corners);
    // A smooth line, `width` pixels wide.
    void AddLine(Vec3 from, Vec3 to, Color color, float width);

    static std::array<StampCorner, 4> Quad(Vec3 center, Vec3 halfRight, Vec3 halfUp, Color color);

private:
    // A shape that is large enough to be drawn, in the camera's frame and with the mesh that suits its size.
    struct SeenShape {
        const ShapeMesh* mesh;
        const Paint* paint;
        Affine seen;
        bool isOutlined;
    };
    // What the first pass over the shapes finds of one, for the later ones: where its entries in its run's
    // lists of faces and of corners begin, and what its corners reach among the samples of `_occlusion`.
    struct Sighting {
        size_t firstFace, firstVertex;
        Occlusion::Extent extent;
    };
    void Visit(const Object& object, Layer layer, LayerMask mask);

    // How far a line reaches from its middle, in pixels, and the share of its depth at which it is drawn.
    struct LineReach {
        float pixels, lift;

        // How far its corners stand out beside its ends, as the eye sees them.
        float Beside() const { return pixels / lift; }
    };

    std::vector<SeenShape> ChooseMeshes(float coarseness) const;
    void FindFacing(const SeenShape& shape, Run& run) const;
    void DrawOpaque(const std::vector<SeenShape>& shapes, std::span<const Run> runs);
    bool IsHidden(const SeenShape& shape, const Sighting& seen) const;
    void Triangulate(const SeenShape& shape, Run& run, const Sighting& seen) const;
    void FindWhatShows(const SeenShape& shape, Run& run, const Sighting& seen) const;
    float OutlineWidth(const SeenShape& shape) const;
    void Shade(const SeenShape& shape, Run& run, std::vector<SolidVertex>& shaded) const;
    void AddOutline(const SeenShape& shape, Run& run, const std::vector<SolidVertex>& shaded) const;
    void JoinStraightRuns(Run& run) const;
    bool IsAlong(const SolidVertex& from, const SolidVertex& to,
                 std::span<const std::pair<SolidVertex, SolidVertex>> between) const;
    LineReach LineReachOf(float width) const;
    void AddSeenLine(Triangles<StampVertex>& outlines, SolidVertex from, SolidVertex to, float width,
                     const Vec3* surfaceNormal = nullptr) const;
    void AddStamp(Triangles<StampVertex>& layer, Stamp stamp, const std::array<StampCorner, 4>& corners,
                  float additive) const;

    const Viewpoint _viewpoint;
    const Affine _eye;
    const Lighting _lighting;
    // In the camera's frame.
    const Vec3 _toSun;
    const Vec3 _up;
    SceneGeometry& _geometry;
    Memory& _memory;

    // The visuals of the objects from the root down to the one being visited.
    std::vector<Visual*> _posed;
    std::vector<PlacedShape> _shapes;
    std::optional<Occlusion> _occlusion;
    bool _hidden = false;
};
