/*
 * Turns a shape's form and a level of detail into triangles, and lets equal forms share the
 * result. `ShapeMesh::Of` looks among the recent meshes, then among those still held somewhere,
 * and has a `Sculptor` build one when both come up empty. The sculptor picks a routine by kind:
 * solid round kinds lay out a profile that `Lathe` turns about the y axis, while others extrude an
 * outline or feed the builder directly. The detail sets the error allowed, and segment counts and
 * bevels follow from that.
 */
#include "platform/graphics/ShapeMesh.h"

#include <algorithm>
#include <unordered_map>

#include "platform/base/Generations.h"
#include "platform/graphics/MeshBuilder.h"

namespace {

using Corner = MeshBuilder::Corner;

// How far, in pixels, a flat side may fall short of the curve that it stands for.
constexpr float CURVE_ERROR = 0.7f;
constexpr int MOST_SEGMENTS = 40;
// Haze is worked out at corners, so the ground needs some.
constexpr float GROUND_TILE = 10;

// A point of the line that is turned about the y axis to make a round shape; x is the radius.
struct ProfilePoint {
    Vec2 position;
    Vec2 normal;
};

Vec2 OnCircle(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

float Share(int step, int steps) {
    return static_cast<float>(step) / static_cast<float>(steps);
}

// Builds the mesh of one form at one level of detail.
class Sculptor {
public:
    // Each level of detail halves the error allowed, in units: level 6 gives 0.7 / 64, about
    // 0.011.
    Sculptor(const ShapeForm& form, int detail)
        : _form(form), _half(form.size / 2), _error(std::ldexp(CURVE_ERROR, -detail)), _mesh(form) {}

    ShapeMesh Build() {
        switch (_form.kind) {
            case ShapeKind::BOX: Box(); break;
            case ShapeKind::SPHERE: Sphere(); break;
            case ShapeKind::DOME: Dome(); break;
            case ShapeKind::CYLINDER:
            case ShapeKind::CONE: Cylinder(Bevel()); break;
            case ShapeKind::CAPSULE: Cylinder(std::min(_half.x, _half.y)); break;
            case ShapeKind::TORUS: Torus(); break;
            case ShapeKind::WEDGE: Wedge(); break;
            case ShapeKind::PLATE: Extrude(Outline(Vec3::UP), Vec3::FORWARD * _half.z); break;
            case ShapeKind::DISC: Lid(Ring(), _half.x, 0, Vec3::UP); break;
            case ShapeKind::PLANE: Plane(); break;
            case ShapeKind::PATCH: _mesh.Polygon(Outline(Vec3::FORWARD), Vec3::UP); break;
        }
        return _mesh.Finish();
    }

private:
    // A circle cut into n chords falls short by about radius * PI² / (2n²); solving for n gives
    // this count. At detail 6 a radius of 0.5 yields 15.02, so 16 segments.
    int Segments(float radius, int least) const {
        return std::clamp(CeilToInt(PI * std::sqrt(radius / (2 * _error))), least, MOST_SEGMENTS);
    }

    int Ring() const { return _form.sides > 0 ? _form.sides : Segments(std::max(_half.x, _half.z), 5); }

    // Edges need whole quarters: 16 segments give (16 + 1) / 4 = 4 steps. A radius of 0 still
    // gives one step, so the arcs keep a first and a last line.
    int QuarterSegments(float radius) const {
        return std::max(1, ((_form.sides > 0 ? _form.sides : Segments(radius, 4)) + 1) / 4);
    }

    // A bevel too small to be seen is left out, which saves two thirds of a box's triangles.
    float Bevel() const {
        const float most = std::min({_half.x, _half.y, _half.z});
        const float usual = _form.sides > 0 ? 0 : std::min(most * 0.4f, 0.09f);
        // A bevel above the smallest half would turn the core inside out, hence the limit. The
        // usual 0.09 of a unit box stays at detail 5, where the threshold is 0.077, and goes at
        // detail 4, where it is 0.153.
        const float bevel = _form.bevel < 0 ? usual : std::min(_form.bevel, most);
        return bevel < 3.5f * _error ? 0 : bevel;
    }

    void Box() {
        const float bevel = Bevel();
        const Vec3 core = _half - Vec3::ONE * bevel;
        const int steps = QuarterSegments(bevel);
        // Each quarter has its own first and last line, and the flat sides lie between the quarters.
        const int lines = steps + 1;
        constexpr Vec2 QUARTERS[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
        const auto angle = [&](int line) { return 90 * Share(line - line / lines, steps); };
        _mesh.Grid(2 * lines - 1, 4 * lines, [&](int row, int column) {
            column %= 4 * lines;
            const Vec2 around = OnCircle(angle(column)), up = OnCircle(angle(row) - 90);
            const Vec3 normal{around.x * up.x, up.y, around.y * up.x};
            const Vec2 quarter = QUARTERS[column / lines];
            return Corner{core * Vec3{quarter.x, row < lines ? -1.0f : 1.0f, quarter.y} + normal * bevel,
                          normal};
        });
        for (const float side : {-1.0f, 1.0f}) {
            std::vector<Vec3> lid;
            for (const Vec2 quarter : QUARTERS)
                lid.push_back({core.x * quarter.x, _half.y * side, core.z * quarter.y});
            _mesh.Polygon(lid, Vec3::UP * side);
        }
    }

    void AddArc(std::vector<ProfilePoint>& profile, Vec2 center, Vec2 radii, float from, float to,
                int steps) const {
        for (int step = 0; step <= steps; ++step) {
            const Vec2 at = OnCircle(Lerp(from, to, Share(step, steps)));
            // On an ellipse the normal is not the direction from the centre: x is weighted by
            // radii.y / radii.x, so its length is 1 throughout only when the radii are equal. A
            // bevel of 0 takes the plain direction, which avoids dividing by zero.
            profile.push_back(
                {center + at * radii, radii.x > 0 ? at * Vec2{radii.y, radii.x} / radii.x : at});
        }
    }

    // `step` counts around the y axis, from the back and with a flat side to the front.
    Vec3 Around(int step, int steps) const {
        // Odd counts already have a side centred on the front; even ones need half a step more, so
        // four steps fall at -135, -45, 45 and 135 degrees. A partial arc is not shifted, as its
        // ends must lie half the arc to either side.
        const Vec2 at = OnCircle(_form.arc * (Share(step, steps) - 0.5f) +
                                 (steps % 2 || _form.arc < 360 ? 0 : 180 / static_cast<float>(steps)));
        return {at.y, 0, at.x};
    }

    void Lathe(const std::vector<ProfilePoint>& profile, int steps) {
        const float depth = _half.z / _half.x;
        _mesh.Grid(static_cast<int>(profile.size()) - 1, steps, [&](int row, int column) {
            const auto [p, n] = profile[static_cast<size_t>(row)];
            // A full turn wraps its last column onto the first to close the seam; a partial one
            // keeps its ends apart. The normal's z is divided by the depth that multiplies the
            // position's, which keeps it square to a flattened surface.
            const Vec3 out = Around(_form.arc < 360 ? column : column % steps, steps);
            return Corner{{out.x * p.x, p.y, out.z * p.x * depth}, {out.x * n.x, n.y, out.z * n.x / depth}};
        });
    }

    void Lid(int steps, float radius, float y, Vec3 normal) {
        std::vector<Vec3> outline;
        for (int step = 0; step < steps; ++step) {
            outline.push_back(Around(step, steps) * Vec3{radius, 0, radius * _half.z / _half.x} +
                              Vec3::UP * y);
        }
        _mesh.Polygon(outline, normal);
    }

    void Sphere() {
        const int rows =
            _form.sides > 0 ? _form.sides / 2 : Segments(std::max({_half.x, _half.y, _half.z}), 6) / 2;
        std::vector<ProfilePoint> profile;
        AddArc(profile, {}, {_half.x, _half.y}, -90, 90, std::max(rows, 2));
        Lathe(profile, Ring());
    }

    void Dome() {
        std::vector<ProfilePoint> profile;
        AddArc(profile, {0, -_half.y}, {_half.x, _form.size.y}, 0, 90, std::max(2, QuarterSegments(_half.x)));
        Lathe(profile, Ring());
        Lid(Ring(), _half.x, -_half.y, -Vec3::UP);
    }

    void Cylinder(float bevel) {
        const Vec2 core{_half.x - bevel, _half.y - bevel};
        const int steps = QuarterSegments(bevel);
        std::vector<ProfilePoint> profile;
        // The two arcs round the lower and upper edges, and the step from one to the other makes
        // the straight wall.
        AddArc(profile, {core.x, -core.y}, {bevel, bevel}, -90, 0, steps);
        AddArc(profile, core, {bevel, bevel}, 0, 90, steps);
        Lathe(profile, Ring());
        // A capsule at least as tall as it is wide has no core left: its arcs meet on the axis and
        // leave nothing to close.
        if (core.x <= 0) return;
        Lid(Ring(), core.x, -_half.y, -Vec3::UP);
        Lid(Ring(), core.x, _half.y, Vec3::UP);
    }

    void Torus() {
        const float tube = std::min(_half.y, _half.x / 2);
        const int steps = std::max(3, CeilToInt(static_cast<float>(Ring()) * _form.arc / 360));
        std::vector<ProfilePoint> profile;
        AddArc(profile, {_half.x - tube, 0}, {tube, tube}, 0, 360, Segments(tube, 4));
        Lathe(profile, steps);
        if (_form.arc >= 360) return;

        profile.pop_back();
        for (const int end : {0, steps}) {
            const Vec3 out = Around(end, steps);
            std::vector<Vec3> outline;
            for (const auto& [p, normal] : profile) {
                outline.push_back({out.x * p.x, p.y, out.z * p.x * (_half.z / _half.x)});
            }
            // `Cross(UP, out)` points along growing steps, so the first end flips it to face away
            // from the solid.
            _mesh.Polygon(outline, Cross(Vec3::UP, out) * (end == 0 ? -1.0f : 1.0f));
        }
    }

    // A flat outline, drawn out by `half` to either side.
    void Extrude(std::vector<Vec3> outline, Vec3 half) {
        // The sum points to one side or the other by the outline's winding. Its sign against
        // `half` turns the walls' normals outwards, so the points may be listed either way round.
        Vec3 area;
        for (size_t i = 0; i < outline.size(); ++i)
            area += Cross(outline[i], outline[(i + 1) % outline.size()]);
        for (size_t i = 0; i < outline.size(); ++i) {
            const Vec3 a = outline[i], b = outline[(i + 1) % outline.size()];
            const Vec3 out =
                Cross((b - a).Normalized(), half.Normalized()) * (Dot(area, half) < 0 ? -1.0f : 1.0f);
            _mesh.Quad({a - half, out}, {a + half, out}, {b + half, out}, {b - half, out});
        }
        for (const Vec3 side : {half, -half}) {
            std::vector<Vec3> lid = outline;
            for (Vec3& point : lid) point += side;
            _mesh.Polygon(lid, side.Normalized());
        }
    }

    void Wedge() {
        Extrude({{0, -_half.y, _half.z}, {0, -_half.y, -_half.z}, {0, _half.y, -_half.z}},
                Vec3::RIGHT * _half.x);
    }

    // The form's points, each along x and then along `second`.
    std::vector<Vec3> Outline(Vec3 second) const {
        std::vector<Vec3> outline;
        // A last number without a partner is left out. Coordinates of 0.5 and -0.5 reach the edges
        // of the box.
        for (size_t i = 0; i + 1 < _form.points.size(); i += 2) {
            outline.push_back((Vec3::RIGHT * _form.points[i] + second * _form.points[i + 1]) * _form.size);
        }
        return outline;
    }

    void Plane() {
        const int rows = CeilToInt(_form.size.z / GROUND_TILE);
        _mesh.Grid(rows, 1, [&](int row, int column) {
            return Corner{{column == 0 ? -_half.x : _half.x, 0, Lerp(-_half.z, _half.z, Share(row, rows))},
                          Vec3::UP};
        });
    }

    const ShapeForm& _form;
    const Vec3 _half;
    const float _error;
    MeshBuilder _mesh;
};

using MeshKey = std::pair<ShapeForm, int>;

struct MeshKeyHash {
    size_t operator()(const MeshKey& key) const {
        const auto& [form, detail] = key;
        // Kind, bevel and the rest are left to the key's comparison, so forms of one size and
        // detail collide but stay distinct. The unequal weights tell swapped sides apart: (1, 2,
        // 3) sums to 940.7 and (3, 2, 1) to 339.3.
        return std::hash<float>()(Dot(form.size, {1, 17.3f, 301.7f})) + static_cast<size_t>(detail);
    }
};

// Every mesh that some shape holds, so that a shape of the same form shares it even when the recent ones have
// forgotten it. What nobody holds any more is swept out once the list has doubled.
class HeldMeshes {
public:
    std::weak_ptr<const ShapeMesh>& Of(const MeshKey& key) {
        // The first sweep comes at 1024 entries; if 700 survive, the next waits for 1400. It runs
        // before the lookup, so it cannot take away the entry about to be returned, which may
        // still be empty.
        if (_held.size() >= 2 * _sizeAfterSweep) {
            std::erase_if(_held, [](const auto& entry) { return entry.second.expired(); });
            _sizeAfterSweep = std::max(_held.size(), FEWEST);
        }
        return _held[key];
    }

private:
    static constexpr size_t FEWEST = 512;

    std::unordered_map<MeshKey, std::weak_ptr<const ShapeMesh>, MeshKeyHash> _held;
    size_t _sizeAfterSweep = FEWEST;
};

}  // namespace

std::shared_ptr<const ShapeMesh> ShapeMesh::Of(const ShapeForm& form, int detail) {
    // Enough for every size on the field and on the screens over it.
    static Generations<MeshKey, std::shared_ptr<const ShapeMesh>, MeshKeyHash, 512> recent;
    static HeldMeshes held;
    const MeshKey key{form, detail};
    auto& mesh = recent.AnswerTo(key);
    if (mesh) return mesh;
    std::weak_ptr<const ShapeMesh>& shared = held.Of(key);
    mesh = shared.lock();
    // The strong pointer goes to the recent meshes and a weak one to the held list, which
    // therefore keeps no mesh alive by itself.
    if (!mesh) shared = mesh = std::make_shared<const ShapeMesh>(Sculptor(form, detail).Build());
    return mesh;
}
