#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/math/Vector.h"

// Sorts things by where they stand on the ground, so that a search meets its neighbours and not everybody.
// The grid wraps around, which gives it no edge: a search may also meet things from far away, and checks
// what it is given. It is cheap enough to fill anew every frame.
template <class Item>
class GroundGrid {
public:
    GroundGrid() { _heads.fill(NONE); }

    void Clear() {
        for (const uint16_t cell : _cells) _heads[cell] = NONE;
        _cells.clear();
        _entries.clear();
    }

    void Add(Vec3 position, const Item& item) {
        const size_t cell = CellAt(Line(position.x), Line(position.z));
        _entries.push_back({item, _heads[cell]});
        _cells.push_back(static_cast<uint16_t>(cell));
        _heads[cell] = static_cast<int>(_entries.size()) - 1;
    }

    // Visits, once each, at least every item within `margin` of the rectangle between two corners.
    template <class Visit>
    void ForEachNear(Vec3 a, Vec3 b, float margin, Visit&& visit) const {
        const int left = Line(std::min(a.x, b.x) - margin);
        const int front = Line(std::min(a.z, b.z) - margin);
        const int right = std::min(Line(std::max(a.x, b.x) + margin), left + SIDE - 1);
        const int back = std::min(Line(std::max(a.z, b.z) + margin), front + SIDE - 1);
        for (int row = front; row <= back; ++row) {
            const int* const heads = &_heads[CellAt(0, row)];
            for (int column = left; column <= right; ++column) {
                for (int at = heads[CellAt(column, 0)]; at != NONE;) {
                    const Entry& entry = _entries[static_cast<size_t>(at)];
                    visit(entry.item);
                    at = entry.next;
                }
            }
        }
    }

private:
    static constexpr int SIDE = 64;
    static_assert(SIDE * SIDE <= 1 << 16, "a cell is numbered in 16 bits");
    static constexpr float CELL_SIZE = 1.25f;
    static constexpr int NONE = -1;

    struct Entry {
        Item item;
        int next;
    };

    // Counted from far outside the world, where truncating is as good as rounding down.
    static int Line(float coordinate) {
        constexpr int FAR = 4096;
        return std::clamp(Saturate(coordinate / CELL_SIZE + FAR), 0, 2 * FAR);
    }
    // Lines are never negative.
    static size_t CellAt(int column, int row) {
        return static_cast<size_t>(row) % SIDE * SIDE + static_cast<size_t>(column) % SIDE;
    }

    std::array<int, size_t{SIDE} * SIDE> _heads;
    std::vector<Entry> _entries;
    // The cell of each entry, apart, so that clearing reads no more than these: a frame later the entries are
    // long gone from the cache.
    std::vector<uint16_t> _cells;
};
