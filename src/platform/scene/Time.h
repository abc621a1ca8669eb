#pragma once

#include <algorithm>
#include <cstdint>

// Frame time. The speed factor scales `Delta` and `Now`, and with them everything that moves or waits.
class Time {
public:
    // A stall (a dragged window, a slow disk) must not become one giant step of the battle.
    static constexpr float LONGEST_FRAME = 0.1f;

    static float Delta() { return _delta; }
    static float UnscaledDelta() { return _unscaledDelta; }
    static double Now() { return _now; }
    static double UnscaledNow() { return _unscaledNow; }
    static uint64_t Frame() { return _frame; }

    // Adds this frame to a timer. Once that has passed `period` it starts again from 0, and this is true.
    static bool Tick(float& timer, float period) {
        timer += _delta;
        if (timer <= period) return false;
        timer = 0;
        return true;
    }

    static float Speed() { return _speed; }
    static void SetSpeed(float speed) { _speed = speed; }

private:
    friend class Engine;

    static void Advance(float seconds) {
        _unscaledDelta = std::clamp(seconds, 0.0f, LONGEST_FRAME);
        _delta = _unscaledDelta * _speed;
        _unscaledNow += _unscaledDelta;
        _now += _delta;
        ++_frame;
    }

    static inline float _delta = 0, _unscaledDelta = 0, _speed = 1;
    static inline double _now = 0, _unscaledNow = 0;
    static inline uint64_t _frame = 0;
};
