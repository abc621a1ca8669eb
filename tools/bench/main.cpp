// Measures the game against its targets and prints a table. docs/performance.md says how, and has the last.

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "bench/Benchmarks.h"
#include "bench/Measuring.h"
#include "platform/base/Log.h"

namespace {

constexpr int SHORT_PLAY_MINUTES = 40;
constexpr int LONG_PLAY_MINUTES = 8 * 60;

// Prints the average of the last minute, or nothing when the system cannot give it.
void PrintLoad(std::string_view when) {
    double load = 0;
    if (getloadavg(&load, 1) == 1) fmt::print("{} the machine's load was {:.1f}.\n", when, load);
}

}  // namespace

int main(int argc, char** argv) {
    bool full = false;
    bool verbose = false;
    // The table is built before the command line is parsed, so the lambdas capture the flags by
    // reference and read them when they run. Its order is the order of measuring.
    const std::vector<std::pair<std::string, std::function<void()>>> benchmarks{
        {"frames", bench::MeasureFrames},
        {"simulation", bench::MeasureSimulation},
        {"crowd", bench::MeasureCrowd},
        {"start", bench::MeasureStart},
        {"screens", [&] { bench::MeasureScreens(verbose); }},
        {"save", bench::MeasureSaving},
        {"growth", [&] { bench::MeasureGrowth(full ? LONG_PLAY_MINUTES : SHORT_PLAY_MINUTES); }},
        {"window", bench::MeasureWindow},
        {"backend", bench::MeasureServer},
    };

    std::vector<std::string> chosen;
    CLI::App app("Measures Palisade against its targets. The status is 1 when one is missed.");
    app.add_flag("--full", full, "Watch the memory through eight hours of play");
    app.add_flag("--verbose", verbose, "Give the time of every screen");
    // Names are checked against the first part of each pair. An unknown one makes CLI11_PARSE
    // return from main before anything is measured.
    app.add_option("NAME", chosen, "What to measure; everything otherwise")->check(CLI::IsMember(benchmarks));
    CLI11_PARSE(app, argc, argv);
    Log::SetThreshold(Log::Level::WARNING);

    PrintLoad("Before,");
    fmt::print("\n");
    bench::PrintHeading();
    bool failed = false;
    for (const auto& [name, measure] : benchmarks) {
        // The loop goes through the table and not through the chosen names, so a name given twice
        // is still measured once.
        if (!chosen.empty() && std::ranges::count(chosen, name) == 0) continue;
        try {
            // A child of its own keeps the game state of one benchmark out of the next.
            bench::RunInChild(measure);
        } catch (const std::exception&) {
            fmt::print(stderr, "palisade-bench: '{}' could not be measured\n", name);
            failed = true;
        }
    }
    fmt::print("\n");
    PrintLoad("Afterwards");
    // A benchmark that could not be measured outranks a missed target: the status is then 2 even
    // if a target was missed as well.
    return failed ? 2 : bench::HasMissed() ? 1 : 0;
}
