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
// pictures.
double TimeFirstOpening(const std::string& path) {
    const drive::TemporaryFolder home;
    Veteran player(home.Path());
    desktop::OffscreenView view;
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
    Resources::SetFolder(desktop::FindResourceFolder());
    std::vector<std::pair<double, std::string>> openings;
    for (const std::string& path : Resources::List("UI/", ".xml")) {
        // The sample sheets are for those who make screens.
        if (Contains(path, "WidgetSheet")) continue;
        const auto time = [&] { return MeasureInChild([&] { return TimeFirstOpening(path); }); };
        // One slow try may be the machine's fault; three are the screen's.
        double best = time();
        if (best == NO_SCREEN) continue;
        for (int tries = 1; tries < 3 && best > LONGEST_OPENING; ++tries) best = std::min(best, time());
        openings.emplace_back(best, path);
        if (listEach) fmt::print(stderr, "{:6.1f} ms  {}\n", best, path);
    }

    const auto& [longest, slowest] = *std::ranges::max_element(openings);
    const auto misses =
        std::ranges::count_if(openings, [](const auto& opening) { return opening.first > LONGEST_OPENING; });
    Report({"first opening of any screen", longest, "ms", Figure::Bound::AT_MOST, LONGEST_OPENING,
            fmt::format("{}; {} of {} screens miss", slowest, misses, openings.size())});
}

}  // namespace bench
