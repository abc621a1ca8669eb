#pragma once

#include <memory>

namespace desktop {

template <auto Free>
struct FreeWith {
    void operator()(auto* object) const { Free(object); }
};

// Owns an object of a C library, and hands it to `Free` in the end.
template <class Object, auto Free>
using Owned = std::unique_ptr<Object, FreeWith<Free>>;

}  // namespace desktop
