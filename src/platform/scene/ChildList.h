#pragma once

#include <cstddef>
#include <span>
#include <vector>

class Object;

// The children of one parent, or the roots of the world, in their order. Pools move thousands of objects in
// and out of one list, so an object that leaves it leaves a gap, and the gaps are closed all at once: when
// the list is next read, or when there are as many gaps as objects.
class ChildList {
public:
    std::span<Object* const> View() const {
        if (_gaps > 0) Close();
        return _objects;
    }
    // At the end.
    void Add(Object& object);
    // Does nothing for an object that is not in the list.
    void Remove(const Object& object);
    // Before the object that is at `index` now, or at the end.
    void Insert(Object& object, size_t index);

private:
    void Close() const;

    mutable std::vector<Object*> _objects;
    mutable size_t _gaps = 0;
};
