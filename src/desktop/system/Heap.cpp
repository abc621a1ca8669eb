/*
 * Limits the allocator to one arena and registers a poller that trims the heap at intervals.
 */
#include "desktop/system/Heap.h"

#include <utility>

#include <malloc.h>

#include "platform/Engine.h"
#include "platform/scene/Time.h"

namespace desktop {
namespace {

constexpr double SECONDS_BETWEEN_RETURNS = 60;

double lastReturn = 0;

void ReturnFreeMemory() {
    // With the last return at 500, a clock reading 3 trims at once instead of waiting until 560.
    const double now = Time::UnscaledNow();
    // A new clock starts afresh.
    if (now >= lastReturn && now - lastReturn < SECONDS_BETWEEN_RETURNS) return;
    lastReturn = now;
    malloc_trim(0);
}

}  // namespace

void TendHeap() {
    static bool tended = false;
    if (std::exchange(tended, true)) return;
    mallopt(M_ARENA_MAX, 1);
    Engine::AddPoller(ReturnFreeMemory);
}

}  // namespace desktop
