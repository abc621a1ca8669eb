#include "drive/Game.h"

#include "app/OnlineServices.h"
#include "app/Wiring.h"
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

    const backend::Transport real = ChooseTransport(options.home, options.backend);
    Backend::Install(
        std::make_unique<backend::Client>([this, real](const std::string& request, const auto& deliver) {
            if (!_backendDown) return real(request, deliver);
            Engine::Post([deliver] { deliver({false, "the backend is down"}); });
        }));
}

void Game::Boot() {
    if (std::exchange(_booted, true)) return;
    Scenes::Load("StartScene");
    Step();
    // No device starts in Hindi, which shares its value with the unknown language: a player has to choose it.
    if (Device::Facts().language == SystemLanguage::UNKNOWN)
        StringManager::SetLanguage(SystemLanguage::UNKNOWN);
}

void Game::Step(int frames) {
    _frames += frames;
    for (int i = 0; i < frames; ++i) {
        _clock.Advance(FRAME);
        Engine::Step(FRAME);
    }
}

void Game::RunFor(float seconds) {
    Step(RoundToInt(seconds / FRAME));
}

}  // namespace drive
