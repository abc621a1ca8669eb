/*
 * Assembles a whole game without a window and moves it forward in fixed frames. The constructor
 * installs the virtual clock and the headless device first, then the resources, random seed,
 * silent audio, file system and backend that the game runs on. Boot, RunFor and RunUntil all pass
 * time through Step, which moves the clock and the engine by the same FRAME.
 */
#include "drive/Game.h"

#include <algorithm>

#include "app/OnlineServices.h"
#include "app/Wiring.h"
#include "core/text/Languages.h"
#include "core/text/StringManager.h"
#include "desktop/system/Environment.h"
#include "desktop/system/Heap.h"
#include "desktop/system/PosixFileSystem.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/base/Random.h"
#include "platform/headless/SilentAudio.h"
#include "platform/scene/Scenes.h"

namespace drive {
namespace {

// Runs among Game's member initializers, before the constructor's body, so the string manager is
// set up here, ahead of the language lookup.
DeviceFacts FactsOf(const Options& options) {
    StringManager::Initialize();
    DeviceFacts facts{.platform = options.handheld ? DevicePlatform::ANDROID : DevicePlatform::DESKTOP,
                      .language = StringManager::GetLanguageType(options.language),
                      .screenWidth = options.width,
                      .screenHeight = options.height};
    facts.SetHome(options.home);
    return facts;
}

}  // namespace

std::optional<std::string> TableCode(std::string_view code) {
    if (std::ranges::count(LANGUAGES, code, &Language::_code) > 0) return std::string(code);
    const std::optional<SystemLanguage> language = desktop::Locale::Parse(code).language;
    if (!language) return std::nullopt;
    return StringManager::GetLanguageString(*language);
}

Game::Game(const Options& options)
    : _options(options),
      _clock(Clock::Install(std::make_unique<VirtualClock>())),
      _device(Device::Install(std::make_unique<HeadlessDevice>(FactsOf(options)))) {
    desktop::TendHeap();
    Resources::SetFolder(desktop::FindResourceFolder());
    Random::Seed(options.seed);
    Audio::Install(std::make_unique<SilentAudio>());
    if (!FileSystem::Install(std::make_unique<desktop::PosixFileSystem>()).MakeFolder(options.home)) {
        throw std::runtime_error("cannot make the folder " + options.home);
    }
    InstallGame(options.home, options.backend);

    // On the virtual clock, the backend in the folder answers on the same frame in every run.
    const backend::Transport real =
        ChooseTransport(options.home, options.backend, backend::ANSWERS::NEXT_FRAME);
    // The wrapper reads _backendDown at each request, so SetBackendDown acts on the next one. It
    // holds this, so the game must outlive the client's last request.
    Backend::Install(
        std::make_unique<backend::Client>([this, real](const std::string& request, const auto& deliver) {
            if (!_backendDown) return real(request, deliver);
            Engine::Post([deliver] { deliver({false, "the backend is down"}); });
        }));
}

void Game::Boot() {
    // The flag is set before the scene loads, so commands may call Boot again freely.
    if (std::exchange(_booted, true)) return;
    Scenes::Load("StartScene");
    Step();
}

void Game::Step(int frames) {
    _frames += frames;
    for (int i = 0; i < frames; ++i) {
        _clock.Advance(FRAME);
        Engine::Step(FRAME);
    }
}

void Game::RunFor(float seconds) {
    // Rounds to whole frames: 0.1 s runs 6, and less than half a frame runs none.
    Step(RoundToInt(seconds / FRAME));
}

}  // namespace drive
