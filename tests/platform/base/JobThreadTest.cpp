/*
 * Checks that a JobThread runs its job on another thread, hands a thrown error to Wait, and
 * finishes its job before it is destroyed.
 */
#include <atomic>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "platform/base/JobThread.h"

namespace {

TEST(JobThreadTest, AJobRunsBesideTheThreadThatHandsItOverAndPassesOnWhatItThrows) {
    JobThread thread;
    std::atomic<bool> handedOver = false;
    std::thread::id ranOn;
    // The job spins until the flag set after Start is seen, so a Start that ran it on the spot
    // would never return.
    thread.Start([&] {
        while (!handedOver) std::this_thread::yield();
        ranOn = std::this_thread::get_id();
    });
    handedOver = true;
    thread.Wait();
    EXPECT_NE(ranOn, std::this_thread::get_id());

    thread.Start([] { throw std::runtime_error("broken"); });
    EXPECT_THROW(thread.Wait(), std::runtime_error);
    int runs = 0;
    thread.Start([&] { ++runs; });
    thread.Wait();
    EXPECT_EQ(runs, 1) << "a failure leaves the thread serving";
}

TEST(JobThreadTest, AThreadFinishesTheJobInHandBeforeItStops) {
    std::atomic<int> finished = 0;
    {
        JobThread thread;
        thread.Start([&] { ++finished; });
    }
    EXPECT_EQ(finished, 1);
}

}  // namespace
