/*
 * Tests the barrier line against zombies: strength by level, how walkers and throwers deal with
 * it, falling and rebuilding, the skills of two types and the turrets. The type set in UserManager
 * takes effect when the line is built or at InitBarrier, while ResetBarrier is what raises fallen
 * segments again.
 */
#include "battle/defence/AutoTurret.h"
#include "battle/defence/Barrier.h"
#include "core/resources/ResourceManager.h"
#include "platform/animation/Animator.h"
#include "platform/graphics/Shape.h"
#include "platform/navigation/Obstacle.h"
#include "support/BattleTest.h"

namespace {

class DefenceLineTest : public BattleTest {
protected:
    static BarrierControl& BuildLineOf(BARRIER_TYPE type) {
        UserManager::AddBarrierLevel(type);
        UserManager::SetBarrier(type);
        return BuildLine();
    }

    static bool LooksFallen(const Barrier& segment) {
        return segment.Owner().GetInChildren<Shape>()->GetTint() == ResourceManager::DEATH_COLOR &&
               !segment.Owner().Get<Obstacle>()->IsStanding();
    }
};

TEST_F(DefenceLineTest, LevelsAddATenth) {
    const BarrierData data{._hp = 1000, ._defence = 15, ._damage = 7, ._skillTime = 2, ._addSkillTime = 0.5f};
    // Level 3 is two steps above the first: 1000 * 1.1 * 1.1 = 1210 hit points, and a skill time
    // of 2 + 2 * 0.5 = 3. Level 0 gives the base value and does not fall below it.
    EXPECT_FLOAT_EQ(Barrier::MaxHPAt(data, 3), 1210);
    EXPECT_EQ(Barrier::DefenceAt(data, 3), 18);
    EXPECT_EQ(Barrier::SkillPowerAt(data, 3), 107);
    EXPECT_EQ(Barrier::SkillTimeAt(data, 3), 3);
    EXPECT_EQ(Barrier::MaxHPAt(data, 0), 1000);
}

TEST_F(DefenceLineTest, AWalkerBeatsItsSegmentDownAndGoesThroughTheGap) {
    const BarrierControl& line = BuildLine();
    const Hero& hero = Gunner(Weapon(WEAPON_TYPE::MELEE), {-4, 0, -2});
    Zombie& zombie = Spawn("zombie_1", {4.5f, 0, 20});
    const Barrier& segment = *line.GetBarriers().back();
    // At 0.4 of the full hit points one blow leaves the segment standing, so the zombie's stopping
    // place, its own range short of z = 6, can be checked before the gap opens.
    SetStat(zombie, STATS::POWER, segment.GetMaxHP() * 0.4f);

    ASSERT_TRUE(PlayUntil([&] { return segment.GetHPRate() < 1; }, 12));
    EXPECT_NEAR(zombie.Position().z, 6 + zombie.GetRange(), 0.1f);
    // One fallen segment is enough to end IsLive; four others are still at full strength at the
    // end.
    ASSERT_TRUE(PlayUntil([&] { return !line.IsLive(); }, 5));
    EXPECT_EQ(Lost(hero), 0);

    EXPECT_TRUE(PlayUntil([&] { return Lost(hero) > 0; }, 10));
    EXPECT_EQ(std::ranges::count(line.GetBarriers(), 1.0f, &Barrier::GetHPRate), 4);
}

TEST_F(DefenceLineTest, ThrowersHitTheLineUnlessTheyCanReachOverIt) {
    BarrierControl& line = BuildLine();
    const Barrier& middle = *line.GetBarriers()[2];
    for (const char* id : {"zombie_4", "zombie_5", "zombie_6"}) {
        Hero& hero = Gunner(Weapon(WEAPON_TYPE::MELEE), {0, 0, -8});
        Spawn(id, {0, 0, 20});
        EXPECT_TRUE(PlayUntil([&] { return middle.GetHPRate() < 1; }, 10)) << id;
        EXPECT_EQ(Lost(hero), 0);

        // At z = -8 the hero was out of reach and the line took the hits; from here on the throws
        // go over it.
        hero.Owner().SetPosition({0, 0, 4});
        EXPECT_TRUE(PlayUntil([&] { return Lost(hero) > 0; }, 10)) << id;
        ObjectManager::ReleaseZombies();
        ObjectManager::ReleaseHeroes();
        // Without full hit points again, the next thrower's first check would pass before it had
        // thrown anything.
        line.ResetBarrier();
    }
}

TEST_F(DefenceLineTest, ARebuiltSegmentStaysFallenUntilTheNextStage) {
    BarrierControl& line = BuildLine();
    Barrier& segment = *line.GetBarriers().front();
    segment.Damage(0);
    // Even damage of 0 costs one hit point.
    EXPECT_FLOAT_EQ(segment.GetHPRate(), 1 - 1 / segment.GetMaxHP());
    segment.Damage(1e9f);
    EXPECT_EQ(line.GetNearBarrier({-5, 0, 10}), line.GetBarriers()[1]);
    EXPECT_EQ(line.GetNearBarrier({0, 0, 38}), nullptr);

    UserManager::SetBarrier(BARRIER_TYPE::SAND);
    // Changing the type revives nothing: the front segment stays down until ResetBarrier.
    line.InitBarrier();
    EXPECT_TRUE(LooksFallen(segment));
    EXPECT_FALSE(LooksFallen(*line.GetBarriers()[1]));
    line.ResetBarrier();
    EXPECT_FALSE(LooksFallen(segment));
    EXPECT_TRUE(line.IsLive());
}

TEST_F(DefenceLineTest, SkillsReachTwoUnitsAndDoNotAddUp) {
    for (const BARRIER_TYPE type : {BARRIER_TYPE::TESLA, BARRIER_TYPE::FREEZING}) {
        const BarrierData& data = *DataManager::GetBarrierData(type);
        const bool tesla = type == BARRIER_TYPE::TESLA;
        const BarrierControl& line = BuildLineOf(type);
        // The front of the line is at z = 6, so 7.9 is within two units and 8 is just out.
        const Zombie& near = Dummy({0, 0, 7.9f});
        const Zombie& far = Dummy({0, 0, 8});

        ASSERT_TRUE(PlayUntil([&] { return Lost(near) > 0; }, data._coolTime + 0.1f));
        // The loss is that of a single hit, not one per segment. For freezing, _damage is the
        // animation speed the zombie is set to, and the hit itself costs 1.
        EXPECT_EQ(Lost(near), tesla ? RoundToInt(data._damage / 10) : 1);
        EXPECT_EQ(near.GetAnimator()->Speed(), tesla ? 0 : data._damage);
        EXPECT_EQ(Lost(far), 0);
        ObjectManager::ReleaseZombies();
        ResourceManager::Release(&line.Owner());
    }
}

TEST_F(DefenceLineTest, TurretsFireWhileTheWholeLineStands) {
    UserManager::SetAddOnOpen(0, true);
    BarrierControl& line = BuildLine();
    EXPECT_EQ(CountShown("Object/AutoTurret"), 0) << "a barricade carries none";
    UserManager::SetBarrier(BARRIER_TYPE::SAND);
    line.InitBarrier();
    EXPECT_EQ(CountShown("Object/AutoTurret"), 1);

    const Zombie& zombie = Dummy({0, 0, 18});
    ASSERT_TRUE(PlayUntil([&] { return Lost(zombie) > 0; }, 3));
    EXPECT_EQ(Lost(zombie), AutoTurret::PowerAt(UserManager::GetAddOnLv(0)));

    line.GetBarriers().back()->Damage(1e9f);
    // Whatever was fired before the segment fell gets a second to land, so that lost holds the
    // final count.
    Play(1);
    const int lost = Lost(zombie);
    Play(3);
    EXPECT_EQ(Lost(zombie), lost);
    line.ResetBarrier();
    Play(2);
    EXPECT_GT(Lost(zombie), lost);

    line.DeleteBarrier();
    EXPECT_EQ(CountShown("Object/AutoTurret"), 0);
}

}  // namespace
