/*
 * Runs the purchase from a coroutine on the owner, one at a time: Begin ends the running sequence
 * before it starts another.
 */
#include "core/widgets/HoldRepeat.h"

#include <algorithm>

namespace {

// In tenths of a second.
constexpr int FIRST_INTERVAL = 8;
constexpr int SHORTEST_INTERVAL = 1;

}  // namespace

void HoldRepeat::Begin(Component& owner, std::function<void()> purchase) {
    End();
    _sequence = owner.Run(Repeat(std::move(purchase)));
}

void HoldRepeat::End() {
    Component::Stop(_sequence);
}

Sequence HoldRepeat::Repeat(std::function<void()> purchase) {
    // Waits 0.8 s, then 0.7 s and so on, so the eighth purchase comes after about 3.6 s.
    for (int tenths = FIRST_INTERVAL;; tenths = std::max(tenths - 1, SHORTEST_INTERVAL)) {
        co_yield Seconds{static_cast<float>(tenths) / 10};
        purchase();
    }
}
