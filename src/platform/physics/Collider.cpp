/*
 * Turns a collider's measures into one rounded box, a core with a radius around it, and keeps the
 * collider on its layer's list in Physics from show to hide.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/Physics.h"
#include "platform/template/Binder.h"

REGISTER_COMPONENT(Collider);

void Collider::Bind(Binder& bind) {
    BIND_VALUE(_center);
    BIND_VALUE(_size);
    BIND_VALUE(_radius);
    BIND_VALUE(_height);
}

void Collider::SetCapsule(float radius, float height) {
    _size = {};
    _radius = radius;
    _height = height;
}

void Collider::SetBox(Vec3 size) {
    _size = size;
    _radius = _height = 0;
}

RoundedBox Collider::Shape() const {
    const Object& owner = Owner();
    const Vec3 scale = owner.Parent() ? owner.World().Scale() : owner.LocalScale();
    // Radius 0.5 and height 2 give a core reaching 0.5 up and down, 1 with the radius. Height 0
    // leaves a point: a sphere.
    const Vec3 half = _size / 2 + Vec3::UP * std::max(_height / 2 - _radius, 0.0f);
    return {owner.Position() + _center * scale, half * scale, _radius * scale.x};
}

void Collider::OnShow() {
    // Kept for `OnHide`, which must search this same list even if the object's layer has changed
    // since.
    _layer = Owner().GetLayer();
    _order = Physics::_shown++;
    Physics::_colliders.at(static_cast<size_t>(_layer)).Add(*this);
}

void Collider::OnHide() {
    Physics::_colliders.at(static_cast<size_t>(_layer)).Remove(*this);
}
