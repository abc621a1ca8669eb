/*
 * Computes a widget's decoration from the time alone, with no state between frames. `PoseOf`
 * chooses the pose and `Pose::About` makes it a transform.
 */
#include "platform/ui/Motion.h"

namespace {

constexpr float ENTRANCE_SECONDS = 0.26f;

float Wave(float seconds, float period) {
    return std::sin(2 * PI * seconds / period);
}

// Runs a little past 1 and settles back.
float Overshoot(float t) {
    // Starts at 0, peaks at about 1.12 when `t` is near 0.56, and ends at exactly 1.
    constexpr float PULL = 1.9f;
    const float left = t - 1;
    return 1 + left * left * ((PULL + 1) * left + PULL);
}

Pose Scaled(float by, float opacity = 1) {
    return {.scale = {by, by}, .opacity = opacity};
}

}  // namespace

Transform2D Pose::About(Vec2 pivot) const {
    if (scale == Vec2{1, 1} && degrees == 0) return Transform2D::Translation(move);
    // Read from right to left: the pivot goes to the origin, the picture is stretched and turned
    // there, and then it goes back with the move added.
    return Transform2D::Translation(pivot + move) * Transform2D::Rotation(degrees) *
           Transform2D::Scaling(scale) * Transform2D::Translation(-pivot);
}

Pose PoseOf(Motion motion, float seconds) {
    // Time is negative while a delay runs. Held at 0, an entrance such as `POP` stays at opacity 0
    // until its turn comes.
    seconds = std::max(seconds, 0.0f);
    const float entered = Clamp01(seconds / ENTRANCE_SECONDS);
    // Fully opaque after 40% of the entrance.
    const float fadedIn = Clamp01(entered * 2.5f);
    switch (motion) {
        case Motion::NONE: break;
        case Motion::PULSE: return Scaled(1 + 0.06f * Wave(seconds, 1));
        case Motion::SPIN: return {.degrees = std::fmod(seconds, 1.0f) * 360};
        case Motion::BOB: return {.move = {0, 8 * Wave(seconds, 1)}};
        case Motion::BLINK: return {.opacity = 0.7f + 0.3f * Wave(seconds, 1.2f)};
        case Motion::WIGGLE: {
            // A short shake and a long rest, like a bell.
            const float shake = 1 - Clamp01(std::fmod(seconds, 2.0f) / 0.6f);
            return {.degrees = 12 * shake * Wave(seconds, 0.2f)};
        }
        case Motion::POP: return Scaled(0.7f + 0.3f * Overshoot(entered), fadedIn);
        case Motion::RISE: return {.move = {0, 48 * (1 - Overshoot(entered))}, .opacity = fadedIn};
        case Motion::DROP: return {.move = {0, -48 * (1 - Overshoot(entered))}, .opacity = fadedIn};
        case Motion::APPEAR: return {.opacity = entered};
        // The product is 0 at both ends and 0.25 halfway, so the scale swells from 1 to 1.2 and
        // returns.
        case Motion::PUNCH: return Scaled(1 + 0.8f * entered * (1 - entered));
    }
    return {};
}
