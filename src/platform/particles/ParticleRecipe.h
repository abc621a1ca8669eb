#pragma once

#include <string_view>
#include <vector>

#include "platform/base/Random.h"
#include "platform/graphics/Stamp.h"
#include "platform/math/Color.h"
#include "platform/math/Vector.h"

class Binder;

// "2", or "1 3" for any number between.
struct FloatRange {
    float min = 0, max = 0;

    float Draw(RandomStream& random) const { return random.Float(min, max); }
    void ScaleTo(float greatest) { *this = {max != 0 ? min / max * greatest : greatest, greatest}; }
};

bool ParseValue(std::string_view text, FloatRange& range);

// The value at `share` (0 to 1) of a curve whose points are evenly spread.
template <class T>
T SampleCurve(const std::vector<T>& points, float share, T whenEmpty) {
    if (points.empty()) return whenEmpty;
    const float place = Clamp01(share) * static_cast<float>(points.size() - 1);
    const auto before = static_cast<size_t>(place);
    return Lerp(points[before], points[std::min(before + 1, points.size() - 1)],
                place - static_cast<float>(before));
}

// Where particles start and which way they fly. A cone points forward; a ring and a disc lie flat, and their
// particles fly outward and upward respectively.
enum class EmitterShape { SPHERE, DOME, CONE, RING, DISC };

// How a particle is turned: to the camera, flat on the ground, or stretched along its flight.
enum class ParticleFacing { CAMERA, GROUND, FLIGHT };

// The attributes of <Particles>; docs/models.md explains each.
struct ParticleRecipe {
    // `age` is the share of its life that a particle has behind it.
    float SizeAt(float age) const;
    Color ColorAt(float age) const;

    // The attributes that trails have too, and the rest.
    void BindLook(Binder& bind);
    void BindEmission(Binder& bind);

    int burst = 0;
    float rate = 0;
    float delay = 0;
    float duration = 0;

    EmitterShape shape = EmitterShape::SPHERE;
    float radius = 0;
    float spread = 15;
    FloatRange speed;
    FloatRange life{0.5f, 0.5f};
    float gravity = 0;
    float drag = 0;
    bool follow = false;

    Stamp look = Stamp::SOFT;
    ParticleFacing facing = ParticleFacing::CAMERA;
    float stretch = 3;
    FloatRange size{0.5f, 0.5f};
    FloatRange angle{0, 360};
    FloatRange spin;
    std::vector<float> sizes;
    Color color;
    std::vector<Color> colors;
    std::vector<Color> palette;
    std::vector<float> fade{1, 1, 0};
    float additive = 0;
};
