#pragma once

#include <chrono>
#include <string>

#include "desktop/window/GlWindow.h"
#include "platform/render/DrawList2D.h"

union SDL_Event;

namespace desktop {

class GlRenderer;
class WindowDevice;

// The game on a desktop: a window whose mouse is the finger, and the loop that steps and draws the frames.
// While it lives it is the `Device` and the `Renderer`.
class GameWindow {
public:
    // The line of the log by which a start is timed.
    static constexpr const char* FIRST_PICTURE_LOG = "The first picture is up";

    explicit GameWindow(const std::string& playerFolder);
    ~GameWindow();

    // Returns when the game has quit. Closing the window, an interrupt and a termination all ask it to.
    void Run();

private:
    using Moment = std::chrono::steady_clock::time_point;

    void Handle(const SDL_Event& event);
    void Draw();
    bool IsMinimised() const;
    void WaitForNextFrame();

    GlWindow _window;
    WindowDevice& _device;
    GlRenderer* _renderer = nullptr;
    DrawList2D _overlay;
    Moment _frameDue;
    bool _hasShownPicture = false;
};

}  // namespace desktop
