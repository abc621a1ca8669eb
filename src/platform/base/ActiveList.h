#pragma once

#include <algorithm>
#include <vector>

// The things that a system steps each frame, in the order in which they joined. Game code hides and shows
// objects in the middle of a walk, so the list allows both: a removed item is not visited any more, and an
// added one waits for the next walk.
template <class T>
class ActiveList {
public:
    void Add(T& item) { _items.push_back(&item); }

    void Remove(T& item) {
        // Most often an item leaves as it is visited.
        if (_walks > 0 && _visiting < _items.size() && _items[_visiting] == &item) {
            _items[_visiting] = nullptr;
        } else {
            const auto found = std::find(_items.rbegin(), _items.rend(), &item);
            if (found == _items.rend()) return;
            *found = nullptr;
        }
        _hasHoles = true;
    }

    template <class Visit>
    void ForEach(Visit&& visit) {
        if (_walks == 0 && _hasHoles) {
            std::erase(_items, nullptr);
            _hasHoles = false;
        }
        ++_walks;
        const size_t outer = _visiting;
        for (size_t i = 0, count = _items.size(); i < count; ++i) {
            if (!_items[i]) continue;
            _visiting = i;
            visit(*_items[i]);
        }
        _visiting = outer;
        --_walks;
    }

private:
    std::vector<T*> _items;
    int _walks = 0;
    size_t _visiting = 0;
    bool _hasHoles = false;
};
