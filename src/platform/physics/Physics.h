#pragma once

#include <optional>
#include <vector>

#include "platform/base/ActiveList.h"
#include "platform/math/Vector.h"
#include "platform/scene/Layer.h"

class Collider;
class Trigger;

struct RayHit {
    Collider* collider;
    Vec3 point;
    float distance;
};

// Answers what touches what, among the colliders that show. Nothing here pushes or falls: the game moves its
// own objects. Results come in an order that depends only on what the game has done, never on an address.
class Physics {
public:
    static constexpr float GRAVITY = -9.81f;

    // The first collider of those layers on the ray. `Camera` makes the ray of a screen point.
    static std::optional<RayHit> Raycast(const Ray& ray, LayerMask mask = ALL_LAYERS);
    // The colliders of those layers that touch the sphere, in the order in which they were shown.
    static std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask mask = ALL_LAYERS);

    // Reports the frame's trigger contacts.
    static void Step();

private:
    friend class Collider;
    friend class Trigger;

    static inline ActiveList<Collider> _colliders;
    static inline ActiveList<Trigger> _triggers;
};
