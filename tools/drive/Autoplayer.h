#pragma once

#include <string_view>

#include "core/Enums.h"
#include "drive/Finger.h"
#include "platform/base/Random.h"

namespace drive {

// A simple player, for measuring the game's pace. It may look at the game's state, as a player looks at the
// screen, but it acts through the finger alone. It watches no adverts and buys nothing that is priced in
// money.
class Autoplayer {
public:
    Autoplayer(Game& game, Finger& finger) : _game(game), _finger(finger) {}

    // A second or two at the field, and whatever errand is due.
    void TakeTurn();
    int Returns() const { return _returns; }

private:
    void GoHome();
    void TendField();
    void FollowTutorial();
    void RunErrands();

    void ClaimRewards();
    void Recruit();
    void VisitForge();
    void LevelUpHeroes();
    void FillTeam();
    void FortifyBarrier();
    void LevelUpDrinks();
    void FightBoss();
    bool IsStuck();
    void Return();

    bool Tap(std::string_view handler, std::optional<int> number = {});
    bool Open(std::string_view menuEntry);
    // Taps, and answers the box that may follow. False when the tap failed or was refused for want of
    // something.
    bool Buy(std::string_view handler, std::optional<int> number = {});
    // The control that the tutorial's hand points at; without a hand, the cheapest of the first few.
    std::optional<int> Choose(std::string_view handler, size_t among);

    Game& _game;
    Finger& _finger;
    RandomStream _random{1};
    double _nextErrands = 0;
    int _furthestStage = 0;
    double _lastAdvance = 0;
    int _returns = 0;
};

}  // namespace drive
