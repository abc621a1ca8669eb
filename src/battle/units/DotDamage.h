#pragma once

#include <string>

#include "platform/scene/Handle.h"

class Unit;

// A burn, a chill or a shock on a unit: damage over time, a slow, or both.
struct DotDamage {
    Handle<Unit> _unit;     // the attacker; none for the defence line's skills
    float _power = 0;       // per second
    float _speed = 1;       // the factor on the victim's pace; 0 holds it still
    float _timer = 0;       // seconds left
    std::string _effect;    // under "Effect/": what the victim wears meanwhile
    std::string _hitSound;  // under "Sound/"
};
