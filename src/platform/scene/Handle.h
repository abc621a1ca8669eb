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
        _life = _object->Life();
        _handOut = _object->HandOut();
    }

    T* Get() const { return !_life.expired() && _object->HandOut() == _handOut ? _target : nullptr; }
    // Null also while the object is hidden, as it is back in its pool.
    T* GetShown() const { return Get() && _object->IsActive() ? _target : nullptr; }

    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& other) const {
        return _target == other._target && _handOut == other._handOut;
    }

private:
    T* _target = nullptr;
    const Object* _object = nullptr;
    std::weak_ptr<const void> _life;
    uint32_t _handOut = 0;
};
