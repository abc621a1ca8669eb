#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <utility>

class Component;

// What a sequence waits for. `Seconds` follow the speed factor, `RealSeconds` do not.
struct NextFrame {};
struct Seconds {
    float value;
};
struct RealSeconds {
    float value;
};

enum class SequenceId : uint64_t { NONE };

// A timed sequence: a coroutine that a component starts with `Run`.
//
//     Sequence Hero::Burst(Vec3 aim) {
//         for (int shot = 0; shot < 3; ++shot) {
//             Fire(aim);
//             co_yield Seconds{0.05f};
//         }
//     }
//
// Take parameters by value and never make a capturing lambda the coroutine: both would be gone after the
// first wait. Only plain values can be waited for, since g++ 12 frees other temporaries twice.
class [[nodiscard]] Sequence {
public:
    struct promise_type {
        double wakeTime = 0;
        double wakeUnscaledTime = 0;
        uint64_t waitFrame = 0;

        Sequence get_return_object() { return Sequence(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(NextFrame);
        std::suspend_always yield_value(Seconds seconds);
        std::suspend_always yield_value(RealSeconds seconds);
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Sequence(Sequence&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        std::swap(_coroutine, other._coroutine);
        return *this;
    }
    ~Sequence() {
        if (_coroutine) _coroutine.destroy();
    }

private:
    friend class SequenceRunner;
    using Coroutine = std::coroutine_handle<promise_type>;

    explicit Sequence(Coroutine coroutine) : _coroutine(coroutine) {}

    Coroutine _coroutine;
};

// Keeps the running sequences and resumes those that are due. Game code goes through `Component`.
class SequenceRunner {
public:
    static SequenceId Run(Component& owner, Sequence sequence);
    static bool IsRunning(SequenceId id);
    static void Stop(SequenceId id);
    static void StopAll(const Component& owner);
    static void Step();

private:
    static void Resume(size_t index);
};
