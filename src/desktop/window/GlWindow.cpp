#include "desktop/window/GlWindow.h"

#include <SDL.h>
#include <fmt/core.h>

#include "desktop/Owned.h"
#include "desktop/system/Environment.h"

namespace desktop {
namespace {

constexpr int DESIGN_WIDTH = 720;
constexpr int DESIGN_HEIGHT = 1280;
// Of the desktop's free height; the rest is for the title bar.
constexpr float LARGEST_SHARE = 0.92f;

// Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen.
void ChooseVideoDriver(GlWindow::Place place) {
    if (place == GlWindow::Place::OFFSCREEN) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (EnvironmentVariable("SDL_VIDEODRIVER").empty()) {
        const bool wayland = !EnvironmentVariable("WAYLAND_DISPLAY").empty();
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, wayland ? "x11,wayland" : "x11", SDL_HINT_OVERRIDE);
    }
}

void StartVideo(GlWindow::Place place) {
    ChooseVideoDriver(place);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(fmt::format("there is no display to open a window on ({})", SDL_GetError()));
}

SDL_Window* CreateWindow(GlWindow::Place place) {
    int height = 16;  // Offscreen, all drawing goes into framebuffers of its own.
    if (place == GlWindow::Place::DESKTOP) {
        SDL_Rect desktop{0, 0, DESIGN_WIDTH, DESIGN_HEIGHT};
        SDL_GetDisplayUsableBounds(0, &desktop);
        height = std::min(DESIGN_HEIGHT, static_cast<int>(static_cast<float>(desktop.h) * LARGEST_SHARE));
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    return SDL_CreateWindow(
        "Palisade", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, height * DESIGN_WIDTH / DESIGN_HEIGHT,
        height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

}  // namespace

struct GlWindow::Parts {
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<void, SDL_GL_DeleteContext> context;
};

GlWindow::GlWindow(Place place) : _parts(std::make_unique<Parts>()) {
    StartVideo(place);
    _parts->window.reset(CreateWindow(place));
    if (_parts->window) _parts->context.reset(SDL_GL_CreateContext(Handle()));
    if (!_parts->context)
        throw std::runtime_error(fmt::format("there is no driver for OpenGL ES 3 ({})", SDL_GetError()));
    // The driver stays loaded for good: unloading it leaves memory behind that a leak checker blames on us.
    SDL_GL_LoadLibrary(nullptr);
}

GlWindow::~GlWindow() = default;

SDL_Window* GlWindow::Handle() const {
    return _parts->window.get();
}

}  // namespace desktop
