#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "drive/Script.h"

namespace bench {

constexpr int BUSY_HEROES = 40;
constexpr int BUSY_ZOMBIES = 60;

// The busiest field that the game itself reaches in the pace player's eight hours (tools/drive/pace.drive
// with seed 1): 3:13 into them, the heroes of stage 70 stood against this many zombies.
constexpr int BUSIEST_ZOMBIES = 54;

// The game with no window, in the hands of a player who owns every kind of hero, has that many on the field
// and is not held up by any popup.
class Veteran {
public:
    explicit Veteran(const std::string& home, int heroes = BUSY_HEROES);
    // The same with the save sections that are given instead.
    Veteran(const std::string& home, const nlohmann::json& save);

    void Run(std::string_view command) { _script.Run(command); }
    drive::Game& Game() { return _script.game; }

private:
    void Boot();
    void Start(const nlohmann::json& save);

    drive::Script _script;
};

// The save sections of the pace player at the busiest field (tools/bench/busiest.json).
nlohmann::json BusiestSave();

// For every frame of a fight that neither side wins: heroes are patched up, and fallen zombies are replaced
// within gunshot. Gives the number replaced.
int KeepFighting(int zombies = BUSY_ZOMBIES);

}  // namespace bench
