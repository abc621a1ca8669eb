#pragma once

#include <cstddef>
#include <functional>

namespace desktop {

// Calls `work` once for each number below `count`, on this thread and a few others, and returns when all
// calls are done. They must not touch the same things.
void InParallel(size_t count, const std::function<void(size_t)>& work);

}  // namespace desktop
