/*
 * Runs InParallel for 0, 1, 2 and 100 items and records which thread ran each callback. The first
 * callback must run once per index, shared among threads where the machine has several. The second
 * must run on the calling thread, in index order.
 */
#include <atomic>
#include <numeric>
#include <set>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "desktop/system/InParallel.h"

namespace desktop {
namespace {

TEST(InParallelTest, MakesEachOnceOnSeveralThreadsAndUsesThemInTurnOnTheCallers) {
    const std::thread::id caller = std::this_thread::get_id();
    for (const size_t count : {0, 1, 2, 100}) {
        std::vector<std::atomic<int>> made(count);
        std::atomic<size_t> madeCount = 0;
        // An index writes just its own element, so the threads need no lock here.
        std::vector<std::thread::id> makers(count);
        std::vector<size_t> used;
        InParallel(
            count,
            [&](size_t i) {
                makers[i] = std::this_thread::get_id();
                ++made[i];
                ++madeCount;
                // The first waits for all the others, which must then be made by somebody else.
                while (i == 0 && count > 1 && madeCount < count) std::this_thread::yield();
            },
            [&](size_t i) {
                EXPECT_EQ(std::this_thread::get_id(), caller);
                used.push_back(i);
            });

        for (size_t i = 0; i < count; ++i) EXPECT_EQ(made[i], 1) << count << " " << i;
        std::vector<size_t> inTurn(count);
        std::iota(inTurn.begin(), inTurn.end(), 0);
        EXPECT_EQ(used, inTurn) << count;
        if (count > 1) {
            const bool helped = std::set(makers.begin(), makers.end()).size() > 1;
            // With one hardware thread, or when the number is unknown and reported as 0, the test
            // expects a single maker.
            EXPECT_EQ(helped, std::thread::hardware_concurrency() > 1) << count;
        }
    }
}

}  // namespace
}  // namespace desktop
