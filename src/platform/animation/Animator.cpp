/*
 * Steps each shown animator through its states once a frame, and separately poses the objects
 * below it for a picture. Stepping moves the playhead, raises events and takes transitions; `Pose`
 * turns the playhead, blended with the state being left, into offsets on the joints, and `Rest`
 * undoes them. Flags set by the game are the link between the two sides: they persist until
 * cleared, or until a transition takes them as its trigger.
 */
#include "platform/animation/Animator.h"

#include "platform/base/ActiveList.h"
#include "platform/base/Random.h"
#include "platform/scene/Time.h"
#include "platform/template/Binder.h"

REGISTER_COMPONENT(Animator);

namespace {

ActiveList<Animator> shownAnimators;
RandomStream staggers;

}  // namespace

void Animator::SetBool(std::string_view name, bool value) {
    // An unknown name gives an empty mask, which changes nothing in either case below.
    const uint32_t mask = _animation ? _animation->FlagMask(name) : 0;
    _flags = value ? _flags | mask : _flags & ~mask;
}

bool Animator::GetBool(std::string_view name) const {
    return _animation && (_flags & _animation->FlagMask(name)) != 0;
}

std::string_view Animator::StateName() const {
    return _now.state ? std::string_view(_now.state->name) : std::string_view();
}

bool Animator::Play(std::string_view state) {
    const AnimationState* found = _animation ? _animation->FindState(state) : nullptr;
    if (found) Enter(found, 0);
    return found != nullptr;
}

void Animator::Rebind() {
    _flags = 0;
    // Falls back to the first state when the start names none. The reader guarantees that there is
    // one.
    if (_animation && !Play(_start)) Enter(&_animation->states.front(), 0);
}

void Animator::StepAll() {
    shownAnimators.ForEach([](Animator& animator) { animator.Step(Time::Delta() * animator._speed); });
}

void Animator::Bind(Binder& bind) {
    bind.Parsed("animation",
                [this](std::string_view path) { return (_animation = Animation::Load(path)) != nullptr; });
    BIND_VALUE(_start);
    BIND_VALUE(_speed);
}

void Animator::OnShow() {
    shownAnimators.Add(*this);
    _stagger = staggers.Float(0, 1);
}

void Animator::OnHide() {
    shownAnimators.Remove(*this);
    Rebind();
}

// Goes from one event to the next and looks at the transitions after each. However long the frame, no event
// is skipped, and none is raised by a clip that its listener has just called off.
void Animator::Step(float seconds) {
    if (!_animation || seconds <= 0) return;
    _fadeLeft -= seconds;
    // Flags may have changed since the last step, so transitions are tried before time moves.
    TakeTransition(false);

    // A listener may hide the animator, which ends the step.
    while (IsShown()) {
        const AnimationState& state = *_now.state;
        const bool hasEvent = _nextEvent < state.events.size();
        const float stop = hasEvent ? state.events[_nextEvent].time : state.length;
        if (_now.time + seconds < stop) {
            _now.time += seconds;
            return;
        }
        // Time left over carries on past the stop: a loop of 1 second without events, at 0.9 and
        // stepped by 0.3, ends at 0.2.
        seconds -= stop - _now.time;
        _now.time = stop;

        if (hasEvent) {
            const uint32_t entries = _entries;
            Raise(state.events[_nextEvent++].name);
            // The listener has entered a state itself, so the rest of this step's time is dropped
            // and the new state begins at 0.
            if (entries != _entries) return;
            TakeTransition(false);
        } else if (!TakeTransition(true)) {
            // A finished clip stays at its end and tries its transitions again with every step.
            if (!state.loops) return;
            _now.time = 0;
            _nextEvent = 0;
        }
    }
}

bool Animator::TakeTransition(bool isAtEnd) {
    for (const AnimationTransition& transition : _now.state->transitions) {
        // Every `on` bit must be set and no `off` bit.
        if ((_flags & transition.on) != transition.on || (_flags & transition.off) != 0) continue;
        if (transition.waitsForEnd && !isAtEnd) continue;
        _flags &= ~transition.trigger;
        Enter(&_animation->states[transition.target], transition.fade);
        return true;
    }
    return false;
}

void Animator::Enter(const AnimationState* state, float fade) {
    // A state passed through within a frame was never seen, and is not the one to fade from.
    if (_now.time > 0 || _fadeLeft <= 0) _fading = _now;
    _fadeLength = _fadeLeft = fade;
    _now = {state, 0};
    _nextEvent = 0;
    ++_entries;
}

void Animator::Raise(std::string_view event) const {
    if (auto* listener = Owner().Get<AnimationListener>()) listener->OnAnimationEvent(event);
}

// What is below another animator is that one's to move.
void Animator::FindJoints(const Object& parent) {
    const std::vector<std::string>& nodes = _animation->nodes;
    for (Object* child : parent.Children()) {
        const auto found = std::ranges::find(nodes, child->Name());
        if (found != nodes.end()) _joints.push_back({static_cast<size_t>(found - nodes.begin()), child, {}});
        if (!child->Get<Animator>()) FindJoints(*child);
    }
}

void Animator::AddPose(Playhead playhead, float weight, std::vector<PoseOffset>& offsets) const {
    const AnimationState& state = *playhead.state;
    // Clips with events are not shifted, so that what is seen matches the moment an event is
    // raised.
    const bool mayStagger = state.loops && state.events.empty();
    // With a length of 2 and a stagger of 0.25, time 1.8 is shown as 2.3 - 2 = 0.3.
    const float time =
        mayStagger ? std::fmod(playhead.time + _stagger * state.length, state.length) : playhead.time;
    for (const AnimationTrack& track : state.tracks)
        offsets[track.node].*track.channel += track.Sample(time) * weight;
}

void Animator::Pose() {
    if (!_animation) return;
    // The search by name is repeated only after the tree has changed.
    if (_jointsVersion != Owner().TreeVersion()) {
        _joints.clear();
        FindJoints(Owner());
        _jointsVersion = Owner().TreeVersion();
    }

    _offsets.assign(_animation->nodes.size(), {});
    // With 0.025 left of a 0.1 fade, the old state weighs 0.25 and the new one 0.75. The old
    // playhead stands still meanwhile. A fade of zero never reaches the division.
    const float fading = _fadeLeft > 0 ? _fadeLeft / _fadeLength : 0;
    AddPose(_now, 1 - fading, _offsets);
    if (fading > 0) AddPose(_fading, fading, _offsets);

    for (Joint& joint : _joints) {
        // Noted afresh for each pose, as the game may have moved the object. `Rest` must come
        // before the next `Pose`, or the posed placement would be taken for the resting one.
        joint.rest = Placement::Of(*joint.object);
        joint.rest.With(_offsets[joint.node]).ApplyTo(*joint.object);
    }
}

void Animator::Rest() {
    for (const Joint& joint : _joints) joint.rest.ApplyTo(*joint.object);
}
