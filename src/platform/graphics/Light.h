#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Object.h"

class Camera;

// One sun, the light of the sky and of the ground, and the haze that far things fade into.
struct Lighting {
    Vec3 toSun{-0.42f, 0.66f, -0.62f};
    Color sun{0.47f, 0.42f, 0.30f};
    Color sky{0.68f, 0.72f, 0.81f};
    Color ground{0.64f, 0.57f, 0.64f};
    Color rim{0.30f, 0.30f, 0.28f};
    // Also the main camera's background. Its alpha is how much it covers at the end of its range.
    Color haze{0.125f, 0.145f, 0.3f, 0};
    Vec2 hazeRange{55, 110};

    // A plain light for showing off a model, from over the right shoulder of a viewer who is turned that way.
    static Lighting OverShoulder(Quat viewer) { return {.toSun = viewer * Vec3{0.4f, 0.5f, -0.77f}}; }
};

// Lights what the cameras of its layer see. Each map brings its own; the one shown last holds.
class Light : public Component {
public:
    // A camera without a light gets a plain one.
    static Lighting For(const Camera& camera);

    void Bind(Binder& bind) override;

private:
    void OnShow() override;
    void OnHide() override;

    Lighting _lighting;
};
