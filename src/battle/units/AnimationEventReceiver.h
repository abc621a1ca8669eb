#pragma once

#include <functional>

#include "platform/animation/Animator.h"

using AnimationEventDelegate = std::function<void()>;

// Sits beside a body's animator and passes the events of its clips on to whoever wears the body: a unit, or a
// preview. A pooled body that goes back drops them, so that its next life hears nobody from its last.
class AnimationEventReceiver : public Component, public AnimationListener {
public:
    void OnHide() override;

    void Attack() const { Call(_attackCallback); }
    void AttackEnd() const { Call(_attackEndCallback); }
    void LandingStart() const { Call(_landingStartCallback); }
    void LandingEnd() const { Call(_landingEndCallback); }

    void OnAnimationEvent(std::string_view name) override;

    AnimationEventDelegate _attackCallback;
    AnimationEventDelegate _attackEndCallback;
    AnimationEventDelegate _landingStartCallback;
    AnimationEventDelegate _landingEndCallback;

private:
    // By value, as the unit may give up its body, and with it the callback, in the middle of the call.
    static void Call(AnimationEventDelegate callback) {
        if (callback) callback();
    }
};
