/*
 * Forks each run of the game into a child process and turns the way it ended into a string that a
 * test can compare.
 */
#include "faults/GameRuns.h"

#include <cstring>
#include <filesystem>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/Log.h"

namespace {

constexpr double HOUR = 3600;
constexpr unsigned SECONDS_OF_A_HANG = 120;

int FailureCount() {
    return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
}

}  // namespace

std::string GameRuns::Run(const std::function<void(drive::Script&)>& play) {
    ++_runs;
    // Output still buffered at the fork would otherwise be printed by both processes.
    std::fflush(nullptr);
    const pid_t process = fork();
    if (process == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // A hung run is ended by SIGALRM, whose description Run then returns.
        alarm(SECONDS_OF_A_HANG);
        Log::SetThreshold(Log::Level::ERROR);
        // The child inherits failures recorded before the fork, so only an increase counts against
        // this run.
        const int earlierFailures = FailureCount();
        try {
            // There is no delete, so no destructor shuts the game down before _exit.
            auto& script = *new drive::Script({.home = _home.Path(), .seed = static_cast<uint64_t>(_runs)});
            script.game.GetClock().Advance(_runs * HOUR);
            play(script);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        // _exit does not flush, so the messages of failed checks could be lost without this.
        std::fflush(nullptr);
        _exit(FailureCount() > earlierFailures);
    }

    int status = 0;
    if (process < 0 || waitpid(process, &status, 0) < 0) throw std::runtime_error("cannot run the game");
    if (WIFSIGNALED(status)) return sigdescr_np(WTERMSIG(status));
    return WEXITSTATUS(status) == 0 ? FINISHED : "failed";
}

void GameRuns::EmptyTheFolder() const {
    for (const auto& entry : std::filesystem::directory_iterator(_home.Path()))
        std::filesystem::remove_all(entry);
}
