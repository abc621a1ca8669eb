#pragma once

#include "platform/render/Transform2D.h"

// Decoration that a template asks for with `motion="pulse"`. It moves only the picture: layout and touches
// see the widget at rest. The first five go on for ever; the others play once each time the widget shows.
enum class Motion { NONE, PULSE, SPIN, BOB, BLINK, WIGGLE, POP, RISE, DROP, APPEAR, PUNCH };

// A departure from a widget's place. It stretches and turns about a pivot, and then moves.
struct Pose {
    Vec2 move;
    Vec2 scale{1, 1};
    float degrees = 0;
    float opacity = 1;

    Transform2D About(Vec2 pivot) const;
};

// The pose `seconds` into the motion; before its start, that of its start.
Pose PoseOf(Motion motion, float seconds);
