// Looking at the game: its state, its widgets, and what a script expects of them.

#include <iostream>

#include <nlohmann/json.hpp>

#include "battle/ObjectManager.h"
#include "battle/units/Hero.h"
#include "core/popups/PopupManager.h"
#include "drive/Script.h"
#include "platform/Engine.h"
#include "platform/graphics/Camera.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "state/UserManager.h"

namespace drive {
namespace {

using Json = nlohmann::ordered_json;

Json Popups() {
    Json popups = Json::array();
    for (const Object* popup : PopupManager::GetOpenPopups()) popups.push_back(popup->TemplatePath());
    return popups;
}

Json Save(const Game& game) {
    Json save = Json::object();
    // Before the boot the save is an empty object, and UserManager is not asked.
    if (!game.IsBooted()) return save;
    // The sections are JSON texts; parsing them lets a path go on into their keys.
    for (const auto& [name, text] : UserManager::GetSections()) save[name] = Json::parse(text);
    return save;
}

Json RectOf(const Rect& rect) {
    return {RoundToInt(rect.x), RoundToInt(rect.y), RoundToInt(rect.width), RoundToInt(rect.height)};
}

Json Widgets() {
    Json widgets = Json::array();
    for (const WidgetReport& widget : UiInspector::ShownWidgets()) {
        // Only the first handler is shown, and an empty string stands for none.
        widgets.push_back({{"path", widget.path},
                           {"text", widget.text},
                           {"rect", RectOf(widget.rect)},
                           {"handler", widget.handlers.empty() ? "" : widget.handlers.front()},
                           {"enabled", widget.enabled}});
    }
    return widgets;
}

// Nearest the camera first, each with the number that `merge` takes.
Json Field() {
    const Camera* camera = Camera::Main();
    std::vector<const Hero*> heroes(ObjectManager::GetHeroList().begin(), ObjectManager::GetHeroList().end());
    if (camera) {
        // Sorts by the distance along the camera's view, not the straight distance. Heroes at
        // equal depth keep the order of the list, and without a camera the whole list does.
        std::ranges::stable_sort(heroes, {}, [&](const Hero* hero) {
            return Dot(hero->Position() - camera->Owner().Position(), camera->Owner().Forward());
        });
    }
    Json field = Json::array();
    for (const Hero* hero : heroes) {
        const std::optional<Rect> rect = Finger::BodyOnScreen(*hero);
        // Looked up in the unsorted list, since TakeFieldHero counts there: a hero that is second
        // in the list but nearest the camera comes first here with index 1.
        const auto index =
            std::ranges::find(ObjectManager::GetHeroList(), hero) - ObjectManager::GetHeroList().begin();
        // The rect is null for a hero that has no body on the screen.
        field.push_back({{"id", hero->GetHeroID()},
                         {"level", hero->GetLevel()},
                         {"star", hero->GetStar()},
                         {"rect", rect ? RectOf(*rect) : Json()},
                         {"index", index}});
    }
    return field;
}

// Joins the texts of widgets without a handler, so the label of a control that carries its own
// handler is left out. A separator follows each text, the last one too.
Json Texts() {
    std::string texts;
    for (const WidgetReport& widget : UiInspector::ShownWidgets()) {
        if (!widget.text.empty() && widget.handlers.empty()) texts += widget.text + " | ";
    }
    return texts;
}

Json Control(std::string_view handler) {
    const std::vector<WidgetReport> controls = Finger::Controls(handler);
    if (controls.empty()) return "absent";
    // One enabled match is enough, even if others with the same handler are disabled.
    return std::ranges::any_of(controls, &WidgetReport::enabled) ? "enabled" : "disabled";
}

Json Root(const Game& game, std::string_view name) {
    if (name == "scene") return Scenes::Current();
    if (name == "popups") return Popups();
    if (name == "save") return Save(game);
    if (name == "widgets") return Widgets();
    if (name == "field") return Field();
    if (name == "text") return Texts();
    if (name == "loading") return PopupManager::IsLoading();
    if (name == "quit") return Engine::HasQuit();
    if (name == "speed") return Time::Speed();
    if (name == "heroes") return ObjectManager::GetHeroList().size();
    if (name == "zombies") return ObjectManager::GetZombieCount();
    if (name == "opened") return game.GetDevice().opened;
    // Comes after the fixed names: what has a double colon is taken for a handler, and anything
    // else fails.
    if (Contains(name, "::")) return Control(name);
    throw Failure("there is no value '{}'", name);
}

// A key, an index, "length", or "key=value" for the first item that has it. Null when there is none.
Json Member(const Json& value, std::string_view step) {
    // Tested first, so it also wins over a key of that name. An array or object gives its number
    // of items, null gives 0, and a string gives 1, not its number of characters.
    if (step == "length") return value.size();
    if (value.is_object()) return value.value(std::string(step), Json());
    if (const auto index = ParseNumber<size_t>(step); index && value.is_array()) {
        // An index past the end gives null instead of a failure.
        return *index < value.size() ? value[*index] : Json();
    }
    const std::vector<std::string_view> sides = Split(step, '=');
    for (const Json& item : value) {
        // Values other than strings are compared by their JSON text, so level=3 finds the number 3
        // and enabled=true finds the boolean. The first item that matches is returned whole.
        const Json found = item.is_object() ? item.value(std::string(sides.front()), Json()) : Json();
        if (sides.size() == 2 &&
            (found.is_string() ? found.get<std::string>() : found.dump()) == sides.back())
            return item;
    }
    return {};
}

// Walks the path from left to right: field.level=3.index takes the heroes, picks the first of
// level 3 and gives its index. After a missing step the value is null, and further steps on null
// give null again, except length, which gives 0.
Json ValueAt(const Game& game, std::string_view path) {
    const std::vector<std::string_view> steps = Split(path, '.');
    Json value = Root(game, steps.front());
    for (size_t i = 1; i < steps.size(); ++i) value = Member(value, steps[i]);
    return value;
}

// JSON, a bare word, or "$name" with an optional "+ N" or "- N".
Json TakeExpected(const Script& script, Arguments& arguments) {
    if (!arguments.Peek().starts_with('$')) {
        const std::string_view text = arguments.Rest();
        // What does not parse as JSON is taken as a string, so PlayScene needs no quotes. A bare 3
        // is a number and a bare true a boolean; to expect them as text, they must be quoted.
        const Json parsed = Json::parse(text, nullptr, false);
        return parsed.is_discarded() ? Json(text) : parsed;
    }
    const std::string_view name = arguments.Word().substr(1);
    const auto found = script.remembered.find(name);
    if (found == script.remembered.end()) throw Failure("nothing is remembered as '{}'", name);
    Json value = Json::parse(found->second);
    while (!arguments.IsEmpty()) {
        // Signs and numbers are separate words, taken from left to right: with 100 remembered, "+
        // 50 - 20" gives 130. Any sign other than the minus adds.
        const double sign = arguments.Word() == "-" ? -1 : 1;
        value = value.get<double>() + sign * arguments.Number<double>();
    }
    return value;
}

bool Holds(const Json& actual, std::string_view relation, const Json& expected) {
    if (relation == "==") return actual == expected;
    if (relation == "!=") return actual != expected;
    if (relation == "lacks") return !Holds(actual, "contains", expected);
    if (relation == "contains") {
        // Looks for an equal item in an array, or an equal value, not a key, in an object. Null
        // contains nothing, so lacks holds for it.
        if (!actual.is_string()) return std::find(actual.begin(), actual.end(), expected) != actual.end();
        // In a string, an expected number is sought by its digits.
        return Contains(actual.get<std::string>(),
                        expected.is_string() ? expected.get<std::string>() : expected.dump());
    }
    // An order between values that are not both numbers does not hold, so a value that is still
    // null lets within wait for it.
    if (!actual.is_number() || !expected.is_number()) return false;
    if (relation == "<") return actual < expected;
    if (relation == "<=") return actual <= expected;
    if (relation == ">") return actual > expected;
    if (relation == ">=") return actual >= expected;
    throw Failure("there is no relation '{}'", relation);
}

// Looks first and waits afterwards, so with a patience of 0 no frame runs. With 0.25 s it waits
// three times for 6 frames and looks four times before it fails. The expected value is taken once,
// before any waiting.
void Expect(Script& script, Arguments& arguments, float patience) {
    constexpr float LOOK_EVERY = 0.1f;
    const std::string_view path = arguments.Word();
    const std::string_view relation = arguments.Word();
    const Json expected = TakeExpected(script, arguments);
    for (; !Holds(ValueAt(script.game, path), relation, expected); patience -= LOOK_EVERY) {
        if (patience <= 0) throw Failure("{} is {}", path, ValueAt(script.game, path).dump());
        script.game.RunFor(LOOK_EVERY);
    }
}

void Print(const Json& value) {
    // Flushed with each line, so that a program reading through a pipe gets the answer at once.
    std::cout << value.dump() << std::endl;
}

}  // namespace

DRIVE_COMMAND(state) {
    Print({{"scene", Scenes::Current()}, {"popups", Popups()}, {"save", Save(script.game)}});
}

DRIVE_COMMAND(widgets) {
    Print(Widgets());
}

DRIVE_COMMAND(print) {
    Print(ValueAt(script.game, arguments.Word()));
}

DRIVE_COMMAND(expect) {
    Expect(script, arguments, 0);
}

DRIVE_COMMAND(within) {
    // The seconds are read before the body of Expect takes the path, so they stand first on the
    // line.
    Expect(script, arguments, arguments.Number());
}

DRIVE_COMMAND(remember) {
    const std::string name(arguments.Word());
    const std::string_view path = arguments.Word();
    const Json value = ValueAt(script.game, path);
    if (value.is_null()) throw Failure("there is no {}", path);
    // Kept as JSON text, so later changes in the game do not reach it. The same name again
    // replaces the old value.
    script.remembered[name] = value.dump();
}

}  // namespace drive
