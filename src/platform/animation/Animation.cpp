/*
 * Turns an animation template into states, tracks, events and transitions, and samples the tracks
 * at a given time. Loading gathers the elements of the resource and its bases first and reads them
 * afterwards, so names can be resolved to indexes whatever order they are written in. Nodes and
 * flags become indexes into lists shared by all states of the animation. The result is cached by
 * path and handed out as a const pointer.
 */
#include "platform/animation/Animation.h"

#include "platform/template/Template.h"
#include "platform/template/Values.h"

namespace {

// Each flag is one bit of a `uint32_t` mask.
constexpr size_t MOST_FLAGS = 32;

// Ties an attribute's name to the part of the pose that it moves, so that one loop can read all
// three.
struct Channel {
    std::string_view name;
    Vec3 PoseOffset::*member;
};
constexpr Channel CHANNELS[] = {
    {"position", &PoseOffset::position}, {"rotation", &PoseOffset::rotation}, {"scale", &PoseOffset::growth}};

// Makes a misspelt attribute an error, where it would otherwise be ignored without a word.
void AllowOnly(const TemplateNode& element, std::string_view names) {
    const std::vector<std::string_view> allowed = SplitWords(names);
    for (const TemplateNode::Attribute& attribute : element.attributes) {
        if (std::ranges::count(allowed, attribute.name) == 0) {
            attribute.source.Fail("<" + element.tag + "> has no attribute " + attribute.name);
        }
    }
}

// The value passed in is the default and comes back unchanged when the attribute is absent. One
// that is present must parse.
template <class T>
T Read(const TemplateNode& element, std::string_view name, T value) {
    const TemplateNode::Attribute* attribute = element.Find(name);
    if (attribute && !ParseValue(attribute->value, value))
        attribute->source.Fail("cannot read " + attribute->name);
    return value;
}

// Gives a name's index, adding the name at its first use. Indexes stay valid because names are
// only ever appended.
size_t Intern(std::vector<std::string>& names, std::string_view name) {
    const auto index = static_cast<size_t>(std::ranges::find(names, name) - names.begin());
    if (index == names.size()) names.emplace_back(name);
    return index;
}

// "0.1: 0 20 0, 0.3: 0", or one value for the whole clip. Scales are kept as growth.
std::vector<AnimationTrack::Key> ReadKeys(const TemplateNode::Attribute& attribute) {
    std::vector<AnimationTrack::Key> keys;
    for (const std::string_view text : Split(attribute.value, ',')) {
        const std::vector<std::string_view> halves = Split(text, ':');
        // A key without a time stays at 0, so a single bare value holds for the whole clip.
        AnimationTrack::Key key{};
        const bool isRead = halves.size() <= 2 && ParseValue(Trim(halves.back()), key.value) &&
                            (halves.size() == 1 || ParseValue(Trim(halves.front()), key.time));
        if (!isRead) attribute.source.Fail("a key is written \"time: x y z\"");
        // Times must strictly increase, since `Sample` searches them in order and divides by the
        // gap between neighbours.
        if (!keys.empty() && key.time <= keys.back().time)
            attribute.source.Fail("keys must go forward in time");
        // A scale of 1.5 is kept as 0.5. Zero then means no change, which lets weighted offsets be
        // added up; `Placement::With` puts the one back.
        if (attribute.name == "scale") key.value -= Vec3::ONE;
        keys.push_back(key);
    }
    return keys;
}

// Serves for one animation, which `ReadAll` moves out at the end. It keeps pointers to template
// nodes, so those must outlive the reading.
class AnimationReader {
public:
    Animation ReadAll(const TemplateNode& root) {
        Gather(root);
        if (_states.empty()) root.source.Fail("an animation needs a state");
        // All states get their names before any is read, so that a transition may lead to a later
        // one. The list must not grow after this, as `ReadState` holds a reference into it.
        for (const TemplateNode* state : _states) _animation.states.emplace_back().name = state->Get("name");
        for (size_t index = 0; index < _states.size(); ++index) ReadState(index);
        return std::move(_animation);
    }

private:
    // A state replaces its base's of the same name.
    void Gather(const TemplateNode& root) {
        AllowOnly(root, "base");
        if (root.Find("base")) {
            const TemplateNode* base = TemplateNode::Read(root.Get("base"));
            if (!base) root.source.Fail("there is no such base");
            // The base goes first, so that what follows can replace its states.
            Gather(*base);
        }
        for (const TemplateNode& child : root.children) {
            if (child.tag == "Go") {
                _fromAnywhere.push_back(&child);
                continue;
            }
            if (child.tag != "State") child.source.Fail("expected <State> or <Go>");
            // A replacement takes over the old state's position and nothing of its content. A base
            // with idle and run, extended by run and jump, gives idle, run, jump.
            const auto same =
                std::ranges::find(_states, child.Get("name"), [](auto* state) { return state->Get("name"); });
            (same == _states.end() ? _states.emplace_back() : *same) = &child;
        }
    }

    void ReadState(size_t index) {
        const TemplateNode& element = *_states[index];
        AnimationState& state = _animation.states[index];
        AllowOnly(element, "name length loop");
        state.length = Read(element, "length", state.length);
        state.loops = Read(element, "loop", false);
        // The length divides the swing's cycles below, and a looping clip of no length would keep
        // `Animator::Step` from ever finishing.
        if (state.length <= 0) element.source.Fail("a state needs a length");

        // These come before the state's own transitions and so win when both could be taken. One
        // that leads to this very state is dropped, or it could restart the state over and over.
        for (const TemplateNode* go : _fromAnywhere) {
            const AnimationTransition transition = ReadTransition(*go);
            if (transition.target != index) state.transitions.push_back(transition);
        }
        for (const TemplateNode& child : element.children) {
            if (child.tag == "Move" || child.tag == "Swing") {
                ReadTracks(child, state);
            } else if (child.tag == "Event") {
                ReadEvent(child, state);
            } else if (child.tag == "Go") {
                state.transitions.push_back(ReadTransition(child));
            } else {
                child.source.Fail("expected <Move>, <Swing>, <Event> or <Go>");
            }
        }
    }

    // Makes a track for each pairing of a given channel and a named node: two nodes with a
    // position and a rotation make four tracks.
    void ReadTracks(const TemplateNode& element, AnimationState& state) {
        const bool swings = element.tag == "Swing";
        AllowOnly(element, swings ? "node position rotation scale cycles phase"
                                  : "node position rotation scale linear");
        for (const Channel& channel : CHANNELS) {
            const TemplateNode::Attribute* attribute = element.Find(channel.name);
            if (!attribute) continue;
            AnimationTrack track;
            track.channel = channel.member;
            if (swings) {
                // A swing is an amplitude around rest, so a scale needs no one taken off here.
                track.swing = Read(element, channel.name, Vec3::ZERO);
                // Cycles are written per clip and kept per second: 2 cycles in a clip of 0.5
                // seconds become a frequency of 4.
                track.frequency = Read(element, "cycles", 1.0f) / state.length;
                track.phase = Read(element, "phase", 0.0f);
            } else {
                track.keys = ReadKeys(*attribute);
                track.linear = Read(element, "linear", false);
            }
            for (const std::string_view node : SplitWords(element.Get("node"))) {
                track.node = Intern(_animation.nodes, node);
                state.tracks.push_back(track);
            }
        }
    }

    static void ReadEvent(const TemplateNode& element, AnimationState& state) {
        AllowOnly(element, "name at");
        // Without a time, the event comes at the end of the clip. Equal times are allowed and keep
        // the order in which they are written.
        const float time = Read(element, "at", state.length);
        const float earliest = state.events.empty() ? 0 : state.events.back().time;
        if (time < earliest || time > state.length)
            element.source.Fail("events must go forward, within the clip");
        state.events.push_back({time, std::string(element.Get("name"))});
    }

    AnimationTransition ReadTransition(const TemplateNode& element) {
        AllowOnly(element, "to if unless on atEnd fade");
        const AnimationState* target = _animation.FindState(element.Get("to"));
        if (!target) element.source.Fail("there is no such state");
        AnimationTransition transition;
        // An index still holds after the finished animation is moved, which a pointer into the
        // reader would not promise.
        transition.target = static_cast<size_t>(target - _animation.states.data());
        transition.trigger = ReadFlags(element, "on");
        // A trigger is also a condition, so the transition cannot be taken until it is set.
        transition.on = ReadFlags(element, "if") | transition.trigger;
        transition.off = ReadFlags(element, "unless");
        // A transition without conditions waits for the end unless told otherwise; else it would
        // leave the state at once.
        transition.waitsForEnd = Read(element, "atEnd", (transition.on | transition.off) == 0);
        transition.fade = Read(element, "fade", transition.fade);
        return transition;
    }

    uint32_t ReadFlags(const TemplateNode& element, std::string_view attribute) {
        uint32_t mask = 0;
        for (const std::string_view name : SplitWords(element.Get(attribute))) {
            const size_t index = Intern(_animation.flags, name);
            // Checked before the shift, which is undefined for 32 or more.
            if (index >= MOST_FLAGS) element.source.Fail("too many bools and triggers");
            mask |= 1u << index;
        }
        return mask;
    }

    std::vector<const TemplateNode*> _states;
    std::vector<const TemplateNode*> _fromAnywhere;
    Animation _animation;
};

}  // namespace

Vec3 AnimationTrack::Sample(float time) const {
    // A track without keys is a swing. Its phase counts in whole turns, so 0.25 starts it at the
    // peak.
    if (keys.empty()) return swing * std::sin(2 * PI * (time * frequency + phase));
    // Finds the first key later than `time`. Before the first key and after the last, the nearest
    // key's value holds.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end()) return last.value;
    // With keys of 0 at 0.1 and 20 at 0.3, time 0.15 gives t = 0.25. Linear that is 5; eased, t
    // becomes 0.15625 and the value 3.125.
    const float t = (time - last.time) / (next->time - last.time);
    return Lerp(last.value, next->value, linear ? t : t * t * (3 - 2 * t));
}

const Animation* Animation::Load(std::string_view path) {
    static StringMap<Animation> loaded;
    if (const auto found = loaded.find(path); found != loaded.end()) return &found->second;
    const TemplateNode* root = TemplateNode::Read(path);
    // A missing resource is not remembered, so the next call looks for it again.
    return root ? &loaded.emplace(path, AnimationReader().ReadAll(*root)).first->second : nullptr;
}

const AnimationState* Animation::FindState(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &AnimationState::name);
    return found == states.end() ? nullptr : &*found;
}

uint32_t Animation::FlagMask(std::string_view name) const {
    const auto found = std::ranges::find(flags, name);
    return found == flags.end() ? 0 : 1u << (found - flags.begin());
}
