#include "desktop/system/InParallel.h"

#include <malloc.h>

#include "platform/base/Workers.h"

namespace desktop {
namespace {

// Each helper has a heap of its own, which would keep megabytes of the pictures that it made, for good. So
// blocks as big as this are mapped alone and handed back when freed, whoever asks for them.
constexpr int BIG_BLOCK = 256 * 1024;

}  // namespace

void InParallel(size_t count, const std::function<void(size_t)>& make,
                const std::function<void(size_t)>& use) {
    static const bool bigBlocksMapped = mallopt(M_MMAP_THRESHOLD, BIG_BLOCK) == 1;
    (void)bigBlocksMapped;
    Workers::Shared().Run(count, make);
    for (size_t i = 0; i < count; ++i) use(i);
}

}  // namespace desktop
