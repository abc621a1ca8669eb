#pragma once

#include <cstdint>

// A small random generator that gives the same numbers for the same seed on every machine.
class RandomStream {
public:
    constexpr RandomStream() = default;
    explicit constexpr RandomStream(uint64_t seed) : _state(seed) {}

    // Uniform in [min, max); `min` when the range is empty.
    int Int(int min, int max) {
        if (max <= min) return min;
        const auto span = static_cast<uint64_t>(int64_t{max} - min);
        return static_cast<int>(min + static_cast<int64_t>(((Next() >> 32) * span) >> 32));
    }

    // Uniform in [min, max], both ends possible.
    float Float(float min, float max) {
        constexpr float STEPS = (1 << 24) - 1;
        return min + (max - min) * (static_cast<float>(Next() >> 40) / STEPS);
    }

private:
    // SplitMix64.
    uint64_t Next() {
        uint64_t bits = _state += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return bits ^ (bits >> 31);
    }

    uint64_t _state = 0;
};

// The one generator of the game's rules. Whatever is only seen or heard keeps a `RandomStream` of its own, so
// that a seed gives the same game whether it is drawn or not.
class Random {
public:
    static void Seed(uint64_t seed) { _stream = RandomStream(seed); }
    static int Int(int min, int max) { return _stream.Int(min, max); }
    static float Float(float min, float max) { return _stream.Float(min, max); }

private:
    static inline RandomStream _stream;
};
