#pragma once

#include "platform/render/Transform2D.h"

// Decoration that a template asks for with `motion="pulse"`. It moves only the picture: layout and touches
// see the widget at rest. The first five go on for ever; the others play once each time the widget shows.
enum class Motion { NONE, PULSE, SPIN, BOB, BLINK, WIGGLE, POP, RISE, DROP, APPEAR, PUNCH };

struct MotionPose {
    Transform2D transform;
    float opacity = 1;
};

// The pose `seconds` into the motion; before its start, that of its start.
MotionPose PoseOf(Motion motion, float seconds, Vec2 pivot);
