#pragma once

#include "platform/animation/Animation.h"
#include "platform/scene/Object.h"

// Where an object rests, noted so that it can be posed for a picture and put back.
struct Placement {
    static Placement Of(const Object& object) {
        return {object.LocalPosition(), object.LocalRotation(), object.LocalScale()};
    }

    // The offset's rotation is about the object's own axes.
    Placement With(const PoseOffset& offset) const {
        return {position + offset.position,
                offset.rotation == Vec3::ZERO ? rotation : rotation * Quat::Euler(offset.rotation),
                scale * (Vec3::ONE + offset.growth)};
    }

    void ApplyTo(Object& object) const {
        object.SetLocalPosition(position);
        object.SetLocalRotation(rotation);
        object.SetLocalScale(scale);
    }

    Vec3 position;
    Quat rotation;
    Vec3 scale;
};
