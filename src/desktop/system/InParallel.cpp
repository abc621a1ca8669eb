#include "desktop/system/InParallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace desktop {
namespace {

// Beyond this, threads would mostly wait for each other and for the memory.
constexpr size_t MOST_THREADS = 8;

}  // namespace

void InParallel(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    const auto takeTurns = [&] {
        for (size_t i = next++; i < count; i = next++) work(i);
    };
    const size_t threads = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, MOST_THREADS);
    std::vector<std::jthread> helpers(std::min(count, threads) - std::min<size_t>(count, 1));
    for (std::jthread& helper : helpers) helper = std::jthread(takeTurns);
    takeTurns();
}

}  // namespace desktop
