#pragma once

#include <optional>
#include <string_view>

#include "drive/Game.h"
#include "platform/ui/UiInspector.h"

class Hero;

namespace drive {

// The player's finger. Whatever it does goes through the engine's input, frame by frame.
class Finger {
public:
    explicit Finger(Game& game) : _game(game) {}

    // The shown controls bound to "Class::Handler" or "Class::Handler(ARG)", in drawing order.
    static std::vector<WidgetReport> Controls(std::string_view handler);

    void Touch(Vec2 pixel, float seconds = 0);
    void Drag(Vec2 from, Vec2 to);
    // Picks a hero up by its body and lets go on the middle of another's, as a hand would.
    void DragHero(const Hero& hero, const Hero& onto);
    void DragHero(const Hero& hero, Vec2 to);
    // Where a hero's body is drawn, in pixels. None off the screen or without a body.
    static std::optional<Rect> BodyOnScreen(const Hero& hero);
    void Back();

    // Scrolls a control into view and presses it. Without a number, it is the first that can be pressed.
    // Gives the reason when it cannot be done.
    [[nodiscard]] std::optional<std::string> Press(std::string_view handler, std::optional<int> number = {},
                                                   float seconds = 0);
    bool TryTap(std::string_view handler) { return !Press(handler); }

private:
    Game& _game;
};

}  // namespace drive
