/*
 * Fits a phone- or tablet-shaped screen into the middle of an SDL window and tells the game its
 * size and density. FitToWindow sets the rectangle and the scale; ToScreen and StartTextInput then
 * convert with them in opposite directions, so the fit must be current before either is used. The
 * remaining methods pass requests on to SDL or the system.
 */
#include "desktop/window/WindowDevice.h"

#include <SDL.h>

#include "desktop/system/Environment.h"

namespace desktop {
namespace {

// Width by height.
constexpr float NARROWEST_SCREEN = 9.0f / 21;
constexpr float WIDEST_SCREEN = 3.0f / 4;
constexpr float POINTS_PER_INCH = 96;

}  // namespace

WindowDevice::WindowDevice(SDL_Window* window, const std::string& playerFolder)
    : Device({}), _window(window) {
    const Locale locale = Locale::OfUser();
    _facts.language = locale.language.value_or(SystemLanguage::ENGLISH);
    _facts.country = locale.country;
    _facts.SetHome(playerFolder);
    FitToWindow();
    // SDL starts with typing on, and an input method would swallow the Escape key.
    SDL_StopTextInput();
}

void WindowDevice::FitToWindow() {
    int width = 0, height = 0, points = 0;
    SDL_GL_GetDrawableSize(_window, &width, &height);
    SDL_GetWindowSize(_window, &points, nullptr);
    // A window without a drawable area keeps the previous fit, so the screen never shrinks to
    // nothing.
    if (width <= 0 || height <= 0) return;

    _pixelsPerPoint = float(width) / float(points);
    // A 1920 by 1080 drawable gives a screen 810 wide (1080 * 3/4) and 1080 high, with 555 pixels
    // left over on either side.
    _screen.width = std::min(width, RoundToInt(float(height) * WIDEST_SCREEN));
    _screen.height = std::min(height, RoundToInt(float(width) / NARROWEST_SCREEN));
    _screen.x = (width - _screen.width) / 2;
    _screen.y = (height - _screen.height) / 2;
    _facts.screenWidth = _screen.width;
    _facts.screenHeight = _screen.height;
    _facts.dpi = POINTS_PER_INCH * _pixelsPerPoint;
}

Vec2 WindowDevice::ToScreen(int x, int y) const {
    return Vec2{float(x), float(y)} * _pixelsPerPoint - Vec2{float(_screen.x), float(_screen.y)};
}

void WindowDevice::SetTargetFrameRate(int framesPerSecond) {
    // Zero or a negative rate leaves the present one.
    if (framesPerSecond > 0) _targetFrameRate = framesPerSecond;
}

void WindowDevice::KeepScreenAwake() {
    SDL_DisableScreenSaver();
}

void WindowDevice::StartTextInput(Rect area) {
    // SDL takes this rectangle in window points, so the screen's offset is added before dividing
    // by the scale.
    const auto points = [&](float pixels) { return RoundToInt(pixels / _pixelsPerPoint); };
    const SDL_Rect rect{points(area.x + float(_screen.x)), points(area.y + float(_screen.y)),
                        points(area.width), points(area.height)};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

void WindowDevice::StopTextInput() {
    SDL_StopTextInput();
}

bool WindowDevice::OpenUrl(const std::string& url) {
    return OpenInBrowser(url);
}

}  // namespace desktop
