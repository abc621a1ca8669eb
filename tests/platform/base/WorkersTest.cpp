#include <algorithm>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/Workers.h"

namespace {

// Runs loop after loop, so that a thread that wakes late for one meets the next, and tells whether every
// round of every loop ran exactly once.
bool RunsEachRoundOnce(Workers& workers) {
    constexpr size_t LOOPS = 500;
    for (size_t loop = 0; loop < LOOPS; ++loop) {
        const size_t count = loop % 40;
        std::vector<std::atomic<int>> runs(count);
        workers.Run(count, [&](size_t round) { ++runs[round]; });
        if (!std::ranges::all_of(runs, [](const std::atomic<int>& ran) { return ran == 1; })) return false;
    }
    return true;
}

// Tells whether two rounds run at once: each waits for the other to begin.
bool RunsTwoAtOnce(Workers& workers) {
    std::atomic<int> begun = 0;
    std::atomic<bool> met = true;
    workers.Run(2, [&](size_t) {
        ++begun;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (begun < 2 && met) {
            if (std::chrono::steady_clock::now() > deadline) met = false;
            std::this_thread::yield();
        }
    });
    return met;
}

TEST(WorkersTest, EachRoundRunsOnceWithOrWithoutThreads) {
    for (const int threads : {0, 1, 3, 7}) {
        Workers workers(threads);
        EXPECT_TRUE(RunsEachRoundOnce(workers)) << threads << " threads";
    }
}

TEST(WorkersTest, ThreadsThatAskTogetherTakeTurns) {
    Workers workers(3);
    std::atomic<bool> other = false;
    std::jthread asking([&] { other = RunsEachRoundOnce(workers); });
    EXPECT_TRUE(RunsEachRoundOnce(workers));
    asking.join();
    EXPECT_TRUE(other);
}

// A thrown round, whichever thread ran it, comes out of `Run` only once the round beside it is over, and the
// threads serve the next loop as before. With one worker, the two rounds that wait for each other run one on
// each thread.
TEST(WorkersTest, WhatARoundThrowsComesOutOnceTheOthersAreDone) {
    Workers workers(1);
    const auto asking = std::this_thread::get_id();
    for (const bool askerThrows : {true, false}) {
        std::atomic<int> begun = 0;
        std::atomic<bool> otherDone = false;
        const auto round = [&](size_t) {
            ++begun;
            while (begun < 2) std::this_thread::yield();
            if ((std::this_thread::get_id() == asking) == askerThrows) throw std::runtime_error("round");
            for (int i = 0; i < 10000; ++i) std::this_thread::yield();
            otherDone = true;
        };
        EXPECT_THROW(workers.Run(2, round), std::runtime_error) << askerThrows;
        EXPECT_TRUE(otherDone) << askerThrows;
    }
    EXPECT_TRUE(RunsEachRoundOnce(workers));
}

TEST(WorkersTest, TheSharedSetStartsOnceWhoeverAsksFirst) {
    std::vector<Workers*> seen(4);
    {
        std::vector<std::jthread> askers;
        for (Workers*& each : seen) askers.emplace_back([&each] { each = &Workers::Shared(); });
    }
    EXPECT_TRUE(std::ranges::all_of(seen, [&](const Workers* each) { return each == seen.front(); }));
}

TEST(WorkersTest, AForkedChildGetsThreadsOfItsOwn) {
    ASSERT_TRUE(RunsTwoAtOnce(Workers::Shared()));
    const pid_t child = fork();
    if (child == 0) _exit(RunsTwoAtOnce(Workers::Shared()) && RunsEachRoundOnce(Workers::Shared()) ? 0 : 1);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
