#pragma once

#include <functional>
#include <vector>

#include "platform/math/Vector.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Handle.h"

// A sphere that reports the colliders that it runs into, or that walk into it: `<Trigger radius="0.2"/>`.
//
// It is swept along all the way that it has moved since the last frame, so nothing is too fast to hit. A
// collider is reported once each time that it enters, in the order met. The listener may hide or move
// anything; if that is the trigger itself, the rest of this frame's way did not happen.
class Trigger : public Component {
public:
    // `at` is where the trigger's centre was at that moment.
    using Listener = std::function<void(Collider& other, Vec3 at)>;

    void SetListener(Listener listener) { _listener = std::move(listener); }
    void SetRadius(float radius) { _radius = radius; }
    // The layers that it reports.
    void SetMask(LayerMask mask) { _mask = mask; }
    // The way starts where the object is now, as it does when it is shown: for a jump that is no flight.
    void Restart();

    void Bind(Binder& bind) override;

protected:
    void OnShow() override;
    void OnHide() override;

private:
    friend class Physics;

    struct Contact {
        float time;
        uint64_t order;
        Handle<Collider> collider;
    };

    float WorldRadius() const;
    // Tells the listener of the contacts on the way to `end`, which it is not touching already.
    void Report(const std::vector<Contact>& contacts, Vec3 end);

    Listener _listener;
    float _radius = 0.5f;
    LayerMask _mask = ALL_LAYERS;
    Vec3 _from;
    // The colliders met and not yet left, in no order: a piercing shot or an area may touch a crowd, which
    // Physics marks among the frame's solids before it looks for new contacts.
    std::vector<Handle<Collider>> _touching;
    // Tells that the listener has begun a new way, as it does by returning the object to its pool.
    uint32_t _restarts = 0;
};
