#pragma once

#include <type_traits>

#include "platform/scene/Object.h"

// A pointer to an object or a component that may be held for a while: across frames, or in a callback. It
// turns null when the object is destroyed, and also when its pool has handed it out again, since it is then
// somebody else's.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) {  // NOLINT(google-explicit-constructor): it stands in for a pointer.
        if (!target) return;
        _target = target;
        if constexpr (std::is_same_v<std::remove_const_t<T>, Object>) {
            _object = target;
        } else {
            _object = &target->Owner();
        }
        _slot = _object->Stamp();
        _stamp = _slot == Stamps::NONE ? GONE : Stamps::Of(_slot);
    }

    T* Get() const { return Stamps::Of(_slot) == _stamp ? _target : nullptr; }
    // Null also while the object is hidden, as it is back in its pool.
    T* GetShown() const { return Get() && _object->IsActive() ? _target : nullptr; }

    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& other) const { return _target == other._target && _stamp == other._stamp; }

private:
    // What a handle to the destroyed keeps: the number of the slot of no object is never this.
    static constexpr uint32_t GONE = ~uint32_t{0};

    T* _target = nullptr;
    const Object* _object = nullptr;
    uint32_t _slot = Stamps::NONE;
    uint32_t _stamp = 0;
};
