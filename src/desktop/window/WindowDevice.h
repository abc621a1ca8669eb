#pragma once

#include "desktop/gl/Framebuffer.h"
#include "platform/services/Device.h"

struct SDL_Window;

namespace desktop {

// The desktop as the game sees it. Its screen is the largest part of the window that has the shape of some
// phone or tablet, in the middle.
class WindowDevice : public Device {
public:
    WindowDevice(SDL_Window* window, const std::string& playerFolder);

    // Takes on the window's present size.
    void FitToWindow();
    const gl::Target& Screen() const { return _screen; }
    // From the window's points, in which the mouse moves, to the screen's pixels.
    Vec2 ToScreen(int x, int y) const;
    int TargetFrameRate() const { return _targetFrameRate; }

    // The window's size is the player's business, and a mouse is one finger anyway.
    void SetResolution(int, int) override {}
    void SetMultiTouch(bool) override {}
    void SetTargetFrameRate(int framesPerSecond) override;
    void KeepScreenAwake() override;
    void StartTextInput(Rect area) override;
    void StopTextInput() override;
    bool OpenUrl(const std::string& url) override;
    bool OpenUrlIn(const std::string&, const std::string&) override { return false; }
    std::vector<std::string> InstalledApplications() override { return {}; }

private:
    SDL_Window* _window;
    gl::Target _screen;
    float _pixelsPerPoint = 1;
    int _targetFrameRate = 60;
};

}  // namespace desktop
