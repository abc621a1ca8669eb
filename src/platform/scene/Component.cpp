/*
 * Moves components in and out of three lists as they show and hide, and walks those lists every
 * frame. A shown component waits among the newcomers until its `Start` has run. Both frame calls
 * start the newcomers first, so one that is shown between them is started before its first
 * `LateUpdate`.
 */
#include "platform/scene/Component.h"

#include <cassert>

#include "platform/base/ActiveList.h"
#include "platform/scene/Building.h"
#include "platform/scene/Object.h"

namespace {

ActiveList<Component> newcomers;
ActiveList<Component> updated;
ActiveList<Component> lateUpdated;

Sequence Delayed(float seconds, std::function<void()> action) {
    co_yield Seconds{seconds};
    action();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    FollowOwner();
}

SequenceId Component::Run(Sequence sequence) {
    assert(!Building::IsAlongside());
    if (!_enabled || !_owner->IsActive()) return SequenceId::NONE;
    if (std::exchange(_inert, false)) {
        _shown = Shows();
        // Without this flag, hiding the object would pass its components by, and the sequence
        // would run on.
        _owner->_hasLively = true;
    }
    _hasSequences = true;
    return SequenceRunner::Run(*this, std::move(sequence));
}

SequenceId Component::RunAfter(float seconds, std::function<void()> action) {
    return Run(Delayed(seconds, std::move(action)));
}

void Component::StopSequences() {
    if (std::exchange(_hasSequences, false)) SequenceRunner::StopAll(*this);
}

void Component::Update() {
    // Reached only without an override. With the flag cleared, `FollowOwner` does not enlist the
    // component again when it next shows.
    _hasUpdate = false;
    updated.Remove(*this);
}

void Component::LateUpdate() {
    _hasLateUpdate = false;
    lateUpdated.Remove(*this);
}

// Hooks show and hide other objects, and even their own. Comparing the state with what this component last
// heard keeps `OnShow` and `OnHide` strictly alternating however those calls nest.
void Component::FollowOwner() {
    if (_inert) return;
    const bool shows = Shows();
    // Comes before the comparison: another component's hook may have run a sequence here after the
    // object showed but before this component heard of it. If the object hides again first,
    // `_shown` was false all along, yet the sequence must end.
    if (!shows) StopSequences();
    if (shows == _shown) return;

    _shown = shows;
    const auto follow = [&](ActiveList<Component>& list) { shows ? list.Add(*this) : list.Remove(*this); };
    if (!_started) follow(newcomers);
    if (_hasUpdate) follow(updated);
    if (_hasLateUpdate) follow(lateUpdated);
    shows ? OnShow() : OnHide();
}

void ComponentRunner::StartNewcomers() {
    // A `Start` may show further components, so passes repeat until one starts nothing.
    for (bool startedAny = true; std::exchange(startedAny, false);) {
        newcomers.ForEach([&](Component& component) {
            newcomers.Remove(component);
            component._started = startedAny = true;
            component.Start();
        });
    }
}

void ComponentRunner::Update() {
    StartNewcomers();
    updated.ForEach([](Component& component) { component.Update(); });
}

void ComponentRunner::LateUpdate() {
    StartNewcomers();
    lateUpdated.ForEach([](Component& component) { component.LateUpdate(); });
}

void ComponentRunner::Quit() {
    for (Component* component : Object::FindAllShown<Component>()) {
        if (component->IsShown()) component->OnQuit();
    }
}
