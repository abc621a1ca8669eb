/*
 * Lays out the current screen at three sizes and prints a line for each widget with a flawed text
 * or place. Proofread resizes the device, runs two frames of zero length, then passes each shown
 * widget to FlawOf. A set kept between calls stops a widget with the same text from being told
 * twice, and the configured size is restored at the end.
 */
#include "drive/Proofreading.h"

#include <iostream>
#include <set>

#include <fmt/core.h>

#include "platform/Engine.h"
#include "platform/base/Strings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiInspector.h"
#include "platform/ui/widgets/ScrollView.h"
#include "platform/ui/widgets/Text.h"

namespace drive {
namespace {

// A raw key is a word with an underscore and nothing but lowercase letters, digits and
// underscores: shop_title counts, Shop_title does not.
bool HasRawKey(std::string_view text) {
    return std::ranges::any_of(SplitWords(text), [](std::string_view word) {
        return Contains(word, "_") &&
               word.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") == word.npos;
    });
}

bool IsOffScreen(const WidgetReport& report) {
    constexpr float TOLERANCE = 1;
    const Object& object = report.widget->Owner();
    if (object.GetInParents<WorldCanvas>()) return false;

    const Vec2 screen = Device::Facts().ScreenSize();
    // With the tolerance, a label that runs from -1 to 721 still fits a screen 720 wide.
    const Rect rect = report.rect.Inset(TOLERANCE);
    const bool acrossFits = rect.x >= 0 && rect.Right() <= screen.x;
    const bool downFits = rect.y >= 0 && rect.Bottom() <= screen.y;
    // A list may run on in the direction in which it scrolls.
    const auto* list = object.GetInParents<ScrollView>();
    if (!list) return !acrossFits || !downFits;
    return list->Rules().flow == Flow::ROW ? !downFits : !acrossFits;
}

// The first match wins, so a widget has at most one flaw, and an empty result means none. A
// control that is not a label is tested only for its place.
std::string_view FlawOf(const WidgetReport& report) {
    const auto* label = dynamic_cast<const Text*>(report.widget);
    if ((label || !report.handlers.empty()) && IsOffScreen(report)) return "off the screen";
    if (!label) return {};
    if (HasRawKey(report.text)) return "raw key";
    if (Contains(report.text, "[a]") || Contains(report.text, "[b]") || Contains(report.text, "[c]"))
        return "placeholder";
    if (label->LacksGlyphs()) return "missing glyph";
    return report.cutOff ? "cut off" : "";
}

// In frames that take no time, so that the script goes on as it would have.
void Resize(Game& game, int width, int height) {
    game.GetDevice().SetResolution(width, height);
    Engine::Step(0);
    Engine::Step(0);
}

}  // namespace

void Proofread(Game& game, std::string_view shot) {
    static std::set<std::string> told;
    for (const auto& [width, height] : {std::pair(720, 1280), {720, 1680}, {960, 1280}}) {
        Resize(game, width, height);
        for (const WidgetReport& report : UiInspector::ShownWidgets()) {
            const std::string_view flaw = FlawOf(report);
            // The insert comes second, so only flawed widgets enter the set.
            if (flaw.empty() || !told.insert(report.path + report.text).second) continue;
            std::cout << fmt::format("FLAW {} {} {}x{}: {}: \"{}\" in {:.0f}x{:.0f} at {}",
                                     game.GetOptions().language, shot, width, height, flaw,
                                     ReplaceAll(report.text, "\n", "\\n"), report.rect.width,
                                     report.rect.height, report.path)
                      << std::endl;
        }
    }
    Resize(game, game.GetOptions().width, game.GetOptions().height);
}

}  // namespace drive
