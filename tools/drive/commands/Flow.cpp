// Setting a game up, starting it, and letting time pass.

#include <cstdio>

#include <nlohmann/json.hpp>

#include "core/data/DataManager.h"
#include "core/popups/PopupManager.h"
#include "drive/Script.h"
#include "platform/Engine.h"
#include "platform/scene/Scenes.h"
#include "platform/services/Settings.h"
#include "state/UserManager.h"

namespace drive {
namespace {

using Json = nlohmann::ordered_json;

// In played seconds, which makes 36000 frames.
constexpr float LONGEST_START = 600;

Clock::TimePoint ParseTime(const std::string& text) {
    using namespace std::chrono;
    int y = 0, m = 0, d = 0, h = 0, min = 0, s = 0, end = 0;
    // NOLINTNEXTLINE(cert-err34-c): the date is checked below.
    std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2dZ%n", &y, &m, &d, &h, &min, &s, &end);
    const year_month_day date = year(y) / m / d;
    if (end != std::ssize(text) || !date.ok())
        throw Failure("'{}' is no time like 2027-01-03T10:00:00Z", text);
    return sys_days(date) + hours(h) + minutes(min) + seconds(s);
}

// One step of what a new player does to get past the start screen.
void AnswerStartScreen(Finger& finger) {
    // Press returns a problem when it fails, so the second check is pressed only once the first
    // has gone through.
    if (Finger::Controls("AcceptUI::AcceptCheck").size() == 2) {
        if (!finger.Press("AcceptUI::AcceptCheck", 1)) std::ignore = finger.Press("AcceptUI::AcceptCheck", 2);
    } else if (!finger.TryTap("GDPRUI::OK")) {
        finger.TryTap("StartUI::Guest");
    }
}

}  // namespace

DRIVE_COMMAND(given) {
    // Without exceptions, broken JSON gives a discarded value, which is no object either, so one
    // test covers both.
    const Json changes = Json::parse(arguments.Rest(), nullptr, false);
    if (!changes.is_object()) throw Failure("this is no JSON object");
    if (Scenes::Current() == "PlayScene") throw Failure("'given' comes before 'start'");

    // A new player is made from the tables, which the boot reads.
    script.game.Boot();
    SaveSections sections = UserManager::GetNewPlayerSections();
    // Three layers: a new player's sections, replaced whole by those already saved, then changed
    // key by key below.
    for (const auto& [name, text] : SaveFile::Read()) sections[name] = text;
    for (const auto& [name, keys] : changes.items()) {
        if (std::ranges::find(SaveFile::SECTIONS, name) == SaveFile::SECTIONS.end() || !keys.is_object()) {
            throw Failure("'{}' is no section of the save", name);
        }
        Json section = sections.contains(name) ? Json::parse(sections[name]) : Json::object();
        // Replaces only the top keys that are given and keeps the others; a nested object is
        // replaced whole, not merged.
        section.update(keys);
        sections[name] = section.dump();
    }
    // A bad section name throws before this, so the changes are written together or not at all.
    if (!SaveFile::Write(sections)) throw Failure("the save could not be written");
}

DRIVE_COMMAND(setting) {
    const std::string_view name = arguments.Word();
    Settings::Set(name, std::string(arguments.Rest()));
}

DRIVE_COMMAND(boot) {
    script.game.Boot();
}

DRIVE_COMMAND(start) {
    script.game.Boot();
    // The condition also acts: before each frame it answers the start screen, until the play scene
    // is open and its loading is over.
    const bool plays = script.game.RunUntil(LONGEST_START, [&] {
        if (Scenes::Current() == "PlayScene") return !PopupManager::IsLoading();
        AnswerStartScreen(script.finger);
        return false;
    });
    if (!plays) throw Failure("the play scene did not open");
}

DRIVE_COMMAND(open) {
    script.game.Boot();
    const std::string_view path = arguments.Word();
    if (!PopupManager::Popup(path)) throw Failure("there is no template '{}'", path);
    script.game.Step();
}

DRIVE_COMMAND(wait) {
    script.game.RunFor(arguments.Number());
}

DRIVE_COMMAND(clock) {
    const std::string_view time = arguments.Word();
    if (time.starts_with('+') || time.starts_with('-')) {
        // The plus is cut off but the minus stays, as it is part of the number: +90 gives 90 and
        // -90 gives -90. Either one moves the clock without running a frame.
        script.game.GetClock().Advance(
            Arguments(time.substr(time.starts_with('+') ? 1 : 0)).Number<double>());
    } else {
        script.game.GetClock().Set(ParseTime(std::string(time)));
    }
}

DRIVE_COMMAND(backend) {
    // Any word other than down brings the backend up again.
    script.game.SetBackendDown(arguments.Word() == "down");
}

DRIVE_COMMAND(quit) {
    Engine::Quit();
    script.game.Step();
}

}  // namespace drive
