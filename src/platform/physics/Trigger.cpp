/*
 * Keeps where a trigger's way begins and what it touches, and passes the contacts that
 * `Physics::Step` has sorted to the listener.
 */
#include "platform/physics/Trigger.h"

#include "platform/physics/Physics.h"
#include "platform/template/Binder.h"

REGISTER_COMPONENT(Trigger);

void Trigger::Bind(Binder& bind) {
    BIND_VALUE(_radius);
}

void Trigger::Restart() {
    _from = Owner().Position();
    _touching.clear();
    ++_restarts;
}

void Trigger::OnShow() {
    Restart();
    Physics::_triggers.Add(*this);
}

void Trigger::OnHide() {
    Restart();
    Physics::_triggers.Remove(*this);
}

float Trigger::WorldRadius() const {
    return _radius * (Owner().Parent() ? Owner().World().right.Length() : Owner().LocalScale().x);
}

void Trigger::Report(const std::vector<Contact>& contacts, Vec3 end) {
    const uint32_t restarts = _restarts;
    for (const Contact& contact : contacts) {
        Collider* other = contact.collider.Get();
        if (!other || !other->IsShown()) continue;

        // Noted before the call, so that a restart from within the listener clears this one too.
        _touching.push_back(contact.collider);
        _listener(*other, Lerp(_from, end, contact.time));
        // `Restart` has already set `_from` and `_touching` for the new way, which the lines below
        // would spoil.
        if (_restarts != restarts) return;
        // Moved without a restart: the later contacts are dropped, and the next way starts from
        // the new place.
        if (Owner().Position() != end) break;
    }

    _from = Owner().Position();
    if (_touching.empty()) return;
    const float radius = WorldRadius();
    // What was passed through is forgotten at once and can be reported again.
    std::erase_if(_touching, [&](const Handle<Collider>& touched) {
        const Collider* other = touched.Get();
        return !other || !other->IsShown() || !other->Shape().Grown(radius).Contains(_from);
    });
}
