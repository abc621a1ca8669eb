#pragma once

#include <deque>

#include "battle/BattleHooks.h"
#include "battle/ObjectManager.h"
#include "battle/PlayManager.h"
#include "battle/defence/BarrierControl.h"
#include "battle/units/Hero.h"
#include "battle/units/Zombie.h"
#include "core/data/DataManager.h"
#include "state/UserManager.h"
#include "support/EngineTest.h"

// A new player's battlefield with a stage running, but no scene, waves or screens. Every model is a stick
// figure whose attack raises Attack after 0.1 s and AttackEnd after 0.3 s, so that no test hangs on the art.
class BattleTest : public EngineTest {
protected:
    static constexpr float STURDY = 1'000'000;
    static constexpr float TEST_POWER = 100;

    BattleTest();

    // A hero of a made-up, special kind with that weapon: 100 power a hit, a hit each half second, never a
    // critical one, and no element bonus against a zombie.
    Hero& Gunner(const WeaponData& weapon, Vec3 at = {}, int star = 4, std::string_view model = "test");
    static WeaponData Weapon(WEAPON_TYPE type);
    static Zombie& Spawn(std::string_view id, Vec3 at);
    // A zombie that stays where it is, has no defence and is not killed by accident.
    static Zombie& Dummy(Vec3 at);
    static BarrierControl& BuildLine();

    static void SetStat(Unit& unit, STATS stat, float value);
    static void MakeSturdy(Unit& unit);
    static int Lost(const Unit& unit) { return unit.GetMaxHP() - unit.GetCurrentHP(); }
    static void Kill(Unit& unit) { unit.Damage(nullptr, 1e30f, false); }
    static void FinishTutorial();

    // In seconds of game time, whatever the speed.
    void Play(float seconds);
    bool PlayUntil(const std::function<bool()>& done, float seconds);
    static int CountShown(std::string_view templatePath);

    // What the battle has asked of the screens, with the size of the field at the time of a reveal.
    std::vector<std::string> _screens;

private:
    std::deque<WeaponData> _weapons;
    std::deque<HeroData> _kinds;
};
