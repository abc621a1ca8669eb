#pragma once

#include <cstddef>
#include <functional>

namespace desktop {

// Calls `make` once for each number below `count`, on this thread and a few others, then `use` for each in
// turn on this thread alone. The calls of `make` must not touch the same things.
void InParallel(size_t count, const std::function<void(size_t)>& make,
                const std::function<void(size_t)>& use);

}  // namespace desktop
