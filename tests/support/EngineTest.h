#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/headless/HeadlessDevice.h"
#include "platform/headless/MemoryFileSystem.h"
#include "platform/headless/VirtualClock.h"

class Object;

// The engine on a device with no window: the real resources, files in memory, the virtual clock and a fixed
// seed. Nothing of the game is booted.
class EngineTest : public testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60;

    EngineTest();
    ~EngineTest() override;

    void Step(int frames = 1);
    void RunFor(float seconds);

    // Makes `xml` the resource at `path`.
    static void Define(const std::string& path, const std::string& xml);
    static Object& Instantiate(const std::string& xml, Object* parent = nullptr);

    bool Logged(std::string_view part) const;

    MemoryFileSystem& _files;
    VirtualClock& _clock;
    HeadlessDevice& _device;
    std::vector<std::string> _log;
};

// The folder of the build's programs.
std::string BuildFolder();
