// What a player does: taps, drags, keys.

#include "platform/scene/Input.h"

#include "battle/ObjectManager.h"
#include "battle/units/Hero.h"
#include "drive/Script.h"
#include "platform/base/EnumNames.h"

namespace drive {
namespace {

// Takes a word such as #2 and gives 2. Any other word stays in the arguments for the next reader.
std::optional<int> TakeMatchNumber(Arguments& arguments) {
    if (!arguments.Peek().starts_with('#')) return std::nullopt;
    return Arguments(arguments.Word().substr(1)).Number<int>();
}

Vec2 TakePixel(Arguments& arguments) {
    // Braces evaluate from left to right, so x is read before y; the arguments of a plain call
    // would have no such order.
    return {arguments.Number(), arguments.Number()};
}

// The index is the one that the field value prints, not the place of the hero in that sorted list.
const Hero& TakeFieldHero(Arguments& arguments) {
    const auto index = arguments.Number<size_t>();
    const auto& heroes = ObjectManager::GetHeroList();
    if (index >= heroes.size()) throw Failure("the field has {} heroes", heroes.size());
    return *heroes[index];
}

}  // namespace

DRIVE_COMMAND(tap) {
    const std::string_view handler = arguments.Word();
    if (const auto problem = script.finger.Press(handler, TakeMatchNumber(arguments)))
        throw Failure("{}", *problem);
}

DRIVE_COMMAND(hold) {
    const std::string_view handler = arguments.Word();
    std::optional<int> number = TakeMatchNumber(arguments);
    const float seconds = arguments.Number();
    // The match number may stand before or after the seconds: "#2 1.5" and "1.5 #2" mean the same.
    if (!number) number = TakeMatchNumber(arguments);
    if (const auto problem = script.finger.Press(handler, number, seconds)) throw Failure("{}", *problem);
}

DRIVE_COMMAND(touch) {
    script.finger.Touch(TakePixel(arguments));
}

DRIVE_COMMAND(drag) {
    // Read in a statement of its own, so that the start is taken from the line before the end.
    const Vec2 from = TakePixel(arguments);
    script.finger.Drag(from, TakePixel(arguments));
}

DRIVE_COMMAND(merge) {
    const Hero& hero = TakeFieldHero(arguments);
    script.finger.DragHero(hero, TakeFieldHero(arguments));
}

DRIVE_COMMAND(type) {
    Input::PushText(std::string(arguments.Rest()));
    script.game.Step();
}

DRIVE_COMMAND(key) {
    const std::string_view name = arguments.Word();
    const std::optional<Key> key = ParseEnum<Key>(name);
    if (!key) throw Failure("there is no key '{}'", name);
    // All presses are queued before the one frame below runs. Without a count there is one press,
    // and a count of 0 gives none.
    for (int times = arguments.IsEmpty() ? 1 : arguments.Number<int>(); times > 0; --times)
        Input::PushKey(*key);
    script.game.Step();
}

DRIVE_COMMAND(back) {
    script.finger.Back();
}

}  // namespace drive
