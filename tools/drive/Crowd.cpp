/*
 * Loads a fixed save, starts the game and fills the field: normal heroes come from taps on the
 * Create button, special ones straight from ObjectManager. The script must be ready to take a
 * save, since "given" comes before "start".
 */
#include "drive/Crowd.h"

#include <nlohmann/json.hpp>

#include "battle/ObjectManager.h"

namespace drive {
namespace {

constexpr int NORMAL_HEROES = 12;
constexpr std::array SPECIAL_HEROES{"veteran_1", "hero_2"};

// Past the tutorial, with Create charged, every level met and nothing on the field; stage 1 keeps everybody
// standing.
std::string Player() {
    const nlohmann::json save = {
        {"default",
         {{"tutorial", 21},
          {"attendance", 1},
          {"attendance_reward", true},
          {"daily_time", 63934617600},
          {"review", true},
          {"stage", 1},
          {"max_stage_normal", 40},
          {"refill", 30}}},
        {"hero",
         {{"user_list",
           {"normal_1", "normal_2", "normal_3", "normal_4", "normal_5", "normal_6", "normal_7", "normal_8",
            "normal_9", "normal_10"}}}},
        {"play", {{"hero_list", nlohmann::json::array()}, {"shero_list", nlohmann::json::array()}}}};
    return save.dump();
}

}  // namespace

void FillTheField(Script& script) {
    script.Run("given " + Player());
    script.Run("start");
    // Each tap relies on the charges in the save, whose refill of 30 is more than the twelve
    // needed.
    for (int hero = 0; hero < NORMAL_HEROES; ++hero) script.Run("tap MainUI::CreateHero");
    for (const char* id : SPECIAL_HEROES) ObjectManager::NewCreateHero(id);
    script.Run("wait 3");
    // Fourteen in all. The check comes after the wait and catches a tap that made no hero.
    script.Run(fmt::format("expect heroes == {}", NORMAL_HEROES + SPECIAL_HEROES.size()));
}

}  // namespace drive
