// The game as a player runs it: in a window, with the real clock and the sound mixer.

#include <filesystem>
#include <optional>
#include <thread>

#include <SDL.h>
#include <unistd.h>

#include "app/Play.h"
#include "battle/PlayManager.h"
#include "bench/Benchmarks.h"
#include "bench/Measuring.h"
#include "bench/Veteran.h"
#include "core/popups/PopupManager.h"
#include "desktop/window/GameWindow.h"
#include "drive/TemporaryFolder.h"
#include "platform/Engine.h"

namespace bench {
namespace {

using enum Figure::Bound;

// A display tall enough for a window of 720x1280, and a loudspeaker that nobody hears.
class VirtualDesktop {
public:
    // Xvfb writes the number of its display on a line of its own, and other lines are skipped
    // until one parses as a number: "99" becomes DISPLAY ":99". The variables are set in this
    // process, so the children started later inherit them. The object has to outlive their
    // windows.
    VirtualDesktop() {
        std::string display;
        while (!ParseNumber<int>(display)) display = _server.ReadLine();
        setenv("DISPLAY", (":" + display).c_str(), true);
        setenv("SDL_VIDEODRIVER", "x11", true);
        setenv("SDL_AUDIODRIVER", "dummy", true);
        setenv("LC_ALL", "en_US.UTF-8", true);
    }

private:
    // With -displayfd the server picks a free display itself and writes its number to descriptor
    // 1. Without -noreset it would reset whenever its last client left, and here several windows
    // come and go one after another.
    Program _server{{"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1024x1440x24"}};
};

// The hooks of one visit: arrive runs once when the stage has started, everyFrame on each poll
// from then on, and leave once at the end.
struct Visit {
    std::function<void()> arrive;
    std::function<void()> everyFrame = [] {};
    // Gets the share of one core that the game has used since it settled down, in percent.
    std::function<void(double)> leave;
};

// Plays the veteran's save in a window.
void PlayInWindow(const Visit& visit) {
    constexpr double SETTLING_SECONDS = 2;
    constexpr double MEASURED_SECONDS = 6;

    const drive::TemporaryFolder home;
    // The order matters: the first child leaves a save in the home folder and the second plays it.
    // Two processes keep the game state of the first out of the second, while the folder lives
    // until both are done.
    RunInChild([&] { Veteran(home.Path()); });
    RunInChild([&] {
        std::optional<Stopwatch> settling, measuring;
        // The two stopwatches are the state. While both are empty the poller waits for the stage;
        // then it settles for 2 seconds, measures for 6, reports and quits. Once settling has
        // begun, the stage is no longer asked about.
        Engine::AddPoller([&] {
            if (!settling && !PlayManager::GetStageStart()) return;
            if (!settling) {
                // Popups are cleared before arrive, since arrive may open the very popup that is
                // to be measured.
                PopupManager::ResetAll();
                visit.arrive();
                settling.emplace();
            }
            visit.everyFrame();
            if (!measuring && settling->Seconds() > SETTLING_SECONDS) measuring.emplace();
            if (!measuring || measuring->Seconds() < MEASURED_SECONDS) return;
            // Nine processor seconds within six seconds of real time give 150, which is one and a
            // half cores.
            visit.leave(100 * measuring->ProcessorSeconds() / measuring->Seconds());
            Engine::Quit();
        });
        Play(home.Path(), "");
    });
}

// Leaves everyFrame at its empty default, so unlike in the busy field nobody is healed or replaced
// during the measurement.
void MeasureRest(std::string_view what, std::function<void()> arrive) {
    PlayInWindow({.arrive = std::move(arrive), .leave = [&](double percent) {
                      Report({what, percent, "%", AT_MOST, 5, "of one core, while 40 heroes fight on"});
                  }});
}

}  // namespace

void MeasureStart() {
    constexpr int STARTS = 7;
    const VirtualDesktop desktop;
    // The game is expected beside the benchmark's own executable: only the file name in the path
    // is replaced.
    const std::string game = std::filesystem::read_symlink("/proc/self/exe").replace_filename("palisade");
    const drive::TemporaryFolder home;

    std::vector<double> times;
    double megabytes = 0;
    for (int start = 1; start <= STARTS; ++start) {
        // The watch starts before the process does, so launching it is part of the time.
        const Stopwatch watch;
        const Program program({game, "--home", home.Path()});
        while (!Contains(program.ReadLine(), desktop::GameWindow::FIRST_PICTURE_LOG)) continue;
        times.push_back(watch.Milliseconds());
        // The last start alone is kept running for two more seconds, to read its memory; the
        // others go out of scope as soon as their picture is there.
        if (start < STARTS) continue;
        std::this_thread::sleep_for(std::chrono::seconds(2));
        megabytes = ResidentMegabytes(program.Id());
    }
    // All starts share one home, and the first finds it empty. The median, here the fourth of
    // seven sorted times, keeps a single slow start from deciding the figure.
    Report({"start to the title picture, warm", Median(times), "ms", AT_MOST, 400,
            fmt::format("the median of {} starts", STARTS)});
    Report({"resident memory at the title", megabytes, "MB", AT_MOST, 190});
}

void MeasureWindow() {
    // One desktop serves all four plays below.
    const VirtualDesktop desktop;
    PlayInWindow({.arrive = [] {},
                  .everyFrame = [] { KeepFighting(); },
                  .leave =
                      [](double percent) {
                          // This runs inside the child that plays, so getpid() names the game's
                          // process and not the benchmark's parent.
                          Report({"resident memory in battle", ResidentMegabytes(getpid()), "MB", AT_MOST,
                                  260,
                                  fmt::format("the busy field, which takes {:.1f} cores", percent / 100)});
                      }});
    MeasureRest("the power-saving screen", [] { PopupManager::Popup("UI/PowerSavingUI"); });
    // With no window manager there is nobody to minimise it, and the game treats the two alike.
    MeasureRest("a minimised window", [] { SDL_HideWindow(SDL_GL_GetCurrentWindow()); });
    MeasureRest("a still picture: the hero collection", [] { PopupManager::Popup("UI/HeroUI"); });
}

}  // namespace bench
