#pragma once

#include "platform/math/RoundedBox.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layer.h"

// The solid shape of an object, which rays, overlaps and triggers find on the layer that the object had when
// it was shown. It follows the object's position and scale, but stays upright however the object turns.
//
//     <Collider radius="0.5"/>                             a sphere
//     <Collider radius="0.5" height="2" center="0 1 0"/>   a standing capsule
//     <Collider size="2.4 1.5 0.8"/>                       a box
class Collider : public Component {
public:
    void SetSphere(float radius) { SetCapsule(radius, 0); }
    void SetCapsule(float radius, float height);
    void SetBox(Vec3 size);

    // In the world.
    RoundedBox Shape() const;

    void Bind(Binder& bind) override;

protected:
    void OnShow() override;
    void OnHide() override;

private:
    friend class Physics;

    Vec3 _center;
    Vec3 _size;
    float _radius = 0;
    float _height = 0;
    // Where Physics keeps it while it shows.
    Layer _layer = Layer::DEFAULT;
    uint64_t _order = 0;
    // Where the frame's contacts keep it as it stood, in the frame that `_indexedIn` counts.
    uint64_t _indexedIn = 0;
    uint32_t _slot = 0;
};
