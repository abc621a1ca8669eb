// How well a crowd of heroes reads on the field: a measure of the content, taken as the game itself fills it.

#include "drive/Crowd.h"

#include <algorithm>

#include <fmt/format.h>

#include "battle/ObjectManager.h"
#include "battle/units/Hero.h"
#include "bench/Benchmarks.h"
#include "bench/Measuring.h"
#include "drive/TemporaryFolder.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/UiInspector.h"

namespace bench {
namespace {

using enum Figure::Bound;

constexpr int SEEDS = 5;

struct Crowd {
    double uncovered;  // The mean share of a figure's box that no nearer figure's box covers.
    double clearance;  // Pixels from the lowest figure's foot to the top of the dock.
    int underTheHud;   // Figures and badges that meet a word, a count or a control of the interface.
};

// The area of the union of rectangles, each already cut to the box that they are measured in.
double UnionArea(const std::vector<Rect>& rects) {
    std::vector<float> edges;
    for (const Rect& rect : rects) edges.insert(edges.end(), {rect.x, rect.Right()});
    std::ranges::sort(edges);
    double area = 0;
    for (size_t i = 0; i + 1 < edges.size(); ++i) {
        const float left = edges[i], right = edges[i + 1];
        if (right <= left) continue;
        std::vector<std::pair<float, float>> spans;
        for (const Rect& rect : rects) {
            if (rect.x <= left && rect.Right() >= right) spans.emplace_back(rect.y, rect.Bottom());
        }
        std::ranges::sort(spans);
        float covered = 0, reached = -INFINITY;
        for (const auto& [top, bottom] : spans) {
            covered += std::max(0.0f, bottom - std::max(top, reached));
            reached = std::max(reached, bottom);
        }
        area += double(right - left) * covered;
    }
    return area;
}

constexpr std::string_view INTERFACE = "PlayScene/Interface/";

float DockTop() {
    for (const WidgetReport& widget : UiInspector::ShownWidgets()) {
        if (widget.path.starts_with(INTERFACE) && widget.path.ends_with("/Dock")) return widget.rect.y;
    }
    throw std::runtime_error("the field shows no dock");
}

// What the interface writes or offers to the finger over the field.
std::vector<Rect> Hud() {
    std::vector<Rect> hud;
    for (const WidgetReport& widget : UiInspector::ShownWidgets()) {
        if (widget.path.starts_with(INTERFACE) && (!widget.text.empty() || !widget.handlers.empty()))
            hud.push_back(widget.rect);
    }
    return hud;
}

// The badges show while a twin is in hand, all at once.
std::vector<Rect> Badges(drive::Script& script) {
    for (Hero* hero : ObjectManager::GetHeroList()) hero->SetMergeUI(true, false);
    script.Run("wait 0.1");
    std::vector<Rect> badges;
    for (const WidgetReport& widget : UiInspector::ShownWidgets()) {
        if (widget.path.ends_with("Hero/Badge/Stack")) badges.push_back(widget.rect);
    }
    return badges;
}

int Meeting(const std::vector<Rect>& these, const std::vector<Rect>& those) {
    return static_cast<int>(std::ranges::count_if(these, [&](const Rect& one) {
        return std::ranges::any_of(those, [&](const Rect& other) { return !one.Intersect(other).IsEmpty(); });
    }));
}

Crowd MeasureCrowd(uint64_t seed) {
    const drive::TemporaryFolder home;
    drive::Script script({.home = home.Path(), .seed = seed});
    drive::FillTheField(script);

    const Camera& camera = *Camera::Main();
    std::vector<const Hero*> heroes(ObjectManager::GetHeroList().begin(), ObjectManager::GetHeroList().end());
    const auto depth = [&](const Hero* hero) { return Dot(hero->Position(), camera.Owner().Forward()); };
    std::ranges::sort(heroes, {}, depth);

    std::vector<Rect> boxes;
    for (const Hero* hero : heroes) boxes.push_back(*drive::Finger::BodyOnScreen(*hero));
    double uncovered = 0;
    float lowest = 0;
    for (size_t i = 0; i < boxes.size(); ++i) {
        std::vector<Rect> nearer;
        for (size_t j = 0; j < i; ++j) nearer.push_back(boxes[j].Intersect(boxes[i]));
        uncovered += 1 - UnionArea(nearer) / (double(boxes[i].width) * boxes[i].height);
        lowest = std::max(lowest, boxes[i].Bottom());
    }
    const std::vector<Rect> hud = Hud();
    const int figuresUnder = Meeting(boxes, hud);
    return {uncovered / double(boxes.size()), DockTop() - lowest,
            figuresUnder + Meeting(Badges(script), hud)};
}

}  // namespace

void MeasureCrowd() {
    std::vector<Crowd> crowds;
    for (uint64_t seed = 1; seed <= SEEDS; ++seed)
        crowds.push_back(MeasureInChild([seed] { return MeasureCrowd(seed); }));
    double uncovered = 0;
    for (const Crowd& crowd : crowds) uncovered += crowd.uncovered / SEEDS;
    const Crowd& closest = std::ranges::min(crowds, {}, &Crowd::clearance);
    const Crowd& thickest = std::ranges::min(crowds, {}, &Crowd::uncovered);
    Report({"a crowd of 14: each box uncovered", uncovered * 100, "%", AT_LEAST, 85,
            fmt::format("{:.0f} % in the thickest of {} fields", thickest.uncovered * 100, SEEDS)});
    Report({"a crowd of 14: clear of the dock", closest.clearance, "px", AT_LEAST, 0, ""});
    const int underTheHud = std::ranges::max(crowds, {}, &Crowd::underTheHud).underTheHud;
    Report({"a crowd of 14: figures or badges under the interface", double(underTheHud), "", AT_MOST, 0,
            "in the worst of the fields"});
}

}  // namespace bench
