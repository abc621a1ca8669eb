#pragma once

#include <optional>

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

// Walks its object over flat ground to a destination: `<Agent radius="0.45"/>`. It faces its way, sidesteps
// other agents a little, stops at standing obstacles and goes through a gap in them. An agent that is
// stopped, or has no speed, does not move at all. Each time that it is shown it starts with nowhere to go.
class Agent : public Component {
public:
    // Puts the object there at once, with nowhere to go.
    void Warp(Vec3 position);
    void SetDestination(Vec3 destination) { _destination = destination.Flat(); }

    void SetSpeed(float speed) { _speed = speed; }
    float GetSpeed() const { return _speed; }
    // A stopped agent keeps its destination.
    void SetStopped(bool stopped) { _stopped = stopped; }
    bool IsStopped() const { return _stopped; }

    void Bind(Binder& bind) override;

protected:
    void OnShow() override;
    void OnHide() override;

private:
    friend class Navigation;

    bool IsWalking() const { return _destination && !_stopped && _speed > 0; }
    void TurnTowards(Vec3 direction);

    float _radius = 0.45f;
    float _speed = 1;
    bool _stopped = false;
    std::optional<Vec3> _destination;
};
