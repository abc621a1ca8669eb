// How long the game stands still when a screen opens for the first time.

#include <algorithm>

#include "bench/Benchmarks.h"
#include "bench/Measuring.h"
#include "bench/Veteran.h"
#include "core/popups/PopupManager.h"
#include "core/resources/ResourceManager.h"
#include "desktop/system/Environment.h"
#include "desktop/window/OffscreenView.h"
#include "drive/TemporaryFolder.h"
#include "platform/Resources.h"
#include "platform/ui/Canvas.h"

namespace bench {
namespace {

constexpr double LONGEST_OPENING = 50;
// A screen fades in, and what is not yet visible costs nothing; so all frames of its entrance count.
constexpr int ENTRANCE_FRAMES = 12;
constexpr double NO_SCREEN = -1;

// False for a cell or a card, which has no canvas and opens with the screen that it is part of.
bool Open(const std::string& path) {
    Object* screen = ResourceManager::Load(path);
    if (!screen->Get<Canvas>()) return false;
    PopupManager::Popup(*screen);
    return true;
}

// In a game that has shown nothing but the field for a second, so that no other screen has paid for its
// pictures. It draws a frame behind, as the window does.
double TimeFirstOpening(const std::string& path) {
    const drive::TemporaryFolder home;
    Veteran player(home.Path());
    desktop::OffscreenView view(desktop::GlRenderer::Lag::ONE_FRAME);
    for (int frame = 0; frame < 3; ++frame) {
        player.Game().Step();
        view.Draw();
        view.WorkAhead();
    }

    double longest = 0;
    for (int frame = 0; frame < ENTRANCE_FRAMES; ++frame) {
        const Stopwatch watch;
        if (frame == 0 && !Open(path)) return NO_SCREEN;
        player.Game().Step();
        view.Draw();
        longest = std::max(longest, watch.Milliseconds());
    }
    return longest;
}

}  // namespace

void MeasureScreens(bool listEach) {
    struct Opening {
        std::string path;
        double time = 0;
        int tries = 1;
    };
    const auto timeOf = [](const std::string& path) {
        return MeasureInChild([&] { return TimeFirstOpening(path); });
    };

    Resources::SetFolder(desktop::FindResourceFolder());
    std::vector<Opening> openings;
    for (const std::string& path : Resources::List("UI/", ".xml")) {
        // The theme and the sample sheets are for those who make screens.
        if (path == "UI/Theme" || Contains(path, "WidgetSheet")) continue;
        if (const double time = timeOf(path); time != NO_SCREEN) openings.push_back({path, time});
    }

    // One slow try may be the machine's fault; two are the screen's.
    while (true) {
        std::ranges::sort(openings, std::greater(), &Opening::time);
        Opening& slowest = openings.front();
        if (slowest.time <= LONGEST_OPENING || ++slowest.tries > 2) break;
        slowest.time = std::min(slowest.time, timeOf(slowest.path));
    }

    if (listEach) {
        for (const Opening& opening : openings)
            fmt::print(stderr, "{:6.1f} ms  {}\n", opening.time, opening.path);
    }
    Report({"first opening of any screen", openings.front().time, "ms", Figure::Bound::AT_MOST,
            LONGEST_OPENING,
            fmt::format("{}; the median of {} screens is {:.0f} ms", openings.front().path, openings.size(),
                        openings[openings.size() / 2].time)});
}

}  // namespace bench
