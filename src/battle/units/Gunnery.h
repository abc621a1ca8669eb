#pragma once

#include <vector>

#include "platform/math/Quat.h"

class Object;

// The guns of a model: its "ShootPoint"s, where shots start, and the "soc_weapon" sockets that turn them.
// A model without a socket turns as a whole.
class Gunnery {
public:
    // Where a socket was pointing and where it should, as points one unit in front of it.
    struct Turn {
        Vec3 rest;
        Vec3 aim;
    };

    // Takes a null model too, and then has no guns.
    void Mount(Object* model);
    // Straightens the sockets and lets go of the model.
    void Unmount();

    const std::vector<Object*>& ShootPoints() const { return _shootPointList; }

    // Both turn every socket by a frame's worth, and tell of the last one.
    Turn TurnTo(Vec3 point);
    Turn TurnAlong(Vec3 direction);

    // The level direction in which something points.
    static Vec3 Heading(const Object& object);
    // The point `range` away in a level direction that is first turned by `degrees`.
    static Vec3 PointAhead(Vec3 from, Vec3 heading, float range, float degrees = 0);

private:
    struct Socket {
        Object* object;
        Quat straight;
    };

    static Turn TurnSocket(Object& socket, Vec3 direction);

    std::vector<Object*> _shootPointList;
    std::vector<Socket> _rotTransList;
};
