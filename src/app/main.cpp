/*
 * Reads the command line, runs the game and turns the outcome into an exit status: success after a
 * normal end, 2 for bad usage and EXIT_FAILURE for an error thrown by the game.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/Play.h"
#include "desktop/system/Environment.h"

namespace {

constexpr int EXIT_BAD_USAGE = 2;

int Fail(const std::exception& error, int status) {
    std::cerr << "palisade: " << error.what() << '\n';
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    std::string home;
    std::string backend;
    CLI::App commandLine("Palisade: merge your heroes and hold the line.", "palisade");
    commandLine
        .add_option(
            "--home", home,
            "Where saves and settings live (default: $XDG_DATA_HOME/palisade, or ~/.local/share/palisade)")
        ->type_name("DIR");
    commandLine.add_option("--backend", backend, "A shared backend to play on (default: the built-in one)")
        ->type_name("URL");
    commandLine.set_version_flag("--version", "Palisade " PALISADE_VERSION);

    try {
        commandLine.parse(argc, argv);
        // An empty --home counts as none given. An empty backend is passed on as it is, and
        // InstallGame then asks the settings.
        Play(home.empty() ? desktop::DefaultPlayerFolder() : home, backend);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& helpOrVersion) {
        // CLI::Success derives from CLI::ParseError, so it has to be caught first. Lower down,
        // --help would be reported as bad usage.
        return commandLine.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        return Fail(error, EXIT_BAD_USAGE);
    } catch (const std::exception& error) {
        return Fail(error, EXIT_FAILURE);
    }
}
