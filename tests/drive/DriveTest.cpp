/*
 * Starts the drive tool as a child process, talks to it over pipes and checks its lines,
 * complaints and exit status. DriveProcess owns the child and the test's ends of the three pipes.
 * Say sends script lines and Hear waits for an answer, which also tells a test how far the game
 * has come. Finish ends the script and collects the exit status; after that, Complaints can read
 * standard error to its end.
 */
#include <csignal>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "desktop/system/PosixFileSystem.h"
#include "drive/TemporaryFolder.h"
#include "support/EngineTest.h"

namespace {

// The drive tool as a process of its own, playing the lines that it is handed on a player's folder.
class DriveProcess {
public:
    // The caller's options land between the fixed ones and the final "-": {"--lang", "ja"} gives
    // --quiet --home <folder> --lang ja -.
    explicit DriveProcess(const std::filesystem::path& home, std::vector<std::string> options = {}) {
        int script[2], output[2], errors[2];
        // The pipe ends close at execv, while the copies that dup2 makes stay open. A second tool
        // therefore does not inherit the first one's script end, which would keep the first from
        // seeing its script finish.
        if (pipe2(script, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0 || pipe2(errors, O_CLOEXEC) != 0 ||
            (_process = fork()) < 0) {
            throw std::runtime_error("cannot start the drive tool");
        }
        if (_process == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);  // A test that crashes leaves no game behind.
            dup2(script[0], STDIN_FILENO);
            dup2(output[1], STDOUT_FILENO);
            dup2(errors[1], STDERR_FILENO);
            options.insert(options.begin(), {BuildFolder() + "/palisade-drive", "--quiet", "--home", home});
            options.emplace_back("-");
            std::vector<char*> arguments;
            // These pointers lead into the strings of options, so they are taken after the last
            // insertion, which could move the strings.
            for (std::string& option : options) arguments.push_back(option.data());
            arguments.push_back(nullptr);
            execv(arguments.front(), arguments.data());
            // Reached only if execv fails. _exit leaves out the exit handlers and buffered output
            // that the fork copied from the test.
            _exit(127);
        }
        // As long as the test held the child's writing ends open, reading output or errors would
        // not come to an end when the child does.
        close(script[0]);
        close(output[1]);
        close(errors[1]);
        _script = script[1];
        _output = output[0];
        _errors = errors[0];
    }
    DriveProcess(const DriveProcess&) = delete;
    DriveProcess& operator=(const DriveProcess&) = delete;
    ~DriveProcess() {
        // Finish and Kill set _process to 0 once they have waited. Calling kill with 0 would
        // signal the test's whole process group.
        if (_process > 0) Kill();
        EndScript();
        close(_output);
        close(_errors);
    }

    void Say(std::string_view lines) const {
        ASSERT_EQ(write(_script, lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
    }

    // One line that it printed.
    std::string Hear() const {
        // Reading byte by byte leaves whatever follows the newline in the pipe for the next call.
        // The end of the output also gives an empty string.
        std::string line;
        for (char c = 0; read(_output, &c, 1) == 1 && c != '\n';) line += c;
        return line;
    }

    // All that it wrote to standard error, once it has ended.
    std::string Complaints() const {
        std::string text;
        for (char c = 0; read(_errors, &c, 1) == 1;) text += c;
        return text;
    }

    void EndScript() {
        // The exchange makes a second call harmless, as when the destructor runs after Finish.
        if (_script >= 0) close(std::exchange(_script, -1));
    }

    // Its exit status, once the script is over.
    int Finish() {
        EndScript();
        int status = 0;
        waitpid(std::exchange(_process, 0), &status, 0);
        // Death by a signal comes back as a negative number, SIGKILL as -9, so it cannot be
        // mistaken for an exit status.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }

    void Kill() {
        kill(_process, SIGKILL);
        waitpid(std::exchange(_process, 0), nullptr, 0);
    }

private:
    pid_t _process = 0;
    int _script = -1;
    int _output = -1;
    int _errors = -1;
};

TEST(DriveTool, TheGameDiesWithItsDrive) {
    // The game, once orphaned, becomes a child of this test's.
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    const drive::TemporaryFolder home;
    DriveProcess drive(home.Path());
    drive.Say("boot\nprint scene\n");
    // The answer proves that the game is up before its drive is killed.
    ASSERT_EQ(drive.Hear(), R"("StartScene")");

    drive.Kill();
    // A game that lived on would now come to the end of its script and finish.
    drive.EndScript();
    int status = 0;
    // Kill has already waited for the drive itself, so the child that is left to wait for is the
    // orphaned game.
    ASSERT_GT(waitpid(-1, &status, 0), 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the game ended by itself, with status " << WEXITSTATUS(status);
}

TEST(DriveTool, TakesAFolderThatNoOtherGameHas) {
    const drive::TemporaryFolder home;
    DriveProcess first(home.Path());
    first.Say("boot\nprint scene\n");
    ASSERT_EQ(first.Hear(), R"("StartScene")");

    DriveProcess second(home.Path());
    second.Say("boot\n");
    // A folder that is taken gives status 1, a language that is not known gives 2.
    EXPECT_EQ(second.Finish(), 1);
    EXPECT_EQ(second.Complaints(),
              "palisade-drive: another game is already running on " + home.Path().string() + "\n");
    EXPECT_THROW(desktop::FolderLock{home.Path()}, std::runtime_error) << "the game itself took the folder";

    first.Say("restart\nboot\nprint scene\n");
    EXPECT_EQ(first.Hear(), R"("StartScene")");
    EXPECT_THROW(desktop::FolderLock{home.Path()}, std::runtime_error)
        << "the game after a restart holds the folder";
    EXPECT_EQ(first.Finish(), 0);
    // The lock is a temporary that ends with its statement, so trying it does not keep the folder.
    EXPECT_NO_THROW(desktop::FolderLock{home.Path()});
}

TEST(DriveTool, TakesALanguageByEitherCodeAndRefusesOneThatTheGameDoesNotSpeak) {
    const drive::TemporaryFolder home;
    // Plays a start in a process of its own and returns the first line of text. The destructor
    // kills the tool once the line has been read.
    const auto title = [&](const std::string& language) {
        DriveProcess drive(home.Path(), {"--lang", language});
        drive.Say("boot\nwait 1\nprint text\n");
        return drive.Hear();
    };
    for (const auto& [usual, table] : {std::pair{"ja", "jp"},
                                       {"ko-KR", "kr"},
                                       {"id", "in"},
                                       {"zh-Hant", "zh-hant"},
                                       {"pt-BR", "pt-br"},
                                       {"hi", "hi"}}) {
        const std::string text = title(table);
        // If both codes fell back to English, their texts would agree too, so the text must first
        // differ from the English one.
        EXPECT_NE(text, title("en")) << table;
        EXPECT_EQ(title(usual), text) << usual;
    }

    DriveProcess unknown(home.Path(), {"--lang", "pl"});
    EXPECT_EQ(unknown.Finish(), 2);
    EXPECT_EQ(unknown.Complaints(), "palisade-drive: the game speaks no language of the code pl\n");
}

}  // namespace
