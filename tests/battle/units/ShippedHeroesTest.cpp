/*
 * Puts every hero in the data, model and all, on the field once per side and expects a hit or a
 * heal within four seconds.
 */
#include "platform/navigation/Agent.h"
#include "platform/scene/Time.h"
#include "support/PlayTest.h"

namespace {

using ShippedHeroesTest = PlayTest;

// A shot flies as the model's gun points, so a model can miss although every rule is right.
TEST_F(ShippedHeroesTest, EachHitsAZombieOffToOneSideOrHealsItself) {
    BeginVeteran(1, 1);
    Time::SetSpeed(3);
    for (const HeroData* kind : DataManager::GetHeroData()) {
        for (const float side : {-1.0f, 1.0f}) {
            ObjectManager::ReleaseHeroes();
            // Hero and zombie stand 6 apart sideways and 16 lengthwise, about 21 degrees off
            // straight ahead.
            Hero& hero = *ObjectManager::CreateHero(kind->_id, kind->_star, {-3 * side, 0, -2});
            GoTo(1);
            Zombie& zombie = *ObjectManager::CreateZombie("zombie_1");
            // Without its agent the zombie stays where it is put.
            zombie.Owner().Get<Agent>()->SetEnabled(false);
            zombie.Owner().SetPosition({3 * side, 0, 14});

            // Even zero damage costs some health, which gives a healer something to mend.
            hero.Damage(nullptr, 0, false);
            const bool heals = kind->_weapon->_type == WEAPON_TYPE::HEAL;
            EXPECT_TRUE(
                _game.RunUntil(4, [&] { return heals ? hero.GetHPRate() == 1 : zombie.GetHPRate() < 1; }))
                << kind->_id << " on side " << side;
        }
    }
}

}  // namespace
