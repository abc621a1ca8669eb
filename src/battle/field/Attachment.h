#pragma once

#include <string_view>

#include "platform/scene/Handle.h"

// A place for one pooled object that something else carries: a unit's body, a projectile's trail. It returns
// the object only while it is still the one that was taken, so never from under its next user.
class Attachment {
public:
    // Returns what it held, and takes `folder` + `name` under `parent`. Null for an empty or unknown name.
    Object* Load(std::string_view folder, std::string_view name, Object& parent);
    void Release();
    // Hands the object over to the caller.
    Object* Take() { return std::exchange(_object, {}).Get(); }

    Object* Get() const { return _object.Get(); }
    template <class T>
    T* Find() const {
        return Get() ? Get()->GetInChildren<T>() : nullptr;
    }

private:
    Handle<Object> _object;
};
