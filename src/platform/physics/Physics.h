#pragma once

#include <array>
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
    static constexpr int LAYERS = sizeof(LayerMask) * 8;

    // The first collider of those layers on the ray. `Camera` makes the ray of a screen point.
    static std::optional<RayHit> Raycast(const Ray& ray, LayerMask mask = ALL_LAYERS);
    // Every collider of those layers on the ray, the nearest first.
    static std::vector<RayHit> RaycastAll(const Ray& ray, LayerMask mask = ALL_LAYERS);
    // The colliders of those layers that touch the sphere, in the order in which they were shown.
    static std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask mask = ALL_LAYERS);

    // Reports the frame's trigger contacts.
    static void Step();

private:
    friend class Collider;
    friend class Trigger;

    // Each layer's colliders, in the order in which they were shown, so that a search looks at its own.
    template <class Visit>
    static void ForEachOn(LayerMask mask, Visit&& visit) {
        for (int layer = 0; layer < LAYERS; ++layer) {
            if ((mask & (LayerMask{1} << layer)) != 0) _colliders[static_cast<size_t>(layer)].ForEach(visit);
        }
    }

    static inline std::array<ActiveList<Collider>, LAYERS> _colliders;
    // Counts the colliders shown, which orders them across layers.
    static inline uint64_t _shown = 0;
    static inline ActiveList<Trigger> _triggers;
};
