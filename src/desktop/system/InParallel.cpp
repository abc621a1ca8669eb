/*
 * Hands the `make` calls to the shared workers, then runs the `use` calls in ascending order.
 */
#include "desktop/system/InParallel.h"

#include "platform/base/Workers.h"

namespace desktop {

void InParallel(size_t count, const std::function<void(size_t)>& make,
                const std::function<void(size_t)>& use) {
    Workers::Shared().Run(count, make);
    for (size_t i = 0; i < count; ++i) use(i);
}

}  // namespace desktop
