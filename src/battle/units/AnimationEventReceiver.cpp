/*
 * Routes a clip's event by its name to the matching callback; other names are ignored, and hiding
 * the body clears all four callbacks.
 */
#include "battle/units/AnimationEventReceiver.h"

void AnimationEventReceiver::OnAnimationEvent(std::string_view name) {
    if (name == "Attack") {
        Attack();
    } else if (name == "AttackEnd") {
        AttackEnd();
    } else if (name == "LandingStart") {
        LandingStart();
    } else if (name == "LandingEnd") {
        LandingEnd();
    }
}

void AnimationEventReceiver::OnHide() {
    _attackCallback = _attackEndCallback = _landingStartCallback = _landingEndCallback = nullptr;
}
