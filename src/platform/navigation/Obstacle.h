#pragma once

#include "platform/math/RoundedBox.h"
#include "platform/scene/Component.h"

// A piece of a wall that runs across the field, along x: `<Obstacle width="2.4" depth="0.8"/>`. While it
// stands agents stop at it. Once it has fallen it is a gap, for which the agents that its neighbours stop
// will make.
class Obstacle : public Component {
public:
    void SetSize(float width, float depth);
    void SetStanding(bool standing) { _standing = standing; }
    bool IsStanding() const { return _standing; }

    // On the ground, in the world.
    RoundedBox Footprint() const;

    void Bind(Binder& bind) override;

protected:
    void OnShow() override;
    void OnHide() override;

private:
    float _width = 1;
    float _depth = 1;
    bool _standing = true;
};
