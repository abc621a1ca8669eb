/*
 * Provides the benches with clocks, table lines and processes to measure in. RunInChild forks,
 * runs the work and waits; results and missed targets come back through one block of memory that
 * is mapped before any fork and shared by parent and children. Program starts another executable
 * instead and hands on its output line by line through a pipe.
 */
#include "bench/Measuring.h"

#include <algorithm>
#include <csignal>
#include <fstream>

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {
namespace {

// What children hand back to their parents.
struct Shared {
    bool missed = false;
    // Each result overwrites the last, so a parent has to copy one out before it starts another
    // child, as MeasureInChild does by returning a value. The alignment suits any ordinary type.
    alignas(std::max_align_t) std::byte mailbox[MAILBOX_SIZE];
};

// MAP_SHARED lets a child's writes reach the parent; in ordinary memory the child would change
// only its own copy.
Shared& shared =
    *new (mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Shared;

// A child never outlives the bench, however that ends.
pid_t Fork() {
    // Text still in a buffer would be copied into the child and printed a second time when the
    // child flushes.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start a process");
    if (child == 0) prctl(PR_SET_PDEATHSIG, SIGTERM);
    return child;
}

void PrintLine(std::string_view what, std::string_view figure, std::string_view target,
               std::string_view verdict, std::string_view remark) {
    fmt::print("| {:<44} | {:>10} | {:>11} | {:<7} | {} |\n", what, figure, target, verdict, remark);
    // Children leave through _exit, which drops whatever is still buffered, so each line is
    // flushed at once.
    std::fflush(stdout);
}

}  // namespace

void PrintHeading() {
    PrintLine("what", "figure", "target", "verdict", "remark");
    PrintLine("---", "---:", "---:", "---", "---");
}

void Report(const Figure& figure) {
    const int decimals = figure.value < 100 ? 1 : 0;
    const char* relation = figure.bound == Figure::Bound::AT_MOST ? "≤" : "≥";
    PrintLine(figure.what, fmt::format("{:.{}f} {}", figure.value, decimals, figure.unit),
              fmt::format("{} {:g} {}", relation, figure.target, figure.unit),
              figure.Holds() ? "holds" : "MISSES", figure.remark);
    // A miss is only ever added, so no later figure that holds can clear it.
    shared.missed |= !figure.Holds();
}

bool HasMissed() {
    return shared.missed;
}

double Stopwatch::Seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
}

double Stopwatch::ProcessorSeconds() const {
    return static_cast<double>(std::clock() - _processorStart) / CLOCKS_PER_SEC;
}

double Percentile(std::vector<double> samples, double percent) {
    std::ranges::sort(samples);
    // Picks the nearest sample without blending two: for the 99th percentile of 500, 0.99 * 499 +
    // 0.5 = 494.51 gives index 494. There must be at least one sample.
    return samples.at(static_cast<size_t>(percent / 100 * static_cast<double>(samples.size() - 1) + 0.5));
}

double ResidentMegabytes(pid_t process) {
    long pages = 0, residentPages = 0;
    if (!(std::ifstream(fmt::format("/proc/{}/statm", process)) >> pages >> residentPages))
        throw std::runtime_error("cannot read the size of a process");
    return static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void RunInChild(const std::function<void()>& work) {
    const pid_t child = Fork();
    if (child == 0) {
        try {
            work();
        } catch (const std::exception& error) {
            fmt::print(stderr, "palisade-bench: {}\n", error.what());
            _exit(EXIT_FAILURE);
        }
        // _exit skips the destructors of static objects and the exit handlers that the child
        // inherited from its parent.
        _exit(EXIT_SUCCESS);
    }
    int status = 0;
    if (waitpid(child, &status, 0) == child && WIFSIGNALED(status))
        throw std::runtime_error(fmt::format("a measurement died of signal {}", WTERMSIG(status)));
    if (status != 0) throw std::runtime_error("a measurement failed");
}

void* Mailbox() {
    return shared.mailbox;
}

Program::Program(std::vector<std::string> command) : _name(command.front()) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
    _id = Fork();
    if (_id == 0) {
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        std::vector<char*> arguments;
        for (std::string& word : command) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        execvp(arguments.front(), arguments.data());
        _exit(EXIT_FAILURE);
    }
    // While the parent kept this end open, reading would never meet the end of the output, and
    // ReadLine would hang instead of throwing when the program ends.
    close(ends[1]);
    _output = ends[0];
}

Program::~Program() {
    kill(_id, SIGTERM);
    waitpid(_id, nullptr, 0);
    close(_output);
}

std::string Program::ReadLine() const {
    std::string line;
    // Reading single bytes takes nothing beyond the line break, so no remainder has to be kept for
    // the next call. A last line without a break counts as an early end.
    for (char c = 0; read(_output, &c, 1) == 1; line += c) {
        if (c == '\n') return line;
    }
    throw std::runtime_error(_name + " did not start, or ended early");
}

}  // namespace bench
