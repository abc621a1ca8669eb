#include "drive/Finger.h"

#include <fmt/core.h>

#include "platform/graphics/Camera.h"
#include "platform/scene/Input.h"
#include "platform/scene/Object.h"

namespace drive {
namespace {

constexpr int DRAG_FRAMES = 12;
// A finger rests before it lifts, so that a list does not fly on and a carried hero catches up.
constexpr int REST_FRAMES = 10;

bool Matches(std::string_view bound, std::string_view wanted) {
    return bound == wanted || bound.substr(0, bound.find('(')) == wanted;
}

}  // namespace

std::vector<WidgetReport> Finger::Controls(std::string_view handler) {
    std::vector<WidgetReport> controls = UiInspector::ShownWidgets();
    std::erase_if(controls, [&](const WidgetReport& report) {
        return std::ranges::none_of(report.handlers,
                                    [&](const std::string& bound) { return Matches(bound, handler); });
    });
    return controls;
}

void Finger::Touch(Vec2 pixel, float seconds) {
    Input::PushPress(pixel);
    _game.Step();
    _game.RunFor(seconds);
    Input::PushRelease(pixel);
    _game.Step(2);
}

void Finger::Drag(Vec2 from, Vec2 to) {
    Input::PushPress(from);
    _game.Step();
    for (int frame = 1; frame <= DRAG_FRAMES; ++frame) {
        Input::PushMove(Lerp(from, to, static_cast<float>(frame) / DRAG_FRAMES));
        _game.Step();
    }
    _game.Step(REST_FRAMES);
    Input::PushRelease(to);
    _game.Step(2);
}

void Finger::DragHero(const Object& hero, const Object& onto) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    // A carried hero stays one unit nearer than the finger.
    const std::optional<Vec2> from = camera->WorldToScreen(hero.Position() + Vec3::UP);
    const std::optional<Vec2> to = camera->WorldToScreen(onto.Position().Flat() + Vec3::FORWARD);
    if (from && to) Drag(*from, *to);
}

void Finger::Back() {
    Input::PushKey(Key::BACK);
    _game.Step(2);
}

std::optional<std::string> Finger::Press(std::string_view handler, std::optional<int> number, float seconds) {
    std::vector<WidgetReport> controls = Controls(handler);
    if (number) {
        if (*number < 1 || *number > std::ssize(controls)) {
            return fmt::format("there are {} controls for {}", controls.size(), handler);
        }
        controls = {controls[*number - 1]};
    }

    std::string problem = "is absent";
    for (const WidgetReport& control : controls) {
        problem = "is not interactable";
        if (!control.enabled) continue;
        problem = "is covered";
        UiInspector::ScrollIntoView(*control.widget);
        if (const std::optional<Vec2> point = UiInspector::FindPressPoint(*control.widget)) {
            Touch(*point, seconds);
            return std::nullopt;
        }
    }
    return fmt::format("{} {}", handler, problem);
}

}  // namespace drive
