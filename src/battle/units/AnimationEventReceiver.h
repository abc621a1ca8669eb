#pragma once

#include <functional>

#include "platform/animation/Animator.h"

using AnimationEventDelegate = std::function<void()>;

// Sits beside a body's animator and passes the events of its clips on to the unit that wears the body.
class AnimationEventReceiver : public Component, public AnimationListener {
public:
    void Attack() const { Call(_attackCallback); }
    void AttackEnd() const { Call(_attackEndCallback); }
    void LandingStart() const { Call(_landingStartCallback); }
    void LandingEnd() const { Call(_landingEndCallback); }

    void OnAnimationEvent(std::string_view name) override;
    void ClearCallbacks();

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
