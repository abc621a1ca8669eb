#pragma once

#include "platform/base/ActiveList.h"

class Agent;
class Obstacle;

// Moves the agents. The field is open ground with a wall across it, so there is no mesh and no search: the
// way is a straight line, or one through the handiest gap.
class Navigation {
public:
    static void Step();

private:
    friend class Agent;
    friend class Obstacle;

    static inline ActiveList<Agent> _agents;
    static inline ActiveList<Obstacle> _obstacles;
};
