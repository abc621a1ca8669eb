#pragma once

#include <cstdint>

#include "platform/base/ActiveList.h"

class Agent;
class Obstacle;

// Moves the agents. The field is open ground with a wall across it, so there is no mesh and no search: the
// way is a straight line, or one through the handiest gap.
class Navigation {
public:
    static void Step();
    // Grows whenever an agent may have moved: at each step, and at each warp. Where agents stood is still
    // where they stand while it stays the same.
    static uint64_t Moves() { return _moves; }

private:
    friend class Agent;
    friend class Obstacle;

    static inline ActiveList<Agent> _agents;
    static inline ActiveList<Obstacle> _obstacles;
    static inline uint64_t _moves = 0;
};
