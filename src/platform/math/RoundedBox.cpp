#include "platform/math/RoundedBox.h"

#include <array>

namespace {

constexpr std::array AXES = {&Vec3::x, &Vec3::y, &Vec3::z};
// More than rounding can take from a quick look, so that it leaves out only what the exact one leaves out
// too.
constexpr float SLACK = 1e-3f;
// How near a way must pass to touch a box with square corners. Without it a flat box, as the ground is, would
// be met only where rounding puts the crossing exactly on its plane.
constexpr float GRAZE = 1e-3f;

}  // namespace

std::optional<float> RoundedBox::FirstTouch(Vec3 from, Vec3 to) const {
    const Vec3 start = from - center;
    const Vec3 end = to - center;
    const Vec3 way = to - from;
    const Vec3 reach = Extent();
    const auto misses = [](float start, float end, float reach) {
        return std::min(start, end) > reach || std::max(start, end) < -reach;
    };
    if (misses(start.x, end.x, reach.x) || misses(start.z, end.z, reach.z) || misses(start.y, end.y, reach.y))
        return {};
    // On the ground, a way that passes further from the middle than the corners reach misses it.
    const Vec3 across = way.Flat();
    const float sqrAcross = across.SqrLength();
    const float nearestOnGround = sqrAcross > 0 ? Clamp01(-Dot(start.Flat(), across) / sqrAcross) : 0;
    const float reachOnGround = std::sqrt(half.x * half.x + half.z * half.z) + radius + SLACK;
    if ((start + across * nearestOnGround).Flat().SqrLength() > reachOnGround * reachOnGround) return {};
    if (Contains(from)) return 0;
    if (from == to) return {};

    // The planes of the box's faces cut the way into legs. Along one leg the nearest part of the box stays
    // the same face, edge or corner, and the squared distance to it is a parabola.
    std::array<float, 8> cuts{0, 1, 1, 1, 1, 1, 1, 1};
    size_t next = 1;
    for (const auto axis : AXES) {
        if (way.*axis == 0) continue;
        cuts[next++] = Clamp01((-(half.*axis) - start.*axis) / way.*axis);
        cuts[next++] = Clamp01((half.*axis - start.*axis) / way.*axis);
    }
    std::ranges::sort(cuts);

    for (size_t leg = 0; cuts[leg] < 1; ++leg) {
        const float first = cuts[leg];
        const float last = cuts[leg + 1];
        if (first == last) continue;

        Vec3 offset;
        Vec3 velocity;
        for (const auto axis : AXES) {
            const float middle = start.*axis + way.*axis * (first + last) / 2;
            if (std::abs(middle) <= half.*axis) continue;
            offset.*axis = start.*axis + way.*axis * first - std::copysign(half.*axis, middle);
            velocity.*axis = way.*axis;
        }
        const float touching = std::max(radius, GRAZE);
        if (offset.SqrLength() <= touching * touching) return first;

        const float sqrSpeed = velocity.SqrLength();
        if (sqrSpeed == 0) continue;
        const float nearest = -Dot(offset, velocity) / sqrSpeed;
        const float slack = radius * radius - (offset + velocity * nearest).SqrLength();
        if (nearest < 0 || slack < 0) continue;
        const float entry = first + nearest - std::sqrt(slack / sqrSpeed);
        if (entry <= last) return std::max(entry, first);
    }
    return {};
}
