#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vector.h"

// How far a clip takes an object from where it rests. The rotation is in degrees, so that a clip may turn
// something several times round.
struct PoseOffset {
    Vec3 position;
    Vec3 rotation;
    Vec3 growth;
};

// One of an object's three placements through a clip: eased from key to key, or swinging like a pendulum.
struct AnimationTrack {
    struct Key {
        float time;
        Vec3 value;
    };

    Vec3 Sample(float time) const;

    // An index into `Animation::nodes`.
    size_t node = 0;
    Vec3 PoseOffset::*channel = nullptr;

    std::vector<Key> keys;
    bool linear = false;

    Vec3 swing;
    float frequency = 0;
    float phase = 0;
};

struct AnimationTransition {
    size_t target = 0;
    // Masks over `Animation::flags`: those that must be on, those that must be off, the trigger that it
    // takes.
    uint32_t on = 0, off = 0, trigger = 0;
    bool waitsForEnd = false;
    float fade = 0.1f;
};

struct AnimationState {
    struct Event {
        float time;
        std::string name;
    };

    std::string name;
    float length = 1;
    bool loops = false;
    std::vector<AnimationTrack> tracks;
    // In order of time.
    std::vector<Event> events;
    // The first that may be taken is.
    std::vector<AnimationTransition> transitions;
};

// An "Animation/…" resource: states with their clips, and the ways between them. docs/models.md has the
// format.
struct Animation {
    // Null when there is no such resource. A mistake in it is a `TemplateError`. Read once and kept.
    static const Animation* Load(std::string_view path);

    const AnimationState* FindState(std::string_view name) const;
    // 0 for a name that no transition asks about.
    uint32_t FlagMask(std::string_view name) const;

    std::vector<AnimationState> states;
    // The names of the objects that the clips move, and of the bools and triggers.
    std::vector<std::string> nodes;
    std::vector<std::string> flags;
};
