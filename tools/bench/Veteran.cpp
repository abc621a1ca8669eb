/*
 * Builds the save of a player far beyond the tutorial, starts the game on it and holds a fight at
 * a steady strength. Both constructors take the same path: Boot sets the clock and boots the
 * script's game, then Start loads a save, which is either made here from the hero data or handed
 * in. KeepFighting belongs to no Veteran; it works on the global ObjectManager, so a game must
 * have been started before it is called.
 */
#include "bench/Veteran.h"

#include <array>
#include <fstream>

#include <nlohmann/json.hpp>

#include "battle/ObjectManager.h"
#include "battle/units/Hero.h"
#include "battle/units/Zombie.h"
#include "core/data/DataManager.h"
#include "core/popups/PopupManager.h"
#include "platform/base/Random.h"
#include "platform/navigation/Agent.h"

namespace bench {
namespace {

using nlohmann::json;

// Here a zombie stands a few seconds of the heroes' fire.
constexpr int STAGE = 300;
// The length of a kind's row in count_list. A star of s is counted at index s - 1, and at() throws
// for a star outside 1 to 7.
constexpr int STARS = 7;
constexpr int HEROES_IN_A_ROW = 8;

json Wallet() {
    return {{"tutorial", 21}, {"review", true},     {"level", 128},
            {"stage", STAGE}, {"coin", 90'000'000}, {"max_stage_normal", STAGE},
            {"gem", 900'000}, {"flask", 90'000},    {"soul_stone", 9000}};
}

// Deals the hero kinds out in turn, so with 10 kinds hero 12 is of kind 2. It needs at least one
// hero, because hero_list comes into being with the first push_back and Start reads its size.
json Save(int heroes) {
    const DataManager::HeroList& kinds = DataManager::GetHeroData();
    // These two are made up front so that they are saved as empty arrays when no hero is special.
    json field = {{"shero_list", json::array()}, {"sstar", json::array()}};
    std::vector<std::array<int, STARS>> copies(kinds.size());
    for (int i = 0; i < heroes; ++i) {
        const size_t kind = static_cast<size_t>(i) % kinds.size();
        const HeroData& data = *kinds[kind];
        ++copies[kind].at(static_cast<size_t>(data._star - 1));
        field["hero_list"].push_back(data._id);
        field["star"].push_back(data._star);
        // Hero 0 stands at x -4.2, hero 7 at 4.2, and hero 8 begins again at -4.2. The depth
        // changes with each hero rather than each row, so rows slant: 40 heroes go from 3.0 to
        // -6.75 in steps of 0.25.
        field["hero_x"].push_back(Lerp(-4.2f, 4.2f, float(i % HEROES_IN_A_ROW) / (HEROES_IN_A_ROW - 1)));
        field["hero_z"].push_back(Lerp(3.0f, -7.0f, float(i) / float(heroes)));
        if (!data.IsSpecial()) continue;
        field["shero_list"].push_back(data._id);
        field["sstar"].push_back(data._star);
    }

    // Entry n of count_list, level_list and user_list belongs to the same kind, so all three
    // follow the order of kinds.
    json collection = {{"count_list", copies}, {"level_list", std::vector(kinds.size(), 1)}};
    for (const HeroData* kind : kinds) collection["user_list"].push_back(kind->_id);
    return {{"default", Wallet()}, {"hero", collection}, {"play", field}};
}

}  // namespace

Veteran::Veteran(const std::string& home, int heroes) : _script({.home = home}) {
    Boot();
    Start(Save(heroes));
}

Veteran::Veteran(const std::string& home, const json& save) : _script({.home = home}) {
    Boot();
    Start(save);
}

void Veteran::Boot() {
    // A window may take this save over, and goes by the real clock. Half past, so that a sample taken on the
    // hour never meets the new day's first screens at midnight.
    using namespace std::chrono_literals;
    // At 14:50 UTC the floor gives 14:00 and the clock is set to 13:30.
    Game().GetClock().Set(std::chrono::floor<std::chrono::hours>(std::chrono::system_clock::now()) - 30min);
    Run("boot");
}

void Veteran::Start(const json& save) {
    Run("given " + save.dump());
    Run("start");
    Run("wait 2");
    PopupManager::ResetAll();
    Run(fmt::format("expect heroes == {}", save["play"]["hero_list"].size()));
}

json BusiestSave() {
    std::ifstream file(BUSIEST_SAVE);
    if (!file) throw std::runtime_error("cannot read " BUSIEST_SAVE);
    return json::parse(file);
}

int KeepFighting(int zombies) {
    // The repeats weight the draw: zombie_1 has three of the eight places.
    constexpr std::array KINDS{"zombie_1", "zombie_1", "zombie_1", "zombie_2",
                               "zombie_3", "zombie_4", "zombie_5", "zombie_6"};
    for (Hero* hero : ObjectManager::GetHeroList()) {
        if (!hero->IsLive()) hero->Revive();
        if (hero->GetHPRate() < 0.5f) hero->Heal(static_cast<float>(hero->GetMaxHP()));
    }
    // With 60 wanted and 57 there, three are made; a surplus gives 0 and removes nobody.
    const int missing = std::max(zombies - ObjectManager::GetZombieCount(), 0);
    for (int count = 0; count < missing; ++count) {
        Zombie* zombie =
            ObjectManager::CreateZombie(KINDS[static_cast<size_t>(Random::Int(0, KINDS.size()))]);
        zombie->Owner().Get<Agent>()->Warp({Random::Float(-4, 4), 0, Random::Float(9, 22)});
    }
    return missing;
}

}  // namespace bench
