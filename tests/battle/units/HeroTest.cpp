/*
 * Follows single heroes through landing, aiming, firing, reloading, death and revival, and checks
 * the star bonuses of weapons from the game's data. Time advances only through Play, Step and
 * PlayUntil, so the waits are game seconds and the checks between them see a definite moment. Most
 * heroes are built by Gunner with a weapon adapted to the case, and the loss of a dummy shows when
 * and how often they fired.
 */
#include "battle/units/StarBonus.h"
#include "core/OptionManager.h"
#include "platform/scene/Time.h"
#include "support/BattleTest.h"

namespace {

using HeroTest = BattleTest;

TEST_F(HeroTest, ANewHeroLandsOnItsPlaceAtAnySpeed) {
    Define("Effect/landing_dust", "<Object/>");
    for (const float speed : {1.0f, 3.0f, 18.0f}) {
        Time::SetSpeed(speed);
        const Hero& hero = *ObjectManager::NewCreateHero("normal_1");
        EXPECT_EQ(hero.Position().y, 10);
        ASSERT_TRUE(PlayUntil([&] { return !hero.GetMoveOrigin(); }, 0.6f)) << speed;
        // The comparison is exact: even at speed 18, where one step covers a long way, the hero
        // must end on its place and not beyond it.
        EXPECT_EQ(hero.Position(), hero.GetOriginPos());
    }
    EXPECT_EQ(CountShown("Effect/landing_dust"), 3);
}

TEST_F(HeroTest, ANewHerosBadgeWaitsForTheLanding) {
    const Hero& hero = *ObjectManager::NewCreateHero("normal_1");
    const Object& badge = *hero.Owner().Find("Badge");
    Step(3);
    EXPECT_GT(hero.Position().y, 5);
    EXPECT_FALSE(badge.IsActiveSelf()) << "no badge hangs in the air over the road";
    ASSERT_TRUE(PlayUntil([&] { return !hero.GetMoveOrigin(); }, 0.6f));
    EXPECT_TRUE(badge.IsActiveSelf());
}

TEST_F(HeroTest, AnEmptyMagazineAddsTheWeaponsReload) {
    WeaponData pistol = Weapon(WEAPON_TYPE::SINGLE);
    // With two rounds in the magazine, the extra second falls between the second and third hits:
    // 0.5 + 0.3 + 1 = 1.8 seconds instead of 0.8.
    pistol._bulletCount = 2;
    Gunner(pistol);
    const Zombie& zombie = Dummy({0, 0, 10});

    std::vector<double> hits;
    for (int hit = 1; hit <= 4; ++hit) {
        ASSERT_TRUE(PlayUntil([&] { return Lost(zombie) == hit * 100; }, 3));
        hits.push_back(Time::Now());
    }
    EXPECT_NEAR(hits[1] - hits[0], 0.5 + 0.3, 0.05);
    EXPECT_NEAR(hits[2] - hits[1], 0.5 + 0.3 + 1, 0.05);
    EXPECT_NEAR(hits[3] - hits[2], 0.5 + 0.3, 0.05);
}

TEST_F(HeroTest, AHeroTurnsBeforeItFiresAndCanHitCritically) {
    Hero& hero = Gunner(Weapon(WEAPON_TYPE::SINGLE));
    SetStat(hero, STATS::CRITICAL, 101);
    SetStat(hero, STATS::CRITICAL_DAMAGE, 0.5f);
    const Zombie& aside = Dummy({12, 0, 0});
    // This one is straight ahead but 13 away, while the other is 12 away to the side. The nearer
    // is chosen, so the hero has to turn first and is not yet attacking after 1.1 seconds.
    const Zombie& ahead = Dummy({0, 0, 13});

    Play(1.1f);
    EXPECT_EQ(hero.GetStatus(), UNIT_STATUS::NORMAL);
    Play(1);
    EXPECT_EQ(Lost(aside), 300);
    EXPECT_EQ(Lost(ahead), 0);
}

TEST_F(HeroTest, OnlySpecialHeroesFightWithTheAttackOptionOffAndNobodyBetweenStages) {
    OptionManager::EnableAttack(false);
    ObjectManager::CreateHero("normal_10", 3, {});
    const Zombie& zombie = Dummy({0, 0, 10});
    Play(3);
    EXPECT_EQ(Lost(zombie), 0);

    // This hero may fight although the option is still off, so only the stopped stage holds it
    // back.
    Gunner(Weapon(WEAPON_TYPE::SINGLE));
    PlayManager::SetStageStart(false);
    Play(3);
    EXPECT_EQ(Lost(zombie), 0);
    PlayManager::SetStageStart(true);
    Play(1.3f);
    EXPECT_EQ(Lost(zombie), 100);
}

TEST_F(HeroTest, OnlyReviveBringsAHeroBack) {
    WeaponData minigun = Weapon(WEAPON_TYPE::MINIGUN);
    minigun._bulletCount = 1;
    Hero& hero = Gunner(minigun);
    const Zombie& zombie = Dummy({0, 0, 10});
    Kill(hero);

    // The last round of a clip that is still playing.
    hero.OnAttack();
    // Animation events can arrive after death, so they are sent by hand here. Neither they nor
    // healing nor a change of status may revive the hero.
    hero.OnAttackEnd();
    hero.Heal(STURDY);
    EXPECT_FALSE(hero.SetStatus(UNIT_STATUS::NORMAL));
    Play(3);
    EXPECT_FALSE(hero.IsLive());
    EXPECT_TRUE(ObjectManager::AreAllHeroesDead());

    // Damage is measured from here, so that only shots after the revival count.
    const int before = Lost(zombie);
    hero.Revive();
    Play(1.3f);
    EXPECT_GT(Lost(zombie), before);
}

TEST_F(HeroTest, StarsHelpTheWeaponsThatTheyName) {
    // Returns a copy of the weapon's data, so the shared table stays untouched.
    const auto weapon = [](std::string_view id) { return *DataManager::GetWeaponData(id); };
    EXPECT_EQ(StarBonus::Rounds(weapon("minigun"), 7), 30);
    EXPECT_EQ(StarBonus::Rounds(weapon("laser"), 6), 2);
    EXPECT_EQ(StarBonus::Rounds(weapon("pistol"), 1), 0);
    EXPECT_EQ(StarBonus::DotSeconds(weapon("flame_missile"), 7), 2);
    EXPECT_EQ(StarBonus::DotSeconds(weapon("icetank"), 7), 3);
    EXPECT_EQ(StarBonus::BombRange(*DataManager::GetHeroData("hero_6"), 5), 1.2f);
    // At six stars the flamethrower reaches twice its listed range.
    EXPECT_EQ(ObjectManager::CreateHero("veteran_2", 6)->GetWeaponRange(), 2 * weapon("flamethrower")._range);
}

}  // namespace
