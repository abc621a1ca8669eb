#include "desktop/system/InParallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include <malloc.h>

namespace desktop {
namespace {

// Beyond this, threads would mostly wait for each other and for the memory.
constexpr size_t MOST_THREADS = 8;

// Each helper gets a heap of its own, which would keep megabytes of the pictures that it made, for good. So
// blocks as big as this are mapped alone and handed back when freed, whoever asks for them.
constexpr int BIG_BLOCK = 256 * 1024;

}  // namespace

void InParallel(size_t count, const std::function<void(size_t)>& make,
                const std::function<void(size_t)>& use) {
    std::atomic<size_t> next = 0;
    const auto takeTurns = [&] {
        for (size_t i = next++; i < count; i = next++) make(i);
    };
    static const bool bigBlocksMapped = mallopt(M_MMAP_THRESHOLD, BIG_BLOCK) == 1;
    (void)bigBlocksMapped;
    const size_t threads = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, MOST_THREADS);
    std::vector<std::jthread> helpers(count == 0 ? 0 : std::min(count, threads) - 1);
    for (std::jthread& helper : helpers) helper = std::jthread(takeTurns);
    takeTurns();
    helpers.clear();
    for (size_t i = 0; i < count; ++i) use(i);
}

}  // namespace desktop
