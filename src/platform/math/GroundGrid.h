#pragma once

#include <array>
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
        for (const Entry& entry : _entries) _heads[entry.cell] = NONE;
        _entries.clear();
    }

    void Add(Vec3 position, const Item& item) {
        const size_t cell = CellAt(Line(position.x), Line(position.z));
        _entries.push_back({item, cell, _heads[cell]});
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
            for (int column = left; column <= right; ++column) {
                for (int at = _heads[CellAt(column, row)]; at != NONE;) {
                    const Entry& entry = _entries[static_cast<size_t>(at)];
                    visit(entry.item);
                    at = entry.next;
                }
            }
        }
    }

private:
    static constexpr int SIDE = 64;
    static constexpr float CELL_SIZE = 1.25f;
    static constexpr int NONE = -1;

    struct Entry {
        Item item;
        size_t cell;
        int next;
    };

    // Counted from far outside the world, where truncating is as good as rounding down.
    static int Line(float coordinate) {
        constexpr int FAR = 4096;
        return std::clamp(Saturate(coordinate / CELL_SIZE + FAR), 0, 2 * FAR);
    }
    static size_t CellAt(int column, int row) {
        return static_cast<size_t>(row % SIDE * SIDE + column % SIDE);
    }

    std::array<int, size_t{SIDE} * SIDE> _heads;
    std::vector<Entry> _entries;
};
