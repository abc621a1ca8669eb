// Playing on for a long time, and saying how far that gets.

#include "battle/ObjectManager.h"
#include "drive/Script.h"
#include "state/UserManager.h"

namespace drive {

// Counts played frames, so a change of the clock does not shorten it. The last turn is played out
// and may pass the end.
DRIVE_COMMAND(autoplay) {
    const double end = script.game.Seconds() + arguments.Number();
    while (script.game.Seconds() < end) script.autoplayer.TakeTurn();
}

DRIVE_COMMAND(tutorial) {
    // The limit holds for each step of the tutorial, not for the whole, and is checked between
    // turns.
    const float limit = arguments.Number();
    while (!UserManager::TutorialComplete()) {
        const int step = UserManager::GetTutorial();
        const double began = script.game.Seconds();
        while (UserManager::GetTutorial() == step) {
            if (script.game.Seconds() - began > limit) throw Failure("step {} takes over {} s", step, limit);
            script.autoplayer.TakeTurn();
        }
        fmt::print("step {} took {:.0f} s\n", step, script.game.Seconds() - began);
    }
}

// Prints one row of a table, led by the played time: 5400 s are 90 minutes, shown as 1:30. The
// best stage and the best boss stage are sought separately and may belong to different elements.
DRIVE_COMMAND(pace) {
    int bestStage = 0, bestBoss = 0;
    for (const ATTRIBUTE_TYPE element : EnumValues<ATTRIBUTE_TYPE>()) {
        bestStage = std::max(bestStage, UserManager::GetMaxStage(element));
        bestBoss = std::max(bestBoss, UserManager::GetBossStage(element));
    }
    const int minutes = RoundToInt(static_cast<float>(script.game.Seconds()) / 60);
    fmt::print("| {}:{:02} | {} | {} | {} | {} | {} | {} | {} |\n", minutes / 60, minutes % 60,
               UserManager::GetStage(), bestStage, UserManager::GetLevel(),
               ObjectManager::GetNormalHeroCount(), ObjectManager::GetSpecialHeroCount(), bestBoss - 1,
               script.autoplayer.Returns());
}

}  // namespace drive
