/*
 * Hands jobs one at a time to a thread that lives as long as the object. One mutex guards the job,
 * the busy flag and the failure, and one condition variable tells both sides of changes.
 */
#include "platform/base/JobThread.h"

#include <cassert>
#include <utility>

JobThread::JobThread() : _thread([this](const std::stop_token& stop) { Serve(stop); }) {}

void JobThread::Start(std::function<void()> job) {
    {
        const std::scoped_lock lock(_mutex);
        assert(!_busy);
        _job = std::move(job);
        _busy = true;
    }
    _changed.notify_all();
}

void JobThread::Wait() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [&] { return !_busy; });
    if (_failure) std::rethrow_exception(std::exchange(_failure, nullptr));
}

void JobThread::Serve(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    // After a stop request the wait still returns what its condition says, so a job already handed
    // over runs before the loop ends.
    while (_changed.wait(lock, stop, [&] { return _job != nullptr; })) {
        const std::function<void()> job = std::exchange(_job, nullptr);
        lock.unlock();
        std::exception_ptr failure;
        try {
            job();
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        _failure = failure;
        _busy = false;
        _changed.notify_all();
    }
}
