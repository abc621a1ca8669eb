// What the battle costs, with and without its picture.

#include <algorithm>

#include <fmt/format.h>
#include <unistd.h>

#include "bench/Benchmarks.h"
#include "bench/Measuring.h"
#include "bench/Veteran.h"
#include "core/popups/PopupManager.h"
#include "desktop/gl/Framebuffer.h"
#include "desktop/window/OffscreenView.h"
#include "drive/TemporaryFolder.h"
#include "state/UserManager.h"

namespace bench {
namespace {

using enum Figure::Bound;

constexpr int FRAMES_A_SECOND = 60;
constexpr int WARM_UP_FRAMES = 10 * FRAMES_A_SECOND;

struct Fight {
    // A cost of 0.006 is 100 µs for each of the 60 steps in a second.
    double cost;  // Seconds of the processor for one second of play.
    double zombiesASecond;

    std::string Describe() const {
        return fmt::format("{:.0f} µs a step; {:.1f} zombies fall a second", cost / FRAMES_A_SECOND * 1e6,
                           zombiesASecond);
    }
};

Fight MeasureFight() {
    constexpr int SECONDS = 60;
    const drive::TemporaryFolder home;
    Veteran player(home.Path(), BusiestSave());
    // Steps the game the given number of frames and counts the zombies that KeepFighting reports
    // as fallen before each step.
    const auto fight = [&](int frames) {
        int fallen = 0;
        for (; frames > 0; --frames) {
            fallen += KeepFighting(BUSIEST_ZOMBIES);
            player.Game().Step();
        }
        return fallen;
    };
    // The count is dropped and the stopwatch starts only afterwards, so neither the making of the
    // game nor its first ten seconds weigh on the result.
    fight(WARM_UP_FRAMES);
    const Stopwatch watch;
    const double fallen = fight(SECONDS * FRAMES_A_SECOND);
    return {watch.ProcessorSeconds() / SECONDS, fallen / SECONDS};
}

double TimeBareFrame(const desktop::gl::Framebuffer& framebuffer) {
    const Stopwatch watch;
    framebuffer.AsTarget().Bind();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Without this wait the stopwatch would show only how long it takes to hand the commands over,
    // not to carry them out.
    glFinish();
    return watch.Milliseconds();
}

}  // namespace

void MeasureSimulation() {
    // The same seed gives the same fight, so the cheapest try is the one that the machine disturbed least.
    constexpr int TRIES = 5;
    std::vector<Fight> tries;
    // Each try ends before the next begins, so the tries do not compete for the processor.
    for (int count = 0; count < TRIES; ++count) tries.push_back(MeasureInChild(MeasureFight));
    const Fight busiest = std::ranges::min(tries, {}, &Fight::cost);
    // The speed is the inverse of the cost: 0.005 processor seconds for a second of play make 200
    // x, and the target of 100 allows 0.01.
    Report({"busiest field, not drawn: speed to real time", 1 / busiest.cost, "x", AT_LEAST, 100,
            busiest.Describe()});
}

void MeasureFrames() {
    constexpr int FRAMES = 20 * FRAMES_A_SECOND;
    const drive::TemporaryFolder home;
    Veteran player(home.Path(), BusiestSave());
    desktop::OffscreenView view(desktop::GlRenderer::Lag::ONE_FRAME);
    view.Draw();
    const desktop::gl::Framebuffer bare(Device::Facts().screenWidth, Device::Facts().screenHeight);

    // The two take turns, so that whatever else the machine does weighs on both: the bare frame tells how
    // fast the machine was in the same minutes.
    std::vector<double> frames, bareFrames;
    // The 600 frames below zero do the same work as the 1200 that follow but leave no times
    // behind.
    for (int frame = -WARM_UP_FRAMES; frame < FRAMES; ++frame) {
        const Stopwatch watch;
        KeepFighting(BUSIEST_ZOMBIES);
        player.Game().Step();
        view.Draw();
        if (frame < 0) continue;
        // The time has to be read before the bare frame is drawn, or that frame would be counted
        // in it.
        frames.push_back(watch.Milliseconds());
        bareFrames.push_back(TimeBareFrame(bare));
    }
    Report({"busiest field, drawn: median", Median(frames), "ms", AT_MOST, 8,
            fmt::format("a bare frame {:.2f} ms", Median(bareFrames))});
    // Of 1200 frames, the twelve slowest lie above this figure and do not affect it, however long
    // they took.
    Report({"busiest field, drawn: 99th percentile", Percentile(frames, 99), "ms", AT_MOST, 16,
            fmt::format("{}; a bare frame {:.2f} ms", reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                        Percentile(bareFrames, 99))});
}

void MeasureSaving() {
    constexpr int SAVES = 100;
    const drive::TemporaryFolder home;
    const Veteran player(home.Path());
    std::vector<double> working, waiting;
    for (int save = 0; save < SAVES; ++save) {
        const Stopwatch watch;
        UserManager::Save();
        // Waiting for the disk takes no processor time, so this figure leaves the flush out. The
        // time on the wall includes it and appears only in the remark.
        working.push_back(watch.ProcessorSeconds() * 1000);
        waiting.push_back(watch.Milliseconds());
    }
    Report({"a local save, beside the disk's flush", Median(working), "ms", AT_MOST, 5,
            fmt::format("{:.1f} ms with it", Median(waiting))});
}

void MeasureGrowth(int minutesOfPlay) {
    constexpr int PARTS = 8;
    constexpr float SECONDS_BETWEEN_PICTURES = 5;
    // The allocator breathes by about this much.
    constexpr double NO_GROWTH = 2;

    const drive::TemporaryFolder home;
    Veteran player(home.Path());
    desktop::OffscreenView view;
    std::vector<double> sizes;
    for (int part = 0; part < PARTS; ++part) {
        // Play advances in whole strides of five seconds, so a part is rounded up: 10 minutes give
        // parts of 75 seconds, or 15 strides, while 1 minute gives 7.5 seconds, played as 10.
        for (float left = float(minutesOfPlay) * 60 / PARTS; left > 0; left -= SECONDS_BETWEEN_PICTURES) {
            player.Game().RunFor(SECONDS_BETWEEN_PICTURES);
            view.Draw();
            PopupManager::ResetAll();
        }
        // The first size is taken after an eighth of the play, so what the game loads at its start
        // does not pass for growth. A size that shrinks gives a negative figure, which holds.
        sizes.push_back(ResidentMegabytes(getpid()));
    }
    Report({"memory, from the first eighth to the last", sizes.back() - sizes.front(), "MB", AT_MOST,
            NO_GROWTH, fmt::format("{} minutes of play: {:.1f}", minutesOfPlay, fmt::join(sizes, " "))});
}

}  // namespace bench
