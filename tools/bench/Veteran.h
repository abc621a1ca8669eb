#pragma once

#include <string>

#include "drive/Script.h"

namespace bench {

constexpr int BUSY_HEROES = 40;
constexpr int BUSY_ZOMBIES = 60;

// The game with no window, in the hands of a player who owns every kind of hero, has that many on the field
// and is not held up by any popup.
class Veteran {
public:
    explicit Veteran(const std::string& home, int heroes = BUSY_HEROES);

    void Run(std::string_view command) { _script.Run(command); }
    drive::Game& Game() { return _script.game; }

private:
    drive::Script _script;
};

// For every frame of a fight that neither side wins: heroes are patched up, and fallen zombies are replaced
// within gunshot. Gives the number replaced.
int KeepFighting(int zombies = BUSY_ZOMBIES);

}  // namespace bench
