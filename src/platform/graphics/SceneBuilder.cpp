#include "platform/graphics/SceneBuilder.h"

#include "platform/base/Workers.h"
#include "platform/graphics/Camera.h"
#include "platform/scene/Time.h"

namespace {

// Outlines grow with the square root of the pixels that a unit covers: fine on the field, firm in a close-up.
constexpr float OUTLINE_GROWTH = 0.17f;
// The least radius, in pixels, of a part that is drawn and of one that is outlined.
constexpr float SMALLEST_DRAWN = 0.9f, SMALLEST_OUTLINED = 7;
// An outline closes over a missing piece shorter than this many pixels.
constexpr float SHORTEST_LINE = 1.6f;
// At more pixels to the unit than this a model is being admired, and gets finer curves.
constexpr float CLOSE_UP = 140;
// With more shapes in sight than this, all of them get coarser in proportion. It shows least in a throng, and
// the frame costs about the same however many come.
constexpr float CROWD = 1300;
// With fewer shapes than this, too few hide one another to pay for finding them.
constexpr size_t HUDDLE = 800;
// Shapes are shared out among threads in runs of this many.
constexpr size_t RUN_LENGTH = 64;
// The runs start afresh this often, and hold what the pictures since then have needed.
constexpr double RUNS_KEPT_SECONDS = 60;
// An outline's corner that lies within this many pixels of the straight line past it is left out.
constexpr float STRAIGHT_ENOUGH = 0.3f;
// Lines are drawn this many of their own widths nearer than they are, clear of the surface that they lie on.
constexpr float LINE_LIFT = 2.2f;
// What outlines darken toward: the interface's ink.
constexpr PackedColor INK = 0xFF3A1F1B;

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

constexpr uint32_t NOT_SHOWN = ~0u;

// Every item is written and only the wanted are kept: no branch to guess wrong.
template <class Item, class IsWanted>
void Choose(const std::vector<Item>& items, std::vector<const Item*>& chosen, IsWanted isWanted) {
    chosen.resize(items.size());
    const Item** out = chosen.data();
    for (const Item& item : items) {
        *out = &item;
        out += isWanted(item);
    }
    chosen.resize(static_cast<size_t>(out - chosen.data()));
}

bool IsGlass(const Paint& paint) {
    return paint.color.a < 1 || (paint.bottom && paint.bottom->a < 1);
}

bool IsOpaque(const Paint& paint) {
    return !IsGlass(paint) && paint.tint.a >= 1;
}

// How far an outline darkens toward the ink. What glows is outlined less.
float Darkness(const Paint& paint) {
    return paint.outline * (1 - paint.glow);
}

inline PackedColor Pack(Vec3 rgb, float alpha) {
    const auto byte = [](float part) {
        return static_cast<uint32_t>(static_cast<int>(std::min(part, 1.0f) * 255));
    };
    return byte(rgb.x) | byte(rgb.y) << 8 | byte(rgb.z) << 16 | byte(alpha) << 24;
}

// `share` runs from 0 to 256. Two channels at a time fit into one word.
PackedColor Mix(PackedColor from, PackedColor to, uint32_t share) {
    constexpr uint32_t PAIR = 0x00FF00FF;
    const auto mix = [&](uint32_t a, uint32_t b) {
        return ((a & PAIR) * (256 - share) + (b & PAIR) * share) >> 8 & PAIR;
    };
    return mix(from, to) | mix(from >> 8, to >> 8) << 8;
}

// Adds `part`'s triangles after those of `whole`.
template <class Vertex>
void Join(Triangles<Vertex>& whole, const Triangles<Vertex>& part) {
    const auto offset = static_cast<uint32_t>(whole.vertices.size());
    whole.vertices.insert(whole.vertices.end(), part.vertices.begin(), part.vertices.end());
    const size_t first = whole.indices.size();
    whole.indices.resize(first + part.indices.size());
    std::ranges::transform(part.indices, whole.indices.begin() + static_cast<ptrdiff_t>(first),
                           [offset](uint32_t index) { return index + offset; });
}

inline void AddQuad(Triangles<StampVertex>& layer, const std::array<StampVertex, 4>& corners) {
    const auto first = static_cast<uint32_t>(layer.vertices.size());
    for (const StampVertex& corner : corners) layer.vertices.push_back(corner);
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) layer.indices.push_back(first + corner);
}

}  // namespace

struct SceneBuilder::Run {
    void Clear() {
        for (auto* layer : {&solids, &ghosts, &glass}) {
            layer->vertices.clear();
            layer->indices.clear();
        }
        outlines.vertices.clear();
        outlines.indices.clear();
        seen.clear();
        opaque.clear();
        facing.clear();
        projected.clear();
    }

    // What the run adds to the layers of the same names.
    Triangles<SolidVertex> solids, ghosts, glass;
    Triangles<StampVertex> outlines;

    std::vector<Sighting> seen;
    std::vector<size_t> opaque;  // The places in `seen` of the shapes that hide what lies behind them.
    // For each face of each shape, whether it faces the eye, and after a shape's faces one that never does.
    std::vector<uint8_t> facing;
    std::vector<Vec3> projected;  // For each vertex of each shape, where it lies for `_occlusion`.

    // Of the shape that is being added, kept so that thousands of shapes share their memory.
    std::vector<const ShapeMesh::Face*> shownFaces;
    std::vector<const ShapeMesh::Edge*> shownEdges;
    std::vector<const ShapeMesh::Vertex*> shownVertices;
    std::vector<uint32_t> places;  // For each vertex that shows, its index in the layer.
    // The outline's edges, from end to end, and how they are joined into lines.
    std::vector<std::pair<SolidVertex, SolidVertex>> strokes, joined;
    std::vector<uint8_t> isJoined;
};

Viewpoint Viewpoint::Facing(Vec3 center, Quat turn, float height, float distance, Vec2 size) {
    const Vec3 eye = center - turn * Vec3::FORWARD * (distance * height);
    return {Affine::From(eye, turn, Vec3::ONE).Inverse(), size, size.y * distance};
}

SceneBuilder::Memory::Memory() = default;

SceneBuilder::Memory::~Memory() = default;

void SceneBuilder::Build(const Camera& camera, SceneGeometry& geometry, Memory& memory, float magnification) {
    const Lighting lighting = Light::For(camera);
    SceneBuilder scene(
        {camera.View(), camera.ViewSize() * magnification, camera.FocalLength() * magnification}, lighting,
        geometry, memory);
    if (!camera.Target()) geometry.background = lighting.haze.WithAlpha(1);
    scene.AddTrees(Object::Roots(), camera.Mask());
}

SceneBuilder::SceneBuilder(const Viewpoint& viewpoint, const Lighting& lighting, SceneGeometry& geometry,
                           Memory& memory)
    : _viewpoint(viewpoint),
      _eye(viewpoint.view.Inverse()),
      _lighting(lighting),
      _toSun(viewpoint.view.Direction(lighting.toSun).Normalized()),
      _up(viewpoint.view.up),
      _geometry(geometry),
      _memory(memory) {
    geometry.Clear();
    geometry.projection = Vec2{1 / viewpoint.size.x, 1 / viewpoint.size.y} * (2 * viewpoint.focalLength);
}

void SceneBuilder::AddHiddenTree(const Object& root) {
    _hidden = true;
    AddTree(root);
    _hidden = false;
}

void SceneBuilder::AddTrees(std::span<const Object* const> roots, LayerMask mask) {
    for (const Object* root : roots) Visit(*root, Layer::DEFAULT, mask);
    const float coarseness = std::max(static_cast<float>(_shapes.size()) / CROWD, 1.0f);
    const std::vector<SeenShape> shapes = ChooseMeshes(coarseness);
    if (shapes.size() > HUDDLE) _occlusion.emplace(_viewpoint.size, _viewpoint.focalLength);

    std::vector<Run>& runs = _memory._runs;
    if (const double now = Time::UnscaledNow(); now - _memory._freshSince >= RUNS_KEPT_SECONDS) {
        runs = {};
        _memory._freshSince = now;
    }
    const size_t runCount = (shapes.size() + RUN_LENGTH - 1) / RUN_LENGTH;
    if (runs.size() < runCount) runs.resize(runCount);
    const auto eachRun = [&](const auto& step) {
        Workers::Shared().Run(runCount, [&](size_t index) {
            const size_t first = index * RUN_LENGTH;
            for (size_t i = first; i < std::min(first + RUN_LENGTH, shapes.size()); ++i)
                step(shapes[i], runs[index], i - first);
        });
    };
    eachRun([&](const SeenShape& shape, Run& run, size_t place) {
        if (place == 0) run.Clear();
        FindFacing(shape, run);
    });
    if (_occlusion) DrawOpaque(shapes, runs);
    eachRun([&](const SeenShape& shape, Run& run, size_t place) {
        if (!IsHidden(shape, run.seen[place])) Triangulate(shape, run, run.seen[place]);
    });
    for (size_t index = 0; index < runCount; ++index) {
        const Run& run = runs[index];
        Join(_geometry.solids, run.solids);
        Join(_geometry.ghosts, run.ghosts);
        Join(_geometry.glass, run.glass);
        Join(_geometry.outlines, run.outlines);
    }
    _shapes.clear();
}

void SceneBuilder::Visit(const Object& object, Layer layer, LayerMask mask) {
    if (!(_hidden ? object.IsActiveSelf() : object.IsActive())) return;
    if (object.GetLayer() != Layer::DEFAULT) layer = object.GetLayer();

    const size_t first = _posed.size();
    if (mask & MaskOf(layer)) {
        for (Component* component : object.Visuals()) {
            auto* visual = static_cast<Visual*>(component);
            if (!(_hidden ? visual->IsEnabled() : visual->IsShown())) continue;
            visual->Pose();
            _posed.push_back(visual);
        }
    }
    bool showsChildren = true;
    for (size_t i = first; i < _posed.size(); ++i) {
        _posed[i]->Draw(*this);
        showsChildren &= _posed[i]->ShowsChildren(*this);
    }
    if (showsChildren) {
        for (Object* child : object.Children()) Visit(*child, layer, mask);
    }
    for (; _posed.size() > first; _posed.pop_back()) _posed.back()->Rest();
}

float SceneBuilder::PixelsPerUnit(Vec3 center, float radius) const {
    const Vec3 seen = _viewpoint.view.Point(center);
    const float farthest = seen.z + radius;
    if (farthest < SceneGeometry::NEAR || (std::abs(seen.x) - radius) * _geometry.projection.x > farthest ||
        (std::abs(seen.y) - radius) * _geometry.projection.y > farthest) {
        return 0;
    }
    return _viewpoint.focalLength / std::max({seen.z, radius, SceneGeometry::NEAR});
}

std::vector<SceneBuilder::SeenShape> SceneBuilder::ChooseMeshes(float coarseness) const {
    std::vector<SeenShape> shapes;
    shapes.reserve(_shapes.size());
    for (const PlacedShape& placed : _shapes) {
        if (placed.radius * placed.pixelsPerUnit < SMALLEST_DRAWN) continue;
        const float pixelsPerUnit = placed.pixelsPerUnit / coarseness;
        const int detail =
            std::ilogb(pixelsPerUnit * placed.scale * (pixelsPerUnit > CLOSE_UP ? 2.8f : 1.2f));
        const Paint& paint = placed.shape->GetPaint();
        shapes.push_back({&placed.shape->Mesh(detail), &paint, _viewpoint.view * placed.world,
                          IsOpaque(paint) && placed.radius * pixelsPerUnit >= SMALLEST_OUTLINED});
    }
    return shapes;
}

// Which faces of a shape face the eye and, when hidden triangles are looked for, where its corners land among
// the samples.
void SceneBuilder::FindFacing(const SeenShape& shape, Run& run) const {
    const ShapeMesh& mesh = *shape.mesh;
    const Vec3 eye = shape.seen.Inverse().origin;
    Sighting& seen = run.seen.emplace_back(Sighting{run.facing.size(), run.projected.size()});
    run.facing.resize(seen.firstFace + mesh.faces.size() + 1);
    std::ranges::transform(
        mesh.faces, run.facing.begin() + static_cast<ptrdiff_t>(seen.firstFace),
        [&](const ShapeMesh::Face& face) -> uint8_t { return Dot(face.normal, eye) > face.distance; });
    run.facing.back() = false;
    if (!_occlusion || mesh.isFlat) return;

    if (IsOpaque(*shape.paint)) run.opaque.push_back(run.seen.size() - 1);
    run.projected.resize(seen.firstVertex + mesh.vertices.size());
    std::ranges::transform(mesh.vertices, run.projected.begin() + static_cast<ptrdiff_t>(seen.firstVertex),
                           [&](const ShapeMesh::Vertex& vertex) {
                               const Vec3 projected = _occlusion->Project(shape.seen.Point(vertex.position));
                               seen.extent.Add(projected);
                               return projected;
                           });
}

// Each band of rows of the samples is drawn by one thread, from the opaque shapes that reach into it.
void SceneBuilder::DrawOpaque(const std::vector<SeenShape>& shapes, std::span<const Run> runs) {
    Occlusion& occlusion = *_occlusion;
    Workers::Shared().Run(static_cast<size_t>(occlusion.Bands()), [&](size_t index) {
        const int band = static_cast<int>(index);
        for (size_t first = 0; first < shapes.size(); first += RUN_LENGTH) {
            const Run& run = runs[first / RUN_LENGTH];
            for (const size_t place : run.opaque) {
                const Sighting& seen = run.seen[place];
                if (!occlusion.Meets(seen.extent, band)) continue;
                const uint8_t* facing = run.facing.data() + seen.firstFace;
                const Vec3* const projected = run.projected.data() + seen.firstVertex;
                for (const ShapeMesh::Face& face : shapes[first + place].mesh->faces) {
                    if (*facing++) {
                        occlusion.Fill(projected[face.corners[0]], projected[face.corners[1]],
                                       projected[face.corners[2]], band);
                    }
                }
            }
        }
    });
}

bool SceneBuilder::IsHidden(const SeenShape& shape, const Sighting& seen) const {
    if (!_occlusion || shape.mesh->isFlat) return false;
    if (!shape.isOutlined) return _occlusion->Hides(seen.extent);
    const LineReach line = LineReachOf(OutlineWidth(shape));
    Occlusion::Extent extent = seen.extent;
    extent.nearness = extent.nearness / line.lift;
    return _occlusion->Hides(extent, line.Beside());
}

void SceneBuilder::Triangulate(const SeenShape& shape, Run& run, const Sighting& seen) const {
    const Paint& paint = *shape.paint;
    Triangles<SolidVertex>& layer = IsOpaque(paint) ? run.solids : IsGlass(paint) ? run.glass : run.ghosts;
    FindWhatShows(shape, run, seen);
    Shade(shape, run, layer.vertices);
    for (const ShapeMesh::Face* face : run.shownFaces) {
        for (const uint16_t corner : face->corners) layer.indices.push_back(run.places[corner]);
    }
    AddOutline(shape, run, layer.vertices);
}

void SceneBuilder::FindWhatShows(const SeenShape& shape, Run& run, const Sighting& seen) const {
    const ShapeMesh& mesh = *shape.mesh;
    const uint8_t* const facing = run.facing.data() + seen.firstFace;
    Choose(mesh.faces, run.shownFaces,
           [isFacing = facing](const ShapeMesh::Face&) mutable { return *isFacing++; });
    run.shownEdges.clear();
    if (shape.isOutlined) {
        Choose(mesh.edges, run.shownEdges,
               [&](const ShapeMesh::Edge& edge) { return facing[edge.faces[0]] != facing[edge.faces[1]]; });
    }

    if (_occlusion && !mesh.isFlat) {
        const Vec3* const projected = run.projected.data() + seen.firstVertex;
        std::erase_if(run.shownFaces, [&](auto* face) {
            return _occlusion->Hides(projected[face->corners[0]], projected[face->corners[1]],
                                     projected[face->corners[2]]);
        });
        const LineReach line = LineReachOf(OutlineWidth(shape));
        const auto lifted = [&](uint16_t end) {
            const Vec3 point = projected[end];
            return Vec3{point.x, point.y, point.z / line.lift};
        };
        std::erase_if(run.shownEdges, [&](auto* edge) {
            const Vec3 to = lifted(edge->ends[1]);
            return _occlusion->Hides(lifted(edge->ends[0]), to, to, line.Beside());
        });
    }

    run.places.assign(mesh.vertices.size(), NOT_SHOWN);
    for (const ShapeMesh::Face* face : run.shownFaces) {
        for (const uint16_t corner : face->corners) run.places[corner] = 0;
    }
    for (const ShapeMesh::Edge* edge : run.shownEdges)
        run.places[edge->ends[0]] = run.places[edge->ends[1]] = 0;
    Choose(mesh.vertices, run.shownVertices,
           [place = run.places.data()](const ShapeMesh::Vertex&) mutable { return *place++ != NOT_SHOWN; });
}

// The lights are taken into the shape's own frame, which spares turning every normal.
void SceneBuilder::Shade(const SeenShape& shape, Run& run, std::vector<SolidVertex>& shaded) const {
    const Affine seen = shape.seen;
    const Paint& paint = *shape.paint;
    const Vec3 right = seen.right.Normalized(), up = seen.up.Normalized(),
               forward = seen.forward.Normalized();
    const auto local = [&](Vec3 v) { return Vec3{Dot(v, right), Dot(v, up), Dot(v, forward)}; };
    const Vec3 toSun = local(_toSun), toSky = local(_up), toEye = local(-seen.origin.Normalized());
    const Vec3 halfway = (toSun + toEye).Normalized();

    const Color top = paint.color * paint.tint, foot = paint.bottom.value_or(paint.color) * paint.tint;
    const float lit = 1 - paint.glow;
    const Vec3 ambient = (Rgb(_lighting.sky) + Rgb(_lighting.ground)) * (lit / 2) + Vec3::ONE * paint.glow;
    const Vec3 skyward = (Rgb(_lighting.sky) - Rgb(_lighting.ground)) * (lit / 2);
    const Vec3 sun = Rgb(_lighting.sun) * lit;
    const Vec3 rim = paint.gloss > 0 ? Rgb(_lighting.rim) * lit : Vec3::ZERO;
    const Vec3 haze = Rgb(_lighting.haze);
    const float hazePerUnit = _lighting.haze.a / (_lighting.hazeRange.y - _lighting.hazeRange.x);

    for (const ShapeMesh::Vertex* shown : run.shownVertices) {
        const ShapeMesh::Vertex& vertex = *shown;
        const Vec3 position = seen.Point(vertex.position);
        // The sun reaches a little way round the back, as it does on plastic.
        const float sunlit = std::max(Dot(vertex.normal, toSun) * 0.85f + 0.15f, 0.0f);
        const float grazing = 1 - std::abs(Dot(vertex.normal, toEye));
        float shine = std::max(Dot(vertex.normal, halfway), 0.0f);
        for (int squarings = 0; squarings < 4; ++squarings) shine *= shine;

        const Vec3 light = ambient + skyward * Dot(vertex.normal, toSky) + sun * sunlit +
                           rim * (grazing * grazing * grazing);
        const Vec3 own = Rgb(foot) + (Rgb(top) - Rgb(foot)) * vertex.height;
        const Vec3 clear = own * light + Vec3::ONE * (shine * paint.gloss);
        const float hazy =
            std::clamp((position.z - _lighting.hazeRange.x) * hazePerUnit, 0.0f, _lighting.haze.a);
        const float alpha = foot.a + (top.a - foot.a) * vertex.height;
        run.places[static_cast<size_t>(shown - shape.mesh->vertices.data())] =
            static_cast<uint32_t>(shaded.size());
        shaded.push_back({position, Pack((clear + (haze - clear) * hazy) * alpha, alpha)});
    }
}

// Without darkness the line is of the shape's own colour, and only smooths its edge.
float SceneBuilder::OutlineWidth(const SeenShape& shape) const {
    const float darkness = Darkness(*shape.paint);
    const float pixelsPerUnit = _viewpoint.focalLength / std::max(shape.seen.origin.z, SceneGeometry::NEAR);
    return darkness > 0 ? std::max(OUTLINE_GROWTH * std::sqrt(pixelsPerUnit), 1.0f) : 1;
}

void SceneBuilder::AddOutline(const SeenShape& shape, Run& run,
                              const std::vector<SolidVertex>& shaded) const {
    const Affine& seen = shape.seen;
    const float width = OutlineWidth(shape);
    const auto share = static_cast<uint32_t>(Clamp01(Darkness(*shape.paint)) * 256);
    run.strokes.clear();
    for (const ShapeMesh::Edge* edge : run.shownEdges) {
        const SolidVertex &from = shaded[run.places[edge->ends[0]]], &to = shaded[run.places[edge->ends[1]]];
        run.strokes.push_back(
            {{from.position, Mix(from.color, INK, share)}, {to.position, Mix(to.color, INK, share)}});
    }
    JoinStraightRuns(run);
    for (const auto& [from, to] : run.strokes)
        AddSeenLine(run.outlines, from, to, width, shape.mesh->isFlat ? &seen.up : nullptr);
}

// Edges that go on from one another, nearly straight on the screen, become one line: the long side of the
// ground, split for its haze, or a curve too small for its corners to show. Ends at the same place have the
// same position to the bit, since they come from the same corner of the mesh.
void SceneBuilder::JoinStraightRuns(Run& run) const {
    auto& strokes = run.strokes;
    const size_t count = strokes.size();
    constexpr size_t NONE = ~size_t{0};
    // The one other stroke with an end at `at`, turned to start there, or to end there when `arriving`.
    const auto next = [&](size_t current, Vec3 at, bool arriving) {
        size_t found = NONE;
        for (size_t i = 0; i < count; ++i) {
            if (i == current || (strokes[i].first.position != at && strokes[i].second.position != at))
                continue;
            if (found != NONE) return NONE;
            found = i;
        }
        if (found == NONE || run.isJoined[found]) return NONE;
        auto& [from, to] = strokes[found];
        if ((arriving ? to.position : from.position) != at) std::swap(from, to);
        return found;
    };

    run.isJoined.assign(count, false);
    auto& joined = run.joined;
    joined.clear();
    for (size_t first = 0; first < count; ++first) {
        if (run.isJoined[first]) continue;
        size_t start = first;
        for (size_t steps = 0; steps < count; ++steps) {
            const size_t before = next(start, strokes[start].first.position, true);
            if (before == NONE || before == first) break;
            start = before;
        }
        // Walks on from `start`, and ends a line where the next corner would bend it too far.
        const size_t line = joined.size();
        for (size_t at = start; at != NONE; at = next(at, strokes[at].second.position, false)) {
            run.isJoined[at] = true;
            joined.push_back(strokes[at]);
        }
        size_t kept = line, begin = line;
        for (size_t at = line + 1; at <= joined.size(); ++at) {
            if (at < joined.size() && IsAlong(joined[begin].first, joined[at].second,
                                              std::span(joined).subspan(begin, at - begin))) {
                continue;
            }
            joined[kept++] = {joined[begin].first, joined[at - 1].second};
            begin = at;
        }
        joined.resize(kept);
    }
    std::swap(strokes, joined);
}

// Whether each corner at the end of a stroke in `between` lies close to the line from `from` to `to`. Near
// in depth too, or the line would cut through the curve that it stands for, and be hidden by it.
bool SceneBuilder::IsAlong(const SolidVertex& from, const SolidVertex& to,
                           std::span<const std::pair<SolidVertex, SolidVertex>> between) const {
    const Vec3 start = from.position, along = to.position - start;
    const float length = along.SqrLength();
    if (length == 0) return false;
    return std::ranges::all_of(between, [&](const auto& stroke) {
        const Vec3 corner = stroke.second.position;
        const float share = Dot(corner - start, along) / length;
        const float off = (start + along * share - corner).Length();
        return share > 0 && share < 1 && corner.z >= SceneGeometry::NEAR &&
               off * _viewpoint.focalLength < STRAIGHT_ENOUGH * corner.z;
    });
}

void SceneBuilder::AddLine(Vec3 from, Vec3 to, Color color, float width) {
    const PackedColor packed = Pack(Rgb(color) * color.a, color.a);
    AddSeenLine(_geometry.outlines, {_viewpoint.view.Point(from), packed},
                {_viewpoint.view.Point(to), packed}, width);
}

// The cover fades over a pixel, half of it beyond the line's width.
SceneBuilder::LineReach SceneBuilder::LineReachOf(float width) const {
    const float reach = width / 2 + 0.5f;
    return {reach, 1 - LINE_LIFT * reach / _viewpoint.focalLength};
}

void SceneBuilder::AddSeenLine(Triangles<StampVertex>& outlines, SolidVertex from, SolidVertex to,
                               float width, const Vec3* surfaceNormal) const {
    const Vec3 a = from.position, b = to.position;
    if (a.z < SceneGeometry::NEAR || b.z < SceneGeometry::NEAR) return;
    const Vec2 along{b.x * a.z - a.x * b.z, b.y * a.z - a.y * b.z};
    const float length = along.Length();
    if (length * _viewpoint.focalLength < SHORTEST_LINE * a.z * b.z) return;

    const auto [reach, lift] = LineReachOf(width);
    const Vec3 across = Vec3{-along.y, along.x, 0} * (reach / _viewpoint.focalLength / length);
    Vec3 sideA = across * a.z, sideB = across * b.z;
    Vec3 middleA = a * lift, middleB = b * lift;
    if (surfaceNormal) {
        // The edge of a marking stays in the ground, or it would show through the markings painted over it.
        const Vec3 normal = *surfaceNormal;
        sideA -= a * (Dot(sideA, normal) / Dot(a, normal));
        sideB -= b * (Dot(sideB, normal) / Dot(b, normal));
        middleA = a;
        middleB = b;
    }
    AddQuad(outlines, {{{middleA - sideA, from.color, {-reach, reach}},
                        {middleA + sideA, from.color, {reach, reach}},
                        {middleB + sideB, to.color, {reach, reach}},
                        {middleB - sideB, to.color, {-reach, reach}}}});
}

std::array<StampCorner, 4> SceneBuilder::Quad(Vec3 center, Vec3 halfRight, Vec3 halfUp, Color color) {
    return {{{center - halfRight + halfUp, {0, 0}, color},
             {center + halfRight + halfUp, {1, 0}, color},
             {center + halfRight - halfUp, {1, 1}, color},
             {center - halfRight - halfUp, {0, 1}, color}}};
}

void SceneBuilder::AddParticle(Stamp stamp, const std::array<StampCorner, 4>& corners, float additive) {
    AddStamp(_geometry.particles, stamp, corners, additive);
}

void SceneBuilder::AddMark(Stamp stamp, const std::array<StampCorner, 4>& corners) {
    AddStamp(_geometry.marks, stamp, corners, 0);
}

void SceneBuilder::AddStamp(Triangles<StampVertex>& layer, Stamp stamp,
                            const std::array<StampCorner, 4>& corners, float additive) const {
    const Rect area = StampAtlas::Area(stamp);
    std::array<StampVertex, 4> vertices;
    std::ranges::transform(corners, vertices.begin(), [&](const StampCorner& corner) {
        const Color color = corner.color;
        return StampVertex{_viewpoint.view.Point(corner.position),
                           Pack(Rgb(color) * color.a, color.a * (1 - additive)),
                           area.Origin() + area.Size() * corner.uv};
    });
    AddQuad(layer, vertices);
}
