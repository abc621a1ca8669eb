#pragma once

#include <functional>

#include <gtest/gtest.h>

#include "drive/Script.h"
#include "drive/TemporaryFolder.h"

// One player's real folder, and as many runs of the whole game on it as a test likes. Each run is a process
// of its own, which ends as a kill ends it: nothing is closed or flushed.
class GameRuns : public testing::Test {
protected:
    static constexpr const char* FINISHED = "finished";
    static constexpr const char* KILLED = "Killed";

    // Plays an hour after the run before. The result is FINISHED, "failed", or the name of a signal.
    std::string Run(const std::function<void(drive::Script&)>& play);

    void EmptyTheFolder() const;

    drive::TemporaryFolder _home;
    int _runs = 0;
};
