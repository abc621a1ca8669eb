// Plays the game from a script, with no window. docs/testing.md describes the commands.

#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include "desktop/system/PosixFileSystem.h"
#include "drive/Game.h"
#include "drive/Script.h"
#include "drive/TemporaryFolder.h"
#include "platform/base/Log.h"

namespace {

// The exit status by which a run asks main to fork the next one. Play otherwise returns only 0 or
// 1, so it cannot be mistaken for a result.
constexpr int RESTART = 75;

// What one run of the game hands to the next. The game's managers are static, so each run is a process.
struct Carried {
    // Raised before each line is run, so an error or a crash is reported at the line being played.
    // It keeps counting across restarts.
    int line = 0;
    int runs = 0;
    Clock::TimePoint now;
    // A plain array, because a std::string would keep long text on the heap of the run that wrote
    // it, where the next process could not read it. The first run parses the initial "{}".
    char remembered[1 << 20] = "{}";
};

// Unbuffered, so that the next run goes on where this one stopped reading.
bool ReadLine(int input, std::string& line) {
    line.clear();
    // The runs inherit one descriptor and so share its file offset, which stands just after the
    // last byte read here. A failed read counts as the end of the script.
    for (char c = 0; read(input, &c, 1) == 1; line += c) {
        if (c == '\n') return true;
    }
    // A last line without a newline is still played. An empty line in the middle returns true
    // above, so it does not end the script.
    return !line.empty();
}

int Play(drive::Options options, const std::string& name, int input, Carried& carried) {
    std::string line;
    try {
        // Each run gets its own seed: with --seed 7 the first plays 7 and the run after one
        // restart plays 8. The options are a copy, so the sum starts from the given seed each
        // time.
        options.seed += carried.runs;
        drive::Script script(options);
        // The first run keeps the clock as the script set it up; a later one goes on from the time
        // of the restart.
        if (carried.runs++ > 0) script.game.GetClock().Set(carried.now);
        nlohmann::json::parse(carried.remembered).get_to(script.remembered);

        while (ReadLine(input, line)) {
            ++carried.line;
            if (Trim(line) != "restart") {
                script.Run(line);
                continue;
            }
            carried.now = script.game.GetClock().Now();
            const std::string remembered = nlohmann::json(script.remembered).dump();
            // copy returns how many characters it wrote, at most 1048575, so the terminator lands
            // inside the array.
            carried.remembered[remembered.copy(carried.remembered, sizeof carried.remembered - 1)] = '\0';
            return RESTART;
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << fmt::format("{}:{}: {}\n    {}\n", name, carried.line, error.what(), line);
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    drive::Options options;
    std::string name;
    std::pair size{options.width, options.height};
    bool quiet = false;

    CLI::App app("Plays Palisade from a script, with no window.");
    app.add_option("--home", options.home, "The player's folder; a temporary one otherwise");
    app.add_option("--seed", options.seed, "The seed of the game's random numbers");
    app.add_option("--lang", options.language, "The device's language: ja or jp, pt-BR or pt-br, and so on");
    app.add_option("--size", size, "The screen in pixels, WxH")->delimiter('x');
    app.add_option("--backend", options.backend, "The URL of a served backend");
    app.add_flag("--handheld", options.handheld, "Report the device as a phone");
    app.add_flag("--proofread", options.proofread, "At each shot, print what is wrong with the labels");
    app.add_flag("--quiet", quiet, "Log only warnings and errors");
    app.add_option("SCRIPT", name, "A file of commands, or - for standard input")->required();
    CLI11_PARSE(app, argc, argv);
    // The pair began with the default width and height, so this changes nothing when --size is
    // absent.
    std::tie(options.width, options.height) = size;
    if (quiet) Log::SetThreshold(Log::Level::WARNING);
    const std::optional<std::string> language = drive::TableCode(options.language);
    if (!language) {
        std::cerr << "palisade-drive: the game speaks no language of the code " << options.language << '\n';
        return 2;
    }
    options.language = *language;

    // Opened once, ahead of the loop: opening it in each run would start the script from the top
    // after a restart.
    const int input = name == "-" ? STDIN_FILENO : open(name.c_str(), O_RDONLY);
    if (input < 0) {
        std::cerr << "palisade-drive: cannot read " << name << '\n';
        return 2;
    }
    // Declared outside the loop so that the folder outlasts every run. The lock is declared later
    // and is therefore destroyed first.
    std::optional<drive::TemporaryFolder> temporaryHome;
    if (options.home.empty()) options.home = temporaryHome.emplace().Path();
    // Held through every run and the restarts between them, so that no other game saves into the folder.
    std::optional<desktop::FolderLock> lock;
    try {
        desktop::PosixFileSystem().MakeFolder(options.home);  // The lock says why, when it cannot be made.
        lock.emplace(options.home);
    } catch (const std::exception& error) {
        std::cerr << "palisade-drive: " << error.what() << '\n';
        return 1;
    }

    const pid_t drive = getpid();
    // Shared rather than private, so that what a run writes is seen by this process and by the
    // next run.
    void* shared = mmap(nullptr, sizeof(Carried), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Carried& carried = *new (shared) Carried;
    while (true) {
        const pid_t run = fork();
        if (run == 0) {
            // A game whose drive is killed dies with it, rather than play on unseen.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            // If the drive died before prctl took effect, no signal would come. The parent would
            // then be another process, which this comparison notices.
            if (getppid() != drive) _exit(1);
            // Ends the process without unwinding main, so a finished run does not destroy the lock
            // or the temporary folder that the drive still holds.
            std::exit(Play(options, name, input, carried));
        }
        int status = 0;
        if (run < 0 || waitpid(run, &status, 0) < 0 || !WIFEXITED(status)) {
            std::cerr << fmt::format("{}:{}: the game died of signal {}\n", name, carried.line,
                                     WTERMSIG(status));
            return 1;
        }
        if (WEXITSTATUS(status) != RESTART) return WEXITSTATUS(status);
    }
}
