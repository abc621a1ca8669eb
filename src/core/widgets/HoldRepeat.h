#pragma once

#include <functional>

#include "platform/scene/Component.h"

// Repeats a purchase while its button is held: after 0.8 s, then ever sooner, down to ten times a second.
// Keep one as a member; `Begin` it from the button's `down` and `End` it from its `up`, or from a purchase
// that fails. It also ends when the component hides.
class HoldRepeat {
public:
    void Begin(Component& owner, std::function<void()> purchase);
    void End();
    bool IsHeld() const { return Component::IsRunning(_sequence); }

private:
    static Sequence Repeat(std::function<void()> purchase);

    SequenceId _sequence = SequenceId::NONE;
};
