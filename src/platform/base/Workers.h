#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// A few threads that share the rounds of a loop with the thread that asks. Which thread runs a round is left
// to chance, so a round writes only what is its own; `Run` returns once every round is done.
class Workers {
public:
    // The game's own, with a thread for each spare core, up to seven.
    static Workers& Shared();

    explicit Workers(int threads);
    ~Workers();
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    // Calls `round(i)` for each `i` below `count`. Threads that ask together take turns; a round may not ask.
    // Once a round throws, those not yet begun are left out, and what it threw is thrown here when the others
    // are done.
    void Run(size_t count, const std::function<void(size_t)>& round);

private:
    void Serve(const std::stop_token& stop);
    // Takes rounds until none is left to start, and tells how many it took.
    size_t Work();

    std::mutex _asking;
    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::condition_variable _done;
    // Counts the loops, so that a thread knows a new one from the one that it has finished.
    size_t _loop = 0;
    const std::function<void(size_t)>* _round = nullptr;
    size_t _count = 0;
    std::atomic<size_t> _next = 0;
    size_t _finished = 0;
    // What the first round to fail threw; from then on the rest are taken without being run.
    std::exception_ptr _failure;
    std::atomic<bool> _failed = false;
    // The threads that are inside a loop, and those that have begun to wait for one.
    int _busy = 0;
    int _started = 0;
    std::vector<std::jthread> _threads;
};
