#include <iostream>

#include <CLI/CLI.hpp>

#include "app/Wiring.h"
#include "desktop/media/MixerAudio.h"
#include "desktop/system/Environment.h"
#include "desktop/system/PosixFileSystem.h"
#include "desktop/system/SystemClock.h"
#include "desktop/window/GameWindow.h"
#include "platform/Resources.h"
#include "platform/scene/Scenes.h"

namespace {

constexpr int EXIT_BAD_USAGE = 2;

void Play(const std::string& playerFolder, const std::string& backendUrl) {
    Resources::SetFolder(desktop::FindResourceFolder());
    if (!FileSystem::Install(std::make_unique<desktop::PosixFileSystem>()).MakeFolder(playerFolder))
        throw std::runtime_error("cannot make the folder " + playerFolder);
    const desktop::FolderLock lock(playerFolder);

    Clock::Install(std::make_unique<desktop::SystemClock>());
    desktop::GameWindow window(playerFolder);
    InstallGame(playerFolder, backendUrl);
    Audio::Install(desktop::OpenAudio());

    Scenes::Load("StartScene");
    window.Run();
}

int Fail(const std::exception& error, int status) {
    std::cerr << "palisade: " << error.what() << '\n';
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    std::string home;
    std::string backend;
    CLI::App commandLine("Palisade: merge your heroes and hold the line.", "palisade");
    commandLine.add_option("--home", home, "Where saves and settings live (default: $XDG_DATA_HOME/palisade)")
        ->type_name("DIR");
    commandLine.add_option("--backend", backend, "A shared backend to play on (default: the built-in one)")
        ->type_name("URL");
    commandLine.set_version_flag("--version", "Palisade " PALISADE_VERSION);

    try {
        commandLine.parse(argc, argv);
        Play(home.empty() ? desktop::DefaultPlayerFolder() : home, backend);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& helpOrVersion) {
        return commandLine.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        return Fail(error, EXIT_BAD_USAGE);
    } catch (const std::exception& error) {
        return Fail(error, EXIT_FAILURE);
    }
}
