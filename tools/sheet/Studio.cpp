/*
 * Turns a Request into one PNG, as fitted views of single models, as film strips over time, or as
 * a whole field under the game's camera. Each way instantiates templates, steps the engine in
 * frames of 1/60 s, builds scene geometry and adds it to a Sheet in cell order. Models and strips
 * handle one subject at a time, measuring it to frame it and destroying it before the next. Saving
 * comes last, so a missing template or state throws before a file is written.
 */
#include "sheet/Studio.h"

#include <fmt/core.h>

#include "platform/Engine.h"
#include "platform/animation/Animator.h"
#include "platform/base/Random.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Portrait.h"
#include "platform/graphics/SceneBuilder.h"
#include "platform/services/Device.h"
#include "platform/template/Template.h"
#include "sheet/Sheet.h"

namespace sheet {
namespace {

constexpr float FRAME = 1.0f / 60;
constexpr int SHEET_WIDTH = 1920;
constexpr Color CARD = Color::FromBytes(0x5A, 0x63, 0x9E), ROAD = Color::FromBytes(0x80, 0x86, 0x9C);
constexpr Vec3 FRONT{10, 200, 0}, SIDE{10, 255, 0}, BEHIND{28, 0, 0};
// In radii of the subject.
constexpr float DISTANCE = 8;
// How large a unit is among the heroes on a 720 by 1280 screen.
constexpr float FIELD_PIXELS_PER_UNIT = 58;

struct Ball {
    Vec3 center;
    float radius;
};

Object& Make(std::string_view path) {
    const Template* plan = Template::Load(path);
    if (!plan) throw std::runtime_error(fmt::format("there is no template {}", path));
    return plan->Instantiate();
}

std::string ShortName(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

// The angles choose the look as well as the direction: exactly BEHIND gives the default lighting
// and the road colour, and other angles give light over the shoulder and the card colour.
SceneGeometry Shoot(const Object& subject, Ball ball, Vec3 angles, Vec2 size) {
    const Quat turn = Quat::Euler(angles);
    // DISTANCE counts radii but is halved here beside a height of two radii: 4 heights are 8
    // radii.
    const Viewpoint viewpoint = Viewpoint::Facing(ball.center, turn, 2 * ball.radius, DISTANCE / 2, size);
    SceneGeometry geometry;
    SceneBuilder::Memory memory;
    SceneBuilder(viewpoint, angles == BEHIND ? Lighting() : Lighting::OverShoulder(turn), geometry, memory)
        .AddTree(subject);
    geometry.background = angles == BEHIND ? ROAD : CARD;
    return geometry;
}

// What has no shapes is taken for an effect of ordinary size.
Ball Measure(const Object& subject, const Request& request) {
    constexpr Ball EVERYTHING{{}, 12}, EFFECT{{0, 0.8f, 0}, 3};
    const SceneGeometry geometry = Shoot(subject, EVERYTHING, {}, {2000, 2000});
    // The bounds start inside out, at 12 and -12, so that the first vertex replaces both. Without
    // solid vertices the size stays at -24, which the test below takes as the sign of an effect.
    Vec3 low = Vec3::ONE * EVERYTHING.radius, high = -low;
    for (const SolidVertex& vertex : geometry.solids.vertices) {
        // The vertices are relative to the camera, which stands 8 * 12 = 96 units back, so this
        // brings them to the subject's own place.
        const Vec3 p = vertex.position - Vec3::FORWARD * (DISTANCE * EVERYTHING.radius);
        low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    }
    const Vec3 size = high - low;
    // The factor leaves a margin: a largest side of 2 gives a radius of 1.28 and so a picture 2.56
    // units high.
    Ball ball = size.x < 0 ? EFFECT : Ball{(low + high) / 2, std::max({size.x, size.y, size.z}) * 0.64f};
    // A requested radius replaces the fit and centres the picture sideways. Its height is capped:
    // radius 4 lowers a centre at 3 to 2.
    if (request.radius > 0) ball = {{0, std::min(ball.center.y, request.radius / 2), 0}, request.radius};
    return ball;
}

size_t CountTriangles(const SceneGeometry& geometry) {
    return (geometry.solids.indices.size() + geometry.outlines.indices.size() +
            geometry.glass.indices.size()) /
           3;
}

// The columns are a multiple of the pictures per subject, so that each subject stays on one row.
// Cells of 240 with 4 pictures give 1920 / 240 / 4 = 2 subjects, or 8 columns. When not even one
// subject fits, the sheet grows wider than SHEET_WIDTH.
Sheet MakeSheet(const Request& request, size_t picturesEach) {
    const int each = static_cast<int>(picturesEach);
    return Sheet(each * static_cast<int>(request.paths.size()),
                 each * std::max(1, SHEET_WIDTH / request.cellSize / each),
                 Vec2{1, 1} * static_cast<float>(request.cellSize));
}

// Puts the next subject of its kind on the field.
class Formation {
public:
    // The start of the path decides the place. A barrier is made five times across the field,
    // while heroes, zombies and effects each take the next spot of their own count. Other
    // templates stay where they are made.
    void Place(const std::string& path) {
        if (path.starts_with("Object/Map/barrier")) {
            for (const float x : {-4.8f, -2.4f, 0.0f, 2.4f, 4.8f}) Make(path).SetPosition({x, 0, 6});
        } else if (path.starts_with("Object/Hero/")) {
            Make(path).SetPosition(Spot(_heroes++, 5) * Vec3{2.1f, 0, -1.5f} + Vec3::FORWARD * 2);
        } else if (path.starts_with("Object/Zombie/")) {
            Object& zombie = Make(path);
            zombie.SetPosition(Spot(_zombies++, 5) * Vec3{2, 0, 3} + Vec3::FORWARD * 9);
            zombie.SetRotation(Quat::Euler({0, 180, 0}));
            if (auto* animator = zombie.GetInChildren<Animator>()) animator->SetBool("move", true);
        } else if (path.starts_with("Effect/")) {
            Make(path).SetPosition(Spot(_effects++, 3) * Vec3{4, 0, 6} + Vec3{0, 0.5f, 12});
        } else {
            Make(path);
        }
    }

private:
    Vec3 Spot(int index, int perRow) {
        // Columns are counted from the middle: index 7 with 5 per row is row 1, column 2 - 2 = 0.
        // The random shift then keeps the rows from looking ruled.
        const int row = index / perRow, column = index % perRow - perRow / 2;
        return {static_cast<float>(column) + _random.Float(-0.2f, 0.2f), 0,
                static_cast<float>(row) + _random.Float(0, 0.6f)};
    }

    int _heroes = 0, _zombies = 0, _effects = 0;
    RandomStream _random;
};

}  // namespace

void ShootModels(const Request& request) {
    // The 4 must match the number of Add calls for each path below, or the subjects would drift
    // out of their rows.
    Sheet sheet = MakeSheet(request, 4);
    const Vec2 size = sheet.CellSize();
    for (const std::string& path : request.paths) {
        Object& model = Make(path);
        Engine::Step(FRAME);
        const Ball ball = Measure(model, request);
        sheet.Add(Shoot(model, ball, FRONT, size), ShortName(path));
        sheet.Add(Shoot(model, ball, SIDE, size), "");
        // The triangles are counted in a second shot that is not drawn, at the scale of the field:
        // a cell of 240 pixels shows a radius of 240 / 2 / 58, about 2.07 units.
        const Ball onField{ball.center, size.y / 2 / FIELD_PIXELS_PER_UNIT};
        sheet.Add(
            Shoot(model, ball, BEHIND, size),
            fmt::format("{} triangles on the field", CountTriangles(Shoot(model, onField, BEHIND, size))));
        model.Destroy();

        SceneGeometry portrait;
        SceneBuilder::Memory memory;
        BuildPortrait(path, size, portrait, memory);
        portrait.background = Lighting().haze.WithAlpha(1);
        sheet.Add(portrait, "");
    }
    sheet.Save(request.file);
}

void ShootStrips(const Request& request) {
    Sheet sheet = MakeSheet(request, request.times.size());
    for (const std::string& path : request.paths) {
        Object& subject = Make(path);
        const Ball ball = Measure(subject, request);
        auto* animator = subject.GetInChildren<Animator>();
        // A named state needs an animator that can play it; otherwise the whole sheet is given up.
        if (!request.state.empty() && !(animator && animator->Play(request.state))) {
            throw std::runtime_error(fmt::format("{} has no state {}", path, request.state));
        }
        if (animator) animator->SetBool(request.state, true);
        if (request.speed > 0) subject.SetRotation(Quat::LookRotation(Vec3::RIGHT));

        float now = 0;
        const auto shoot = [&] {
            // The ball was measured before the subject moved, so its present position is added for
            // the camera to follow.
            return Shoot(subject, {ball.center + subject.Position().Flat(), ball.radius},
                         request.state.empty() ? BEHIND : SIDE, sheet.CellSize());
        };
        for (const float time : request.times) {
            // Trails and streams grow only while they are looked at.
            for (; now + FRAME / 2 < time; now += FRAME) {
                if (request.speed > 0) subject.SetPosition({request.speed * now, ball.center.y, 0});
                shoot();
                Engine::Step(FRAME);
            }
            sheet.Add(shoot(), fmt::format("{} {} s", ShortName(path), time));
        }
        subject.Destroy();
    }
    sheet.Save(request.file);
}

void ShootField(const Request& request) {
    Device::Get().SetResolution(request.screen[0], request.screen[1]);
    Formation formation;
    for (const std::string& path : request.paths) formation.Place(path);
    // The templates placed above may have brought a camera. One must exist by now, since the sheet
    // takes its cell size from it.
    if (!Camera::Main()) Make("Parts/FieldCamera");

    const std::vector<float> times = request.times.empty() ? std::vector{0.25f} : request.times;
    const int count = static_cast<int>(times.size());
    Sheet sheet(count, count, Camera::Main()->ViewSize());
    SceneGeometry geometry;
    SceneBuilder::Memory memory;
    float now = 0;
    for (const float time : times) {
        for (; now + FRAME / 2 < time; now += FRAME) Engine::Step(FRAME);
        SceneBuilder::Build(*Camera::Main(), geometry, memory);
        sheet.Add(geometry, fmt::format("{} triangles", CountTriangles(geometry)));
    }
    sheet.Save(request.file);
}

}  // namespace sheet
