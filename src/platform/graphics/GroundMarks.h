#pragma once

#include "platform/graphics/Visual.h"
#include "platform/math/Color.h"

// A soft blob on the ground below its object, which fades as the object rises. The ground is y = 0.
class Shadow : public Visual {
public:
    void Bind(Binder& bind) override;

private:
    void Draw(SceneBuilder& scene) override;

    // Across and along its object.
    Vec2 _size{1.3f, 1.3f};
    Color _color{0.08f, 0.1f, 0.25f, 0.34f};
};

// A ringed circle on the ground around its object, such as a weapon's range.
class Projector : public Visual {
public:
    // The circle's radius in the world, whatever the object's scale.
    float OrthographicSize() const { return _radius; }
    void SetOrthographicSize(float radius) { _radius = radius; }

    void Bind(Binder& bind) override;

private:
    void Draw(SceneBuilder& scene) override;

    float _radius = 5;
    Color _color;
};
