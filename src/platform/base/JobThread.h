#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

// A thread of its own for one job at a time, which runs while the thread that hands it over goes on.
class JobThread {
public:
    JobThread();
    // Waits for the job in hand: a stopped thread finishes it first.
    ~JobThread() = default;
    JobThread(const JobThread&) = delete;
    JobThread& operator=(const JobThread&) = delete;

    // Hands over `job`. The one before must have been waited for.
    void Start(std::function<void()> job);
    // Returns once the job is done, and throws what it threw.
    void Wait();

private:
    void Serve(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::function<void()> _job;
    bool _busy = false;
    std::exception_ptr _failure;
    // Last, so that it stops before the rest is taken down.
    std::jthread _thread;
};
