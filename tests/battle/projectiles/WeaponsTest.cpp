/*
 * Fires weapons at rows of dummies and compares what each dummy has lost, once at speed 1 and once
 * at speed 3. A test places its targets with Stand, arms a hero through Gunner, and mostly lets
 * OneAttack play a single attack to its end. Losses are listed in the order in which the dummies
 * were placed, so an expected list reads like the list of places. The hits of most weapons here
 * cost 100, which makes the number of hits visible in the totals.
 */
#include "battle/projectiles/AttackRegion.h"
#include "battle/projectiles/Bullet.h"
#include "core/resources/ResourceManager.h"
#include "platform/scene/Time.h"
#include "support/BattleTest.h"

namespace {

using enum WEAPON_TYPE;
using Losses = std::vector<int>;

// Each type of weapon, at the game's slowest and fastest speed.
class WeaponsTest : public BattleTest, public testing::WithParamInterface<float> {
protected:
    // The speed is set in the constructor so that it already holds when the test body places its
    // first unit.
    WeaponsTest() { Time::SetSpeed(GetParam()); }

    // A weapon whose hits spread over a radius of 2. Only RANGE flies straight; the other types
    // get a curved path.
    static WeaponData Blast(WEAPON_TYPE type) {
        WeaponData weapon = Weapon(type);
        weapon._bombRange = 2;
        weapon._curve = type != RANGE;
        weapon._speed = 28;
        return weapon;
    }

    void Stand(std::initializer_list<Vec3> places) {
        for (const Vec3 place : places) _dummies.push_back(&Dummy(place));
    }

    Losses GetLosses() const {
        Losses losses;
        for (const Zombie* dummy : _dummies) losses.push_back(Lost(*dummy));
        return losses;
    }

    // What the dummies lose by the hero's first attack. It is then sent out of range.
    Losses OneAttack(Hero& hero) {
        EXPECT_TRUE(PlayUntil([&] { return hero.GetStatus() == UNIT_STATUS::ATTACK; }, 3));
        // This leaves time for the attack to let go of its shots before the hero is moved away. A
        // second attack would spoil the totals.
        Play(0.3f);
        hero.Owner().SetPosition({0, 0, -100});
        hero.Revive();
        Play(3);
        // A shot still in flight could change the losses after they are read.
        EXPECT_TRUE(Object::FindAllShown<Bullet>().empty());
        return GetLosses();
    }

    std::vector<Zombie*> _dummies;
};

INSTANTIATE_TEST_SUITE_P(Speeds, WeaponsTest, testing::Values(1.0f, 3.0f));

TEST_P(WeaponsTest, SingleStopsInTheFirstEvenAtTheEndOfItsRange) {
    Stand({{0, 0, 19.7f}, {0, 0, 19.9f}});
    // The comrade stands in the line of fire, so this also shows that shots pass through heroes
    // without harm.
    const Hero& comrade = Gunner(Weapon(MELEE), {0, 0, 5});
    EXPECT_EQ(OneAttack(Gunner(Weapon(SINGLE))), (Losses{100, 0}));
    EXPECT_EQ(Lost(comrade), 0);
}

TEST_P(WeaponsTest, SpearPiercesAllInItsRange) {
    // The fourth dummy is 2 to the side of the line and the fifth lies beyond the range. The first
    // three share the line and are each hit once.
    Stand({{0, 0, 8}, {0, 0, 9}, {0, 0, 19.5f}, {2, 0, 12}, {0, 0, 23}});
    EXPECT_EQ(OneAttack(Gunner(Weapon(SPEAR))), (Losses{100, 100, 100, 0, 0}));
}

TEST_P(WeaponsTest, BurstFiresThree) {
    Stand({{0, 0, 10}, {0, 0, 12}});
    EXPECT_EQ(OneAttack(Gunner(Weapon(BURST))), (Losses{300, 0}));
}

TEST_P(WeaponsTest, ShotgunFansOutFive) {
    // Seen from the hero, 1.4 across at 16 ahead is about 5 degrees and 2.7 is about 10, so the
    // shots lie some 5 degrees apart. The last dummy, at nearly 16 degrees, is outside the fan.
    Stand({{0, 0, 15}, {-2.7f, 0, 16}, {-1.4f, 0, 16}, {1.4f, 0, 16}, {2.7f, 0, 16}, {4.5f, 0, 16}});
    EXPECT_EQ(OneAttack(Gunner(Weapon(SHOTGUN))), (Losses{100, 100, 100, 100, 100, 0}));
}

TEST_P(WeaponsTest, RangeBurstsWhereItTouches) {
    // The shot bursts on the near side of the first dummy, short of 10. The one at 12 is therefore
    // more than 2 away, while 1.9 to the side is still reached.
    Stand({{0, 0, 10}, {1.9f, 0, 10}, {0, 0, 12}});
    EXPECT_EQ(OneAttack(Gunner(Blast(RANGE))), (Losses{100, 100, 0}));
}

TEST_P(WeaponsTest, GrenadeComesDownOnItsTargetAndLeavesItsBurn) {
    Stand({{0, 0, 18}, {1.5f, 0, 18}, {0, 0, 22}});
    Play(2.6f);
    WeaponData weapon = Blast(GRENADE);
    weapon._id = "ice_launcher";
    // With the second that the star adds, the burn lasts 0.45 + 1 = 1.45 seconds. The bonus
    // depends on the weapon, hence the id above.
    weapon._dotTime = 0.45f;
    EXPECT_EQ(OneAttack(Gunner(weapon, {}, 5)), (Losses{150, 150, 0})) << "the fifth star adds a second";
}

TEST_P(WeaponsTest, MultipleFiresEachTubeInTurn) {
    Stand({{0, 0, 15}, {1.5f, 0, 15}});
    Hero& hero = Gunner(Blast(MULTIPLE), {}, 4, "test_rack");
    ASSERT_TRUE(PlayUntil([&] { return Lost(*_dummies[0]) > 0; }, 3));
    EXPECT_EQ(GetLosses(), (Losses{100, 100}));
    // The shooter dies after the first hit, yet the other 300 must still land on both dummies.
    Kill(hero);
    Play(4);
    EXPECT_EQ(GetLosses(), (Losses{400, 400}));
}

TEST_P(WeaponsTest, DropBombsAllAlongItsWay) {
    Stand({{0, 0, 8}, {1.5f, 0, 13}, {0, 0, 21.5f}, {5, 0, 13}});
    WeaponData weapon = Blast(DROP);
    weapon._speed = 10;
    weapon._dropWeapon = "drone_bomb";
    const Losses losses = OneAttack(Gunner(weapon));
    // Neighbouring bombs can overlap on one dummy, so only a minimum is certain. The last dummy is
    // 5 to the side, outside the radius of 2.
    EXPECT_GE(losses[0], 100);
    EXPECT_GE(losses[1], 100);
    EXPECT_GE(losses[2], 100);
    EXPECT_EQ(losses[3], 0);
}

TEST_P(WeaponsTest, RegionHitsWhoeverEntersWhileItLasts) {
    Stand({{0, 0, 15}, {10, 0, 25}});
    WeaponData weapon = Blast(REGION);
    weapon._id = "icetank";
    weapon._end = "test";
    weapon._regionTime = 2;
    EXPECT_EQ(OneAttack(Gunner(weapon, {}, 6)), (Losses{200, 0})) << "the burst, then the area";

    // At six stars it is twice as wide, and lasts two seconds longer.
    _dummies[1]->Owner().SetPosition({3.8f, 0, 14.5f});
    // The dummy now stands about 3.83 from the first one: outside the plain radius of 2, but
    // inside the doubled radius of 4. The first dummy stays at 200, so the area hits a zombie once
    // and not repeatedly.
    Play(0.5f);
    EXPECT_EQ(GetLosses(), (Losses{200, 100}));
    // The area lasts 2 + 2 = 4 seconds. By the end of this wait some 5.3 seconds have passed since
    // the attack began.
    Play(1.5f);
    EXPECT_TRUE(Object::FindAllShown<AttackRegion>().empty());
}

TEST_P(WeaponsTest, ChainLeapsOncePerStarAfterTheFirst) {
    // The last dummy is 4 from the third, just as the third is from the second. It is spared by
    // the number of leaps, not by the distance.
    Stand({{0, 0, 10}, {3, 0, 11}, {3, 0, 15}, {3, 0, 19}});
    EXPECT_EQ(OneAttack(Gunner(Weapon(CHAIN))), (Losses{100, 100, 100, 0}));
}

TEST_P(WeaponsTest, ChainNeverHitsOneZombieTwice) {
    Stand({{0, 0, 10}, {0, 0, 5}, {0, 0, 2}, {0, 0, 14}, {0, 0, 60}});
    Hero& hero = Gunner(Weapon(MELEE), {0, 0, -100}, 7);
    const WeaponData chain = Weapon(CHAIN);
    // The shot starts at 3.5 and is aimed at 10, so the dummy at 5 is in its way and is hit first.
    // The hero stands far off with a melee weapon and adds nothing to the losses.
    Bullet::Take(Bullet::SHOT, {0, 1, 3.5f}).Initialize(&hero, chain, _dummies[0], {}, 100, 0);
    Play(3);
    // It leaps from 5 back to 2, and on its way to 14 passes through 5 again and ends on 10.
    EXPECT_EQ(GetLosses(), (Losses{100, 100, 100, 0, 0}));
    EXPECT_TRUE(Object::FindAllShown<Bullet>().empty());
}

TEST_P(WeaponsTest, MinigunEmptiesItsMagazineAndThenRests) {
    Stand({{0, 0, 10}});
    WeaponData weapon = Weapon(MINIGUN);
    weapon._bulletCount = 10;
    weapon._reload = 5;
    Hero& hero = Gunner(weapon);
    // Ten rounds at 0.1 second take about one second, followed by 5 seconds of rest. So the total
    // is 1000 at 2 and at 5 seconds, and the second clip is spent by 8.
    SetStat(hero, STATS::RELOAD, 0.1f);
    Play(2);
    EXPECT_EQ(GetLosses(), Losses{1000});
    Play(3);
    EXPECT_EQ(GetLosses(), Losses{1000});
    Play(3);
    EXPECT_EQ(GetLosses(), Losses{2000});
}

TEST_P(WeaponsTest, SprayBurnsAllInLineForItsSeconds) {
    Stand({{0, 0, 10}, {0, 0, 15}, {0, 0, 25}});
    WeaponData weapon = Weapon(SPRAY);
    weapon._bulletCount = 2;
    weapon._reload = 5;
    Hero& hero = Gunner(weapon);
    SetStat(hero, STATS::RELOAD, 0.19f);
    Play(3.5f);
    const Losses losses = GetLosses();
    // Ten by the clock, and one for each round of the clip.
    EXPECT_NEAR(losses[0], 1700, 100);
    EXPECT_EQ(losses[1], losses[0]);
    EXPECT_EQ(losses[2], 0);
    // No burn goes on past the first reading, and 6.5 seconds in all are too few for a second clip
    // after the rest.
    Play(3);
    EXPECT_EQ(GetLosses(), losses);
}

TEST_P(WeaponsTest, HealMendsAllInRangeButRaisesNobody) {
    Stand({{0, 0, 10}});
    Hero& medic = Gunner(Weapon(HEAL));
    Hero& far = Gunner(Weapon(MELEE), {21, 0, 0});
    Hero& dead = Gunner(Weapon(MELEE), {2, 0, 0});
    medic.Damage(nullptr, 500, false);
    far.Damage(nullptr, 500, false);
    Kill(dead);

    ASSERT_TRUE(PlayUntil([&] { return Lost(medic) < 500; }, 2));
    EXPECT_EQ(Lost(medic), 400);
    EXPECT_EQ(GetLosses(), Losses{0});
    EXPECT_EQ(Lost(far), 500);
    // Healing does raise the health of the dead hero, but health above zero does not make it live.
    EXPECT_EQ(dead.GetCurrentHP(), 100);
    EXPECT_FALSE(dead.IsLive());
}

TEST_P(WeaponsTest, EveryKindOfZombieHurtsAHeroThatNothingShields) {
    for (const char* id : {"zombie_1", "zombie_2", "zombie_3", "zombie_4", "zombie_5", "zombie_6"}) {
        const Hero& hero = Gunner(Weapon(MELEE));
        const Zombie& zombie = Spawn(id, {3, 0, 14});
        ASSERT_TRUE(PlayUntil([&] { return Lost(hero) > 0; }, 12)) << id;
        EXPECT_NEAR(Lost(hero), zombie.GetStats().GetFloatValue(STATS::POWER), 1) << id;
        EXPECT_EQ(Lost(zombie), 0) << "a hero's melee does nothing";
        // Both sides are cleared so that the next kind meets a fresh hero and no older zombie can
        // strike it.
        ObjectManager::ReleaseZombies();
        ObjectManager::ReleaseHeroes();
    }
}

TEST_P(WeaponsTest, AShotOutlivesItsShooterButNotTheStage) {
    Stand({{0, 0, 19}});
    WeaponData weapon = Blast(GRENADE);
    weapon._bullet = "test";
    weapon._trail = "test";
    const auto fire = [&](Vec3 aim) {
        Bullet::Take(Bullet::LOBBED, {0, 1, 0})
            .Initialize(&Gunner(Weapon(MELEE)), weapon, nullptr, aim, 100, 2);
        // The shooter goes while its shell is in the air, so the shell has to finish with what it
        // was given at the start.
        ObjectManager::ReleaseHeroes();
    };

    fire({0, 0, 19});
    // An arc over no distance.
    fire({});
    Play(1.5f);
    // Only the shell aimed at 19 reaches the dummy. The other comes down at the origin, far
    // outside its radius.
    EXPECT_EQ(GetLosses(), Losses{100});
    EXPECT_TRUE(Object::FindAllShown<Bullet>().empty());
    EXPECT_EQ(CountShown("Effect/test"), 2) << "the trails fade where they are";

    fire({0, 0, 19});
    ObjectManager::ReleaseProjectiles();
    // The released shell leaves no trail of its own: these are the two that are still fading.
    EXPECT_EQ(CountShown("Effect/test"), 2);
    fire({0, 0, 19});
    PlayManager::SetStageStart(false);
    // One step after the stage stops, the shell must be gone. The unchanged loss at the end proves
    // that it never burst on the dummy.
    Step();
    EXPECT_EQ(CountShown("Object/Bullet/test"), 0);
    Play(6);
    EXPECT_EQ(CountShown("Effect/test"), 0);
    EXPECT_EQ(GetLosses(), Losses{100});
}

}  // namespace
