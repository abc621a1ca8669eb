#include "platform/base/Workers.h"

#include <algorithm>

#include <unistd.h>

namespace {

// Beside the thread that asks: enough for the eight cores of a common machine. More would mostly wait for
// one another.
constexpr int MOST_THREADS = 7;

}  // namespace

// A forked child has none of its parent's threads, so it makes its own. The set lives as long as its process:
// the parent's, copied into a child, cannot even be taken down there.
Workers& Workers::Shared() {
    static Workers* workers = nullptr;
    static pid_t owner = 0;
    if (!workers || owner != getpid()) {
        workers = new Workers(
            std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, MOST_THREADS));
        owner = getpid();
    }
    return *workers;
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
        ++_loop;
    }
    _wake.notify_all();
    const size_t ran = Work();
    std::unique_lock lock(_mutex);
    _finished += ran;
    _done.wait(lock, [&] { return _finished == _count; });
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
        const size_t ran = Work();
        lock.lock();
        _finished += ran;
        --_busy;
        _done.notify_one();
    }
}

size_t Workers::Work() {
    size_t ran = 0;
    for (size_t i = _next++; i < _count; i = _next++, ++ran) (*_round)(i);
    return ran;
}
