/*
 * Computes the pixels of all stamps from formulas and tells where each one lies. On its first call
 * `Pixels` walks every stamp's cell and asks `Cover` for the coverage at each pixel; `Cover`
 * mostly measures how far the point is from an outline and has `Inside` or `Smooth` turn that into
 * an edge. `Area` must follow the same grid and margin as `Pixels`, or drawings would show the
 * wrong part.
 */
#include "platform/graphics/Stamp.h"

#include "platform/base/EnumNames.h"

namespace {

// Four by four cells hold up to 16 stamps; a seventeenth would fall in a row below the picture.
constexpr int COLUMNS = 4;
constexpr int CELL = StampAtlas::SIZE / COLUMNS;
// Empty pixels around each stamp keep its neighbours out of the smaller copies.
constexpr int MARGIN = 4;
constexpr int INNER = CELL - 2 * MARGIN;

// `from` may exceed `to`, which makes a falling ramp, but the two must differ. Smooth(1, 0, 0.25)
// has t = 0.75 and gives 0.84.
float Smooth(float from, float to, float value) {
    const float t = Clamp01((value - from) / (to - from));
    return t * t * (3 - 2 * t);
}

// The cover of a sharp outline, at a point that lies `distance` outside it.
float Inside(float distance) {
    // The factor is 40 and a pixel is 1/60 wide, so the edge fades over 0.025, or one and a half
    // pixels.
    return Clamp01(0.5f - distance * (INNER / 3.0f));
}

float DistanceToLine(Vec2 p, Vec2 from, Vec2 to) {
    const Vec2 line = to - from, offset = p - from;
    return (offset - line * Clamp01((offset.x * line.x + offset.y * line.y) / line.SqrLength())).Length();
}

// Folds the plane like a paper snowflake: every arm lands on the y axis, with x at 0 or above.
Vec2 Fold(Vec2 p, float arms) {
    // The nearest arm's angle is taken off and the sign dropped: with 5 arms, 72 degrees apart, a
    // point at 100 degrees lands at 28.
    const float angle = std::abs(std::remainder(std::atan2(p.x, p.y), 2 * PI / arms));
    return Vec2{std::sin(angle), std::cos(angle)} * p.Length();
}

float Spikes(Vec2 p, float arms, float innerRadius) {
    const Vec2 folded = Fold(p, arms), tip{0, 0.97f};
    // After folding, one straight edge is left, from the tip to the valley between two arms. The
    // cross product over its length is the signed distance, positive outside.
    const Vec2 side = Vec2{std::sin(PI / arms), std::cos(PI / arms)} * innerRadius - tip;
    return Inside((side.x * (folded.y - tip.y) - side.y * folded.x) / side.Length());
}

float Smoke(Vec2 p) {
    constexpr Vec3 PUFFS[] = {{0, 0, 0.62f},         {-0.45f, 0.2f, 0.45f},  {0.1f, 0.5f, 0.44f},
                              {0.52f, 0.08f, 0.42f}, {0.25f, -0.46f, 0.42f}, {-0.36f, -0.38f, 0.4f}};
    float distance = 1;
    for (const Vec3 puff : PUFFS) distance = std::min(distance, (p - Vec2{puff.x, puff.y}).Length() - puff.z);
    return Smooth(0.03f, -0.12f, distance);
}

float Flake(Vec2 p) {
    const Vec2 folded = Fold(p, 6);
    return Inside(
        std::min(DistanceToLine(folded, {}, {0, 0.86f}), DistanceToLine(folded, {0, 0.48f}, {0.22f, 0.68f})) -
        0.085f);
}

float Bolt(Vec2 p) {
    constexpr Vec2 PATH[] = {{0.1f, 0.92f},   {-0.3f, 0.25f}, {0.28f, 0.1f},
                             {-0.22f, -0.4f}, {0.14f, -0.5f}, {-0.06f, -0.92f}};
    float distance = 1;
    for (size_t i = 1; i < std::size(PATH); ++i)
        distance = std::min(distance, DistanceToLine(p, PATH[i - 1], PATH[i]));
    return Inside(distance - 0.12f * (1.15f - std::abs(p.y)));
}

// `p` runs from -1 to 1, with y up.
float Cover(Stamp stamp, Vec2 p) {
    const float radius = p.Length(), x = std::abs(p.x), y = std::abs(p.y);
    switch (stamp) {
        case Stamp::SOFT: return Smooth(1, 0, radius);
        case Stamp::DOT: return Inside(radius - 0.97f);
        case Stamp::BLOB: return Smooth(1, 0.55f, radius);
        case Stamp::SPARK: return Inside((std::sqrt(x) + std::sqrt(y) - 1) / 3);
        case Stamp::STAR: return Spikes(p, 5, 0.48f);
        case Stamp::RING: return Inside(radius - 0.97f) * Smooth(0.68f, 0.9f, radius);
        case Stamp::SMOKE: return Smoke(p);
        case Stamp::SQUARE: return Inside(std::max(x, y) - 0.97f);
        // Dividing by 2.2, about the slope of 2x + y, turns the sum into roughly the distance that
        // `Inside` expects.
        case Stamp::SHARD: return Inside((2 * x + y - 0.97f) / 2.2f);
        case Stamp::CROSS: return Inside(std::max(std::min(x, y) - 0.3f, std::max(x, y) - 0.9f));
        case Stamp::FLAKE: return Flake(p);
        case Stamp::BOLT: return Bolt(p);
        case Stamp::RAYS: return Inside(Fold(p, 10).x - radius * 0.16f) * Smooth(1, 0.15f, radius);
        case Stamp::FLASH: return Spikes(p, 8, 0.5f);
    }
    return 0;
}

}  // namespace

const std::vector<uint8_t>& StampAtlas::Pixels() {
    static const std::vector<uint8_t> pixels = [] {
        std::vector<uint8_t> all(SIZE * SIZE);
        // Samples pixel centres: 0 maps to -0.992 and 119 to 0.992, evenly about the middle.
        const auto coordinate = [](int pixel) { return (static_cast<float>(pixel) + 0.5f) * 2 / INNER - 1; };
        for (const Stamp stamp : EnumValues<Stamp>()) {
            const int left = Index(stamp) % COLUMNS * CELL + MARGIN,
                      top = Index(stamp) / COLUMNS * CELL + MARGIN;
            for (int y = 0; y < INNER; ++y) {
                for (int x = 0; x < INNER; ++x) {
                    const float cover = Cover(stamp, {coordinate(x), -coordinate(y)});
                    all[static_cast<size_t>((top + y) * SIZE + left + x)] = static_cast<uint8_t>(cover * 255);
                }
            }
        }
        return all;
    }();
    return pixels;
}

Rect StampAtlas::Area(Stamp stamp) {
    // Cell 1 starts at (128 + 4) / 512 = 0.258, past the margin.
    const auto start = [](int cell) { return static_cast<float>(cell * CELL + MARGIN) / SIZE; };
    constexpr float SIDE = static_cast<float>(INNER) / SIZE;
    return {start(Index(stamp) % COLUMNS), start(Index(stamp) / COLUMNS), SIDE, SIDE};
}
