#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/Placement.h"
#include "platform/graphics/Visual.h"

// A component that hears the clip events of the animator on its own object.
class AnimationListener {
public:
    virtual void OnAnimationEvent(std::string_view name) = 0;

protected:
    ~AnimationListener() = default;
};

// Plays the states of an "Animation/…" resource on the named objects below it, and goes from state to state
// as its bools and triggers say.
//
// States and events advance every frame. The clips move things only in a camera's picture: to the game, a
// `ShootPoint` is always where the template and the game put it.
//
//     <Animator animation="Animation/Hero" start="idle">
class Animator : public Visual {
public:
    // A name that the animation does not use is ignored. A trigger stays set until a transition takes it.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name) { SetBool(name, true); }

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    std::string_view StateName() const;
    bool IsInState(std::string_view name) const { return StateName() == name; }
    // Jumps to the start of a state; false when there is none of that name.
    bool Play(std::string_view state);
    // Back to the start, with every bool and trigger off. Hiding the animator does the same.
    void Rebind();

    static void StepAll();

    void Bind(Binder& bind) override;

private:
    struct Playhead {
        const AnimationState* state = nullptr;
        float time = 0;
    };
    struct Joint {
        size_t node;
        Object* object;
        Placement rest;
    };

    void OnCreate() override { Rebind(); }
    void OnShow() override;
    void OnHide() override;
    void Pose() override;
    void Rest() override;

    void Step(float seconds);
    bool TakeTransition(bool isAtEnd);
    void Enter(const AnimationState* state, float fade);
    void Raise(std::string_view event) const;
    void FindJoints(const Object& parent);
    void AddPose(Playhead playhead, float weight, std::vector<PoseOffset>& offsets) const;

    // What each step reads comes first and together.
    const Animation* _animation = nullptr;
    Playhead _now;
    float _speed = 1;
    float _fadeLeft = 0;
    uint32_t _flags = 0;
    uint32_t _nextEvent = 0;

    // Counts the states entered, which tells `Step` that an event's listener has changed course.
    uint32_t _entries = 0;

    Playhead _fading;
    float _fadeLength = 0;
    std::string _start;
    // Puts this figure out of step with its neighbours in clips that raise no events.
    float _stagger = 0;
    std::vector<Joint> _joints;
    std::optional<uint32_t> _jointsVersion;
    // What `Pose` adds to each node, kept so that a pose allocates nothing. The animator's own, since
    // pictures may be built on more than one thread.
    std::vector<PoseOffset> _offsets;
};
