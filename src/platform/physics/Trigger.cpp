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

bool Trigger::IsAmongTouched(const Collider& collider, uint32_t handOut) const {
    return std::ranges::binary_search(_touching, std::pair(&collider, handOut), {}, &Touch::Key);
}

void Trigger::Report(const std::vector<Contact>& contacts, Vec3 end) {
    const uint32_t restarts = _restarts;
    for (const Contact& contact : contacts) {
        Collider* other = contact.collider.Get();
        if (!other || !other->IsShown()) continue;

        const Touch touch{other, other->Owner().HandOut(), contact.collider};
        _touching.insert(std::ranges::upper_bound(_touching, touch.Key(), {}, &Touch::Key), touch);
        _listener(*other, Lerp(_from, end, contact.time));
        if (_restarts != restarts) return;
        if (Owner().Position() != end) break;
    }

    _from = Owner().Position();
    if (_touching.empty()) return;
    const float radius = WorldRadius();
    std::erase_if(_touching, [&](const Touch& touched) {
        const Collider* other = touched.handle.Get();
        return !other || !other->IsShown() || !other->Shape().Grown(radius).Contains(_from);
    });
}
