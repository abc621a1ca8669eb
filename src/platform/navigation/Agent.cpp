/*
 * Keeps an agent on the navigation list while it is shown, and carries out warps and gradual
 * turns.
 */
#include "platform/navigation/Agent.h"

#include "platform/navigation/Navigation.h"
#include "platform/scene/Time.h"
#include "platform/template/Binder.h"

namespace {

// The share of the remaining turn that is made in a second.
constexpr float TURN_RATE = 10;

}  // namespace

REGISTER_COMPONENT(Agent);

void Agent::Bind(Binder& bind) {
    BIND_VALUE(_radius);
    BIND_VALUE(_speed);
}

void Agent::Warp(Vec3 position) {
    Owner().SetPosition(position);
    // Otherwise the next step would walk it away again.
    _destination.reset();
    ++Navigation::_moves;
}

void Agent::TurnTowards(Vec3 direction) {
    if (direction == Vec3::ZERO) return;
    // A frame of 0.02 makes a fifth of the remaining turn, so turning slows as it nears its goal.
    Owner().SetRotation(Lerp(Owner().Rotation(), Quat::LookRotation(direction), Time::Delta() * TURN_RATE));
}

void Agent::OnShow() {
    _destination.reset();
    _stopped = false;
    Navigation::_agents.Add(*this);
}

void Agent::OnHide() {
    Navigation::_agents.Remove(*this);
}
