#include "platform/scene/Sequence.h"

#include <algorithm>
#include <vector>

#include "platform/scene/Time.h"

namespace {

// A stopped sequence may be the one that is executing, so stopping only takes its owner away. `Step` frees
// it.
struct Running {
    SequenceId id;
    const Component* owner;
    Sequence sequence;
    // A copy of the sequence's own, so that the thousands that only sleep are passed without a look inside.
    double wakeTime = 0;
};

// In the order started, which is that of the ids. Never destroyed: a frame may hold things that are gone by
// exit.
std::vector<Running>& running = *new std::vector<Running>;
uint64_t lastId = 0;

Running* Find(SequenceId id) {
    const auto found = std::ranges::lower_bound(running, id, {}, &Running::id);
    return found != running.end() && found->id == id ? &*found : nullptr;
}

}  // namespace

std::suspend_always Sequence::promise_type::yield_value(NextFrame) {
    waitFrame = Time::Frame();
    return {};
}

std::suspend_always Sequence::promise_type::yield_value(Seconds seconds) {
    wakeTime = Time::Now() + seconds.value;
    return yield_value(NextFrame{});
}

std::suspend_always Sequence::promise_type::yield_value(RealSeconds seconds) {
    wakeUnscaledTime = Time::UnscaledNow() + seconds.value;
    return yield_value(NextFrame{});
}

SequenceId SequenceRunner::Run(Component& owner, Sequence sequence) {
    const SequenceId id{++lastId};
    running.push_back({id, &owner, std::move(sequence)});
    Resume(running.size() - 1);
    return id;
}

bool SequenceRunner::IsRunning(SequenceId id) {
    const Running* found = Find(id);
    return found && found->owner;
}

void SequenceRunner::Stop(SequenceId id) {
    if (Running* found = Find(id)) found->owner = nullptr;
}

void SequenceRunner::StopAll(const Component& owner) {
    for (Running& each : running) {
        if (each.owner == &owner) each.owner = nullptr;
    }
}

void SequenceRunner::Step() {
    for (size_t i = 0; i < running.size(); ++i) {
        if (running[i].wakeTime > Time::Now()) continue;
        const Sequence::promise_type& wait = running[i].sequence._coroutine.promise();
        const bool due = wait.waitFrame != Time::Frame() && wait.wakeUnscaledTime <= Time::UnscaledNow();
        if (running[i].owner && due) Resume(i);
    }
    std::erase_if(running, [](const Running& each) { return !each.owner; });
}

// By index, because the sequence may start others and so move the list.
void SequenceRunner::Resume(size_t index) {
    const Sequence::Coroutine coroutine = running[index].sequence._coroutine;
    coroutine.resume();
    running[index].wakeTime = coroutine.promise().wakeTime;
    if (coroutine.done()) running[index].owner = nullptr;
}
