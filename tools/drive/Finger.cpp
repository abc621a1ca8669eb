/*
 * Turns gestures into input events and steps the game between them, so that the game meets a
 * press, its moves and its release in separate frames. Press finds a control by the handler bound
 * to it and touches a point where it can be reached. Dragging a hero starts from a pixel found by
 * casting rays at its body, and then follows the same path of press, moves and release.
 */
#include "drive/Finger.h"

#include <fmt/core.h>

#include "battle/units/Hero.h"
#include "platform/graphics/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Input.h"
#include "platform/scene/Object.h"

namespace drive {
namespace {

constexpr int DRAG_FRAMES = 12;
// A finger rests before it lifts, so that a list does not fly on and a carried hero catches up.
constexpr int REST_FRAMES = 10;

// A hand takes a hero by what it sees of it: the middle of its body, or the nearest point to it that no other
// figure stands in front of.
std::optional<Vec2> SeenPointOf(const Hero& hero) {
    // Gives a grid of 9 by 9 points. The divisor is 10, so they reach 0.4 of the box's size from
    // its middle and stay off its edges.
    constexpr int STEPS = 4;
    const std::optional<Rect> box = Finger::BodyOnScreen(hero);
    if (!box) return std::nullopt;
    std::vector<Vec2> points;
    for (int x = -STEPS; x <= STEPS; ++x) {
        for (int y = -STEPS; y <= STEPS; ++y) {
            points.push_back(box->Center() + box->Size() * Vec2{float(x), float(y)} / float(2 * STEPS + 2));
        }
    }
    // The middle comes first. A stable sort keeps points of equal distance in grid order, so the
    // choice is the same on each run.
    std::ranges::stable_sort(points, {}, [&](Vec2 point) { return (point - box->Center()).SqrLength(); });
    for (const Vec2 point : points) {
        // The mask leaves just the heroes' layers, so other things in front do not hide a hero
        // from the hand.
        const auto hit =
            Physics::Raycast(Camera::Main()->ScreenPointToRay(point), MaskOf(Layer::HERO, Layer::SPECIAL));
        if (hit && &hit->collider->Owner() == &hero.Owner()) return point;
    }
    // No sampled point shows the hero, so the middle is the best guess and the drag may pick up
    // another figure.
    return box->Center();
}

// "A::B" matches a control bound to "A::B(false)" as well as to "A::B", while "A::B(false)" needs
// that very argument. Without a bracket find gives npos, and substr keeps the whole text.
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

// Even with 0 seconds there is a frame between press and release.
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
    // Frame 12 lands exactly on the target, since Lerp gets 12/12 there. With the press, the rest
    // and the release, a drag takes 25 frames.
    for (int frame = 1; frame <= DRAG_FRAMES; ++frame) {
        Input::PushMove(Lerp(from, to, static_cast<float>(frame) / DRAG_FRAMES));
        _game.Step();
    }
    _game.Step(REST_FRAMES);
    Input::PushRelease(to);
    _game.Step(2);
}

void Finger::DragHero(const Hero& hero, const Hero& onto) {
    // Does nothing, and reports nothing, when either hero has no place on the screen.
    if (const std::optional<Rect> to = BodyOnScreen(onto)) DragHero(hero, to->Center());
}

void Finger::DragHero(const Hero& hero, Vec2 to) {
    if (const std::optional<Vec2> from = SeenPointOf(hero)) Drag(*from, to);
}

std::optional<Rect> Finger::BodyOnScreen(const Hero& hero) {
    const Camera* camera = Camera::Main();
    const Object* body = hero.GetBody();
    if (!camera || !body) return std::nullopt;
    return camera->ScreenBox(*body);
}

void Finger::Back() {
    Input::PushKey(Key::BACK);
    _game.Step(2);
}

std::optional<std::string> Finger::Press(std::string_view handler, std::optional<int> number, float seconds) {
    std::vector<WidgetReport> controls = Controls(handler);
    if (number) {
        // Numbers count from 1 in the order of Controls, and with a number no other control is
        // tried.
        if (*number < 1 || *number > std::ssize(controls)) {
            return fmt::format("there are {} controls for {}", controls.size(), handler);
        }
        controls = {controls[*number - 1]};
    }

    // Holds the obstacle of the last control tried: if the first is disabled and the second
    // covered, the answer is "is covered". "is absent" remains when no control matched.
    std::string problem = "is absent";
    for (const WidgetReport& control : controls) {
        problem = "is not interactable";
        if (!control.enabled) continue;
        problem = "is covered";
        // Scrolling comes before the search for a point, since a control outside its list's view
        // has none to press.
        UiInspector::ScrollIntoView(*control.widget);
        if (const std::optional<Vec2> point = UiInspector::FindPressPoint(*control.widget)) {
            Touch(*point, seconds);
            return std::nullopt;
        }
    }
    return fmt::format("{} {}", handler, problem);
}

}  // namespace drive
