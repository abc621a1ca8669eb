#include "platform/base/Workers.h"

#include <algorithm>
#include <utility>

#include <pthread.h>

namespace {

// Beside the thread that asks: enough for the eight cores of a common machine. More would mostly wait for
// one another.
constexpr int MOST_THREADS = 7;

// The set that a process starts once, whichever thread asks first. A forked child has none of its parent's
// threads, so it starts a set of its own. Each lives as long as its process: the parent's, copied into a
// child, cannot even be taken down there.
struct SharedWorkers {
    std::once_flag started;
    Workers* workers = nullptr;
};

SharedWorkers*& Current() {
    static SharedWorkers* current = [] {
        // Right after a fork the child has one thread, so nothing else can be starting its set.
        pthread_atfork(nullptr, nullptr, [] { Current() = new SharedWorkers; });
        return new SharedWorkers;
    }();
    return current;
}

}  // namespace

Workers& Workers::Shared() {
    SharedWorkers& set = *Current();
    std::call_once(set.started, [&] {
        set.workers = new Workers(
            std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, MOST_THREADS));
    });
    return *set.workers;
}

Workers::Workers(int threads) {
    for (int i = 0; i < threads; ++i)
        _threads.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
    // Until every thread waits for work, some may still be setting themselves up, with locks of the runtime
    // held that a process forked just then would never see released.
    std::unique_lock lock(_mutex);
    _done.wait(lock, [&] { return _started == threads; });
}

Workers::~Workers() = default;

void Workers::Run(size_t count, const std::function<void(size_t)>& round) {
    if (_threads.empty() || count <= 1) {
        for (size_t i = 0; i < count; ++i) round(i);
        return;
    }
    const std::scoped_lock asking(_asking);
    {
        // A thread that woke late for the last loop must leave it before this one is laid out.
        std::unique_lock lock(_mutex);
        _done.wait(lock, [&] { return _busy == 0; });
        _round = &round;
        _count = count;
        _next = 0;
        _finished = 0;
        _failed = false;
        ++_loop;
    }
    _wake.notify_all();
    const size_t taken = Work();
    std::unique_lock lock(_mutex);
    _finished += taken;
    _done.wait(lock, [&] { return _finished == _count; });
    if (_failure) std::rethrow_exception(std::exchange(_failure, nullptr));
}

void Workers::Serve(const std::stop_token& stop) {
    size_t seen = 0;
    std::unique_lock lock(_mutex);
    ++_started;
    _done.notify_one();
    while (_wake.wait(lock, stop, [&] { return _loop != seen; })) {
        seen = _loop;
        ++_busy;
        lock.unlock();
        const size_t taken = Work();
        lock.lock();
        _finished += taken;
        --_busy;
        _done.notify_one();
    }
}

size_t Workers::Work() {
    size_t taken = 0;
    for (size_t i = _next++; i < _count; i = _next++, ++taken) {
        if (_failed) continue;
        try {
            (*_round)(i);
        } catch (...) {
            const std::scoped_lock lock(_mutex);
            if (!_failure) _failure = std::current_exception();
            _failed = true;
        }
    }
    return taken;
}
