#include "platform/scene/Sequence.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "platform/scene/Time.h"

namespace {

// A stopped sequence may be the one that is executing, so stopping only takes its owner away. `Step` frees
// it.
struct Running {
    SequenceId id;
    const Component* owner;
    Sequence sequence;
};

// In the order started, which is that of the ids, and which is the order in which those that are due go on.
// Never destroyed: a frame may hold things that are gone by exit.
std::vector<Running>& running = *new std::vector<Running>;
uint64_t lastId = 0;
// The ids of those that have stopped since the last step. Freed, they stay in the list as husks, until those
// are as many as the living.
std::vector<SequenceId>& stopped = *new std::vector<SequenceId>;
size_t husks = 0;

// The thousands that only sleep are looked at when they wake: those that wait for a later time are kept by
// that time, and the others are looked at in every step.
struct Sleeper {
    double wakeTime;
    SequenceId id;

    bool operator>(const Sleeper& other) const { return wakeTime > other.wakeTime; }
};
std::vector<Sleeper>& sleepers = *new std::vector<Sleeper>;
std::vector<SequenceId>& awake = *new std::vector<SequenceId>;

Running* Find(SequenceId id) {
    const auto found = std::ranges::lower_bound(running, id, {}, &Running::id);
    return found != running.end() && found->id == id ? &*found : nullptr;
}

// What each component has started, so that hiding one looks at its own. The ids of those that have ended are
// let go as the list doubles.
struct Started {
    std::vector<SequenceId> ids;
    size_t tidyAt = 0;

    void Add(SequenceId id) {
        ids.push_back(id);
        if (ids.size() < tidyAt) return;
        std::erase_if(ids, [](SequenceId each) { return !SequenceRunner::IsRunning(each); });
        tidyAt = 2 * ids.size() + 1;
    }
};
std::unordered_map<const Component*, Started>& startedBy = *new std::unordered_map<const Component*, Started>;

void TakeOwnerAway(Running& each) {
    if (std::exchange(each.owner, nullptr)) stopped.push_back(each.id);
}

// Where a sequence that is still running waits for its next look.
void Wait(SequenceId id, double wakeTime) {
    if (wakeTime > Time::Now()) {
        sleepers.push_back({wakeTime, id});
        std::ranges::push_heap(sleepers, std::greater{});
    } else {
        awake.push_back(id);
    }
}

void FreeStopped() {
    for (const SequenceId id : std::exchange(stopped, {})) {
        Running* each = Find(id);
        if (!each || each->owner) continue;
        const Sequence freed = std::move(each->sequence);
        ++husks;
    }
    if (husks * 2 <= running.size()) return;
    std::erase_if(running, [](const Running& each) { return !each.owner; });
    husks = 0;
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
    startedBy[&owner].Add(id);
    Resume(running.size() - 1);
    return id;
}

bool SequenceRunner::IsRunning(SequenceId id) {
    const Running* found = Find(id);
    return found && found->owner;
}

void SequenceRunner::Stop(SequenceId id) {
    if (Running* found = Find(id)) TakeOwnerAway(*found);
}

void SequenceRunner::StopAll(const Component& owner) {
    const auto found = startedBy.find(&owner);
    if (found == startedBy.end()) return;
    const std::vector<SequenceId> ids = std::move(found->second.ids);
    startedBy.erase(found);
    for (const SequenceId id : ids) {
        if (Running* each = Find(id); each && each->owner == &owner) TakeOwnerAway(*each);
    }
}

void SequenceRunner::Step() {
    static std::vector<SequenceId> due;
    due.clear();
    std::swap(due, awake);
    for (; !sleepers.empty() && sleepers.front().wakeTime <= Time::Now(); sleepers.pop_back()) {
        due.push_back(sleepers.front().id);
        std::ranges::pop_heap(sleepers, std::greater{});
    }
    std::ranges::sort(due);

    for (const SequenceId id : due) {
        const Running* each = Find(id);
        if (!each || !each->owner) continue;
        const auto index = static_cast<size_t>(each - running.data());
        const Sequence::promise_type& wait = each->sequence._coroutine.promise();
        const bool isDue = wait.wakeTime <= Time::Now() && wait.waitFrame != Time::Frame() &&
                           wait.wakeUnscaledTime <= Time::UnscaledNow();
        if (isDue) {
            Resume(index);
        } else {
            Wait(id, wait.wakeTime);
        }
    }
    FreeStopped();
}

// By index, because the sequence may start others and so move the list.
void SequenceRunner::Resume(size_t index) {
    const Sequence::Coroutine coroutine = running[index].sequence._coroutine;
    coroutine.resume();
    if (coroutine.done()) {
        TakeOwnerAway(running[index]);
    } else if (running[index].owner) {
        Wait(running[index].id, coroutine.promise().wakeTime);
    }
}
