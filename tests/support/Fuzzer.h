#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/base/Random.h"

// How often a randomised test goes round: `usual` times the environment's PALISADE_EFFORT, if it has one.
int Rounds(int usual);

// Makes broken input out of sound input, the same for the same seed.
class Fuzzer {
public:
    explicit Fuzzer(uint64_t seed) : _random(seed) {}

    // With a few bits flipped, or stretches cut, repeated, zeroed or replaced by what parsers stumble over.
    std::string DamageBytes(std::string bytes);
    // Still JSON, but about one value in `oneIn` is gone, repeated, extreme or of another type.
    std::string DamageValues(std::string_view json, int oneIn);
    // One or the other.
    std::string DamageJson(const std::string& json);

    bool OneIn(int count) { return _random.Int(0, count) == 0; }
    size_t Below(size_t end) { return static_cast<size_t>(_random.Int(0, static_cast<int>(end))); }
    const auto& AnyOf(const auto& items) { return *std::next(std::begin(items), Below(std::size(items))); }

private:
    void DamageMembers(nlohmann::json& parent, int oneIn);

    RandomStream _random;
};
