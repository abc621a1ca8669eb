/*
 * Each object stores its own slot number, so it leaves its list without a search; whatever shifts
 * the slots must renumber the objects in them.
 */
#include "platform/scene/ChildList.h"

#include <algorithm>

#include "platform/scene/Object.h"

void ChildList::Add(Object& object) {
    object._siblingIndex = _objects.size();
    _objects.push_back(&object);
}

void ChildList::Remove(const Object& object) {
    const size_t index = object._siblingIndex;
    // An object that has left keeps its old number, which may by now belong to a gap or to another
    // object.
    if (index >= _objects.size() || _objects[index] != &object) return;
    _objects[index] = nullptr;
    // Of four slots, the third gap closes the list: 3 * 2 > 4.
    if (++_gaps * 2 > _objects.size()) Close();
}

void ChildList::Insert(Object& object, size_t index) {
    Close();
    index = std::min(index, _objects.size());
    _objects.insert(_objects.begin() + static_cast<ptrdiff_t>(index), &object);
    for (; index < _objects.size(); ++index) _objects[index]->_siblingIndex = index;
}

void ChildList::Close() const {
    std::erase(_objects, nullptr);
    for (size_t index = 0; index < _objects.size(); ++index) _objects[index]->_siblingIndex = index;
    _gaps = 0;
}
