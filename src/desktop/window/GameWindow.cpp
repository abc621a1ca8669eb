#include "desktop/window/GameWindow.h"

#include <csignal>
#include <thread>
#include <utility>

#include <SDL.h>
#include <SDL_image.h>

#include "desktop/Owned.h"
#include "desktop/gl/GlRenderer.h"
#include "desktop/window/WindowDevice.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/base/Log.h"
#include "platform/scene/Input.h"
#include "platform/ui/Ui.h"

namespace desktop {
namespace {

constexpr int SMALLEST_WIDTH = 270;
constexpr int SMALLEST_HEIGHT = 480;
// Enough for the battle to go on as it would, at half the cost.
constexpr int MINIMISED_FRAME_RATE = 30;

volatile std::sig_atomic_t quitSignalled = 0;

void ListenForSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { quitSignalled = 1; });
    // A connection that the other side has dropped is a failed request, not the end of the game.
    std::signal(SIGPIPE, SIG_IGN);
}

void PushKey(const SDL_KeyboardEvent& event) {
    switch (event.keysym.sym) {
        case SDLK_ESCAPE:
            // Held down, it would close every screen and then open and close the question about quitting.
            if (!event.repeat) Input::PushKey(Key::BACK);
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: Input::PushKey(Key::ENTER); break;
        case SDLK_BACKSPACE: Input::PushKey(Key::BACKSPACE); break;
        case SDLK_DELETE: Input::PushKey(Key::DELETE); break;
        case SDLK_LEFT: Input::PushKey(Key::LEFT); break;
        case SDLK_RIGHT: Input::PushKey(Key::RIGHT); break;
        case SDLK_HOME: Input::PushKey(Key::HOME); break;
        case SDLK_END: Input::PushKey(Key::END); break;
        default: break;
    }
}

}  // namespace

GameWindow::GameWindow(const std::string& playerFolder)
    : _window(GlWindow::Place::DESKTOP),
      _device(Device::Install(std::make_unique<WindowDevice>(_window.Handle(), playerFolder))) {
    ListenForSignals();
    SDL_SetWindowMinimumSize(_window.Handle(), SMALLEST_WIDTH, SMALLEST_HEIGHT);
    const std::string iconFile = Resources::FileOf("Image/window_icon", ".png");
    if (const Owned<SDL_Surface, SDL_FreeSurface> icon{IMG_Load(iconFile.c_str())})
        SDL_SetWindowIcon(_window.Handle(), icon.get());
    // Waiting for the display would turn a slightly late software frame into a dropped one.
    SDL_GL_SetSwapInterval(gl::IsSoftwareRenderer() ? 0 : 1);
}

GameWindow::~GameWindow() {
    Renderer::Uninstall();
}

void GameWindow::Run() {
    _renderer = &Renderer::Install(std::make_unique<GlRenderer>(GlRenderer::Lag::ONE_FRAME));
    SDL_ShowWindow(_window.Handle());

    Moment lastFrame = _frameDue = std::chrono::steady_clock::now();
    while (true) {
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
        if (quitSignalled) Engine::Quit();

        const Moment now = std::chrono::steady_clock::now();
        Engine::Step(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
        if (Engine::HasQuit()) return;
        if (IsMinimised()) {
            _renderer->ForgetFrameBehind();
        } else {
            Draw();
        }
        _renderer->WorkAhead();
        WaitForNextFrame();
    }
}

void GameWindow::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: Engine::Quit(); break;
        case SDL_MOUSEMOTION: Input::PushMove(_device.ToScreen(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            (event.button.state == SDL_PRESSED ? Input::PushPress : Input::PushRelease)(
                _device.ToScreen(event.button.x, event.button.y));
            break;
        case SDL_MOUSEWHEEL: Input::PushWheel(event.wheel.preciseY); break;
        case SDL_KEYDOWN: PushKey(event.key); break;
        case SDL_TEXTINPUT: Input::PushText(event.text.text); break;
        case SDL_TEXTEDITING: Input::PushComposition(event.edit.text); break;
        case SDL_WINDOWEVENT:
            // It may have been resized, uncovered or moved to a finer display.
            _device.FitToWindow();
            _renderer->ForgetLastPicture();
            break;
        default: break;
    }
}

void GameWindow::Draw() {
    _overlay.Clear();
    Ui::Draw(_overlay);
    _renderer->SetTarget(_device.Screen());
    if (!_renderer->Draw(_overlay)) return;
    SDL_GL_SwapWindow(_window.Handle());
    if (!std::exchange(_hasShownPicture, true)) Log::Info("{}", FIRST_PICTURE_LOG);
}

bool GameWindow::IsMinimised() const {
    return SDL_GetWindowFlags(_window.Handle()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

void GameWindow::WaitForNextFrame() {
    using namespace std::chrono_literals;
    const int rate = _device.TargetFrameRate();
    // A late frame is not made up for by hurrying the next ones.
    _frameDue += 1'000'000us / (IsMinimised() ? std::min(rate, MINIMISED_FRAME_RATE) : rate);
    _frameDue = std::max(_frameDue, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(_frameDue);
}

}  // namespace desktop
