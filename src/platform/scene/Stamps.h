#pragma once

#include <cstdint>
#include <vector>

// What a handle checks before it lets anyone reach its object: one number for each object that has been
// pointed at, which moves on whenever that object is handed out again or destroyed. A handle keeps the number
// that it was made with. The numbers lie together in one small table, so the check seldom misses the cache,
// as a look into each object's own memory would. The place that a destroyed object leaves goes to a newcomer
// with its number moved on, so no old handle ever matches the newcomer.
class Stamps {
public:
    // Belongs to no object: its number never moves.
    static constexpr uint32_t NONE = 0;

    static uint32_t Take() {
        std::vector<uint32_t>& free = Free();
        if (free.empty()) {
            Table().push_back(0);
            return static_cast<uint32_t>(Table().size() - 1);
        }
        const uint32_t slot = free.back();
        free.pop_back();
        return slot;
    }
    static void Leave(uint32_t slot) {
        Move(slot);
        Free().push_back(slot);
    }
    static void Move(uint32_t slot) { ++Table()[slot]; }
    static uint32_t Of(uint32_t slot) { return Table()[slot]; }

private:
    // Never destroyed, like the world whose objects they stand for.
    static std::vector<uint32_t>& Table() {
        static auto& table = *new std::vector<uint32_t>(1, 0);
        return table;
    }
    static std::vector<uint32_t>& Free() {
        static auto& free = *new std::vector<uint32_t>;
        return free;
    }
};
