// A player with no plan and no mercy.

#include <map>

#include "battle/ObjectManager.h"
#include "battle/stage/PlayScene.h"
#include "battle/units/Hero.h"
#include "core/data/DataManager.h"
#include "core/popups/PopupManager.h"
#include "drive/Script.h"
#include "platform/Engine.h"
#include "platform/base/Random.h"
#include "state/UserManager.h"

namespace drive {
namespace {

constexpr int ACTIONS_BETWEEN_RESTS = 250;

bool IsOnTop(std::string_view popup) {
    const std::vector<Object*> popups = PopupManager::GetOpenPopups();
    // The last of the open popups counts as the top one.
    return !popups.empty() && popups.back()->TemplatePath() == popup;
}

void CheckBalances() {
    for (const MONEY_TYPE type : EnumValues<MONEY_TYPE>()) {
        if (UserManager::GetMoney(type) < 0) throw Failure("the balance of {} is negative", EnumName(type));
    }
    for (const ATTRIBUTE_TYPE element : EnumValues<ATTRIBUTE_TYPE>()) {
        if (UserManager::GetStone(element) < 0)
            throw Failure("the {} stones are negative", EnumName(element));
    }
    if (std::min({UserManager::GetRefillCount(), UserManager::GetDashCount(), UserManager::GetBossCount(),
                  UserManager::GetScoutReset()}) < 0) {
        throw Failure("a count of refills, dashes or tickets is negative");
    }
}

// Every normal hero that is owned stands on the field, and every hero on the field is owned.
void CheckRoster() {
    // There is nothing to compare with the roster while the field does not stand.
    if (!PlayScene::IsFieldStanding()) return;
    std::map<std::pair<std::string, int>, int> fielded;
    for (const Hero* hero : ObjectManager::GetHeroList()) {
        if (!UserManager::GetUserHero(hero->GetHeroID()))
            throw Failure("{} is not in the roster", hero->GetHeroID());
        // Counted by hero and star, as the roster keeps its copies.
        ++fielded[{hero->GetHeroID(), hero->GetStar()}];
    }
    for (const UserHeroData& owned : UserManager::GetUserHero()) {
        const bool special = DataManager::GetHeroData(owned._id)->IsSpecial();
        for (int star = 1; star <= UserHeroData::TOP_STAR; ++star) {
            const int standing = fielded[{owned._id, star}], copies = owned._count[star];
            // Of a special hero at most one copy may stand, and none need to; of a normal hero all
            // must. With 3 copies, a special hero may stand 0 or 1 times and a normal one exactly
            // 3 times. A pair that was not counted above reads as 0.
            if (special ? standing <= std::min(copies, 1) : standing == copies) continue;
            throw Failure("{} at star {}: {} on the field, {} in the roster", owned._id, star, standing,
                          copies);
        }
    }
}

// Picks random actions and plays them through the script's finger and game. Its own random stream
// is seeded with one draw from Random, so its choices take nothing more from the numbers that the
// game draws.
class Monkey {
public:
    explicit Monkey(Script& script)
        : _game(script.game), _finger(script.finger), _random(Random::Int(0, 1 << 30)) {}

    void Act() {
        // The one thing that it must not do is leave.
        if (std::ranges::count(PopupManager::GetOpenPopups(), "UI/ExitUI", &Object::TemplatePath) > 0)
            return Dismiss();

        // The roll is from 0 to 99, and each bound below includes the shares before it: 62 in 100
        // press a control, 2 of them as a long hold, 8 touch, 5 drag, 8 drag a hero, 9 go back, 6
        // wait, 1 moves the clock and 1 switches the backend.
        const int roll = _random.Int(0, 100);
        if (roll < 62) return PressAControl(roll < 2 ? _random.Float(0.5f, 2) : 0);
        if (roll < 70) return _finger.Touch(AnyPixel());
        if (roll < 75) return _finger.Drag(AnyPixel(), AnyPixel());
        if (roll < 83) return DragAHero();
        if (roll < 92) return _finger.Back();
        if (roll < 98) return _game.RunFor(_random.Float(0, 1));
        if (roll < 99) return JumpTheClock();
        // Down for one draw in three, otherwise up.
        _game.SetBackendDown(_random.Int(0, 3) == 0);
    }

    // With the backend up and its complaints answered, no overlay may stay.
    void Rest() {
        _game.SetBackendDown(false);
        // The condition also acts, dismissing popups as they come to the top. Dismiss runs 18
        // frames of its own, which do not count toward the 10 s.
        const bool free = _game.RunUntil(10, [&] {
            if (IsOnTop("UI/OkUI") || IsOnTop("UI/ExitUI")) Dismiss();
            return !PopupManager::IsLoading();
        });
        if (!free) throw Failure("the loading overlay stays");
    }

private:
    Vec2 AnyPixel() { return Device::Facts().ScreenSize() * Vec2{_random.Float(0, 1), _random.Float(0, 1)}; }

    template <class T>
    T& AnyOf(std::vector<T>& items) {
        // The upper bound is exclusive, so the list must not be empty. The result refers into the
        // list and holds only until that is changed.
        return items[_random.Int(0, static_cast<int>(items.size()))];
    }

    void Dismiss() {
        _finger.Back();
        _game.RunFor(0.3f);
    }

    void PressAControl(float seconds) {
        std::vector<WidgetReport> controls = UiInspector::ShownWidgets();
        std::erase_if(controls,
                      [](const WidgetReport& report) { return report.handlers.empty() || !report.enabled; });
        while (!controls.empty()) {
            // The pick is swapped to the end and removed, so no control is tried twice.
            std::swap(AnyOf(controls), controls.back());
            Widget& control = *controls.back().widget;
            controls.pop_back();
            // A control further down a list may have no point to press until it is scrolled into
            // view.
            UiInspector::ScrollIntoView(control);
            if (const std::optional<Vec2> point = UiInspector::FindPressPoint(control))
                return _finger.Touch(*point, seconds);
        }
        // Reached when no control could be pressed; time still passes, so that the screen may
        // change.
        _game.RunFor(0.2f);
    }

    void DragAHero() {
        std::vector<Hero*> heroes = ObjectManager::GetHeroList();
        if (heroes.empty()) return;
        // Copies the pointer, since the erasing below moves the items that AnyOf refers to.
        const Hero* hero = AnyOf(heroes);
        // The picked hero itself stays in the list, so it is never empty, and the hero may be
        // dropped on itself.
        std::erase_if(heroes, [&](const Hero* other) { return other->GetLevel() != hero->GetLevel(); });
        _finger.DragHero(*hero, *AnyOf(heroes));
    }

    void JumpTheClock() {
        // In seconds, back as well as forward; 90000 s are 25 hours, so that jump always reaches
        // another day. The played time of the game does not change.
        std::vector<double> jumps{-90000, -100, 70, 2000, 15000, 90000};
        _game.GetClock().Advance(AnyOf(jumps));
    }

    Game& _game;
    Finger& _finger;
    RandomStream _random;
};

}  // namespace

DRIVE_COMMAND(monkey) {
    Monkey monkey(script);
    const int count = arguments.Number<int>();
    for (int action = 1; action <= count; ++action) {
        try {
            monkey.Act();
            // With 600 actions it rests after 250, 500 and 600, so even a short run ends with a
            // rest.
            if (action % ACTIONS_BETWEEN_RESTS == 0 || action == count) monkey.Rest();
            if (Engine::HasQuit()) throw Failure("the game has quit");
            CheckBalances();
            CheckRoster();
        } catch (const Failure& failure) {
            // Adds the number of the action to the message; exceptions other than Failure pass
            // through unchanged.
            throw Failure("at action {}: {}", action, failure.what());
        }
    }
}

}  // namespace drive
