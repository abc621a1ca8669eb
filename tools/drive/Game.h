#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/headless/HeadlessDevice.h"
#include "platform/headless/VirtualClock.h"

namespace drive {

struct Options {
    std::string home;
    uint64_t seed = 1;
    std::string language = "en";  // A code of the string table.
    int width = 720;
    int height = 1280;
    bool handheld = false;
    std::string backend;
    bool proofread = false;  // A shot checks the labels and draws nothing.
};

// The string table's code of a language given by that code ("jp", "pt-br") or as a locale writes it ("ja",
// "pt-BR", "zh-Hant"); none when the game does not speak it.
std::optional<std::string> TableCode(std::string_view code);

// The real game with no window, on the virtual clock. A process holds one.
class Game {
public:
    static constexpr float FRAME = 1.0f / 60;

    explicit Game(const Options& options);

    // Opens the start scene, unless that has been done.
    void Boot();
    bool IsBooted() const { return _booted; }

    void Step(int frames = 1);
    void RunFor(float seconds);
    // Runs frames until `done` holds; false when it still does not after `seconds`.
    template <class Condition>
    bool RunUntil(float seconds, Condition done) {
        for (int frames = RoundToInt(seconds / FRAME); frames > 0 && !done(); --frames) Step();
        return done();
    }

    // How long it has been played, whatever has been done to the clock.
    double Seconds() const { return static_cast<double>(_frames) * FRAME; }

    // While it is down, no request reaches the backend.
    void SetBackendDown(bool down) { _backendDown = down; }

    const Options& GetOptions() const { return _options; }
    VirtualClock& GetClock() const { return _clock; }
    HeadlessDevice& GetDevice() const { return _device; }

private:
    Options _options;
    VirtualClock& _clock;
    HeadlessDevice& _device;
    int64_t _frames = 0;
    bool _booted = false;
    bool _backendDown = false;
};

}  // namespace drive
