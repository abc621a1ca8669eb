/*
 * Builds the engine that a test runs on and drives it by hand. The constructor installs the memory
 * files, virtual clock and headless device that the class keeps references to, then adds silent
 * audio, resources and a fixed seed. After that a test makes time pass through Step, and what the
 * engine logs collects in _log for Logged to search.
 */
#include "support/EngineTest.h"

#include <filesystem>

#include "app/Wiring.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Strings.h"
#include "platform/headless/SilentAudio.h"
#include "platform/template/Template.h"

std::string BuildFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

EngineTest::EngineTest()
    : _files(FileSystem::Install(std::make_unique<MemoryFileSystem>())),
      _clock(Clock::Install(std::make_unique<VirtualClock>())),
      _device(Device::Install(std::make_unique<HeadlessDevice>(DeviceFacts{}))) {
    _device.EditFacts().SetHome("/player");
    Audio::Install(std::make_unique<SilentAudio>());
    InstallTextAndImages();
    Resources::SetFolder(BuildFolder() + "/resources");
    Random::Seed(1);
    Log::SetListener([this](Log::Level, std::string_view line) { _log.emplace_back(line); });
}

EngineTest::~EngineTest() {
    // The listener holds `this`, so it has to go before _log does.
    Log::SetListener({});
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // The clock moves first, so that code running in the frame already reads the frame's time.
        _clock.Advance(FRAME);
        Engine::Step(FRAME);
    }
}

void EngineTest::RunFor(float seconds) {
    // Rounds to whole frames: 0.3 s is 18 frames, and less than half a frame is none.
    Step(RoundToInt(seconds / FRAME));
}

void EngineTest::Define(const std::string& path, const std::string& xml) {
    Resources::Override(path, ".xml", xml);
}

Object& EngineTest::Instantiate(const std::string& xml, Object* parent) {
    // Counts through the whole process, so each call defines a path of its own and replaces no
    // earlier template.
    static int count = 0;
    const std::string path = "Test/Template" + std::to_string(++count);
    Define(path, xml);
    return Template::Load(path)->Instantiate(parent);
}

bool EngineTest::Logged(std::string_view part) const {
    return std::ranges::any_of(_log, [&](const std::string& line) { return Contains(line, part); });
}
