/*
 * Checks what heroes and zombies have in common: defence, elements, the health bar, lasting
 * effects, death, and reuse through the pool. Damage is mostly dealt by direct calls, so the
 * expected losses follow from the arithmetic alone and not from aim or flight. The pool tests
 * first assert that they got the very same object again, since nothing would be proved with a
 * fresh one. Waits of START_DELAY let a zombie get going before its speed or timers are checked.
 */
#include "battle/units/AnimationEventReceiver.h"
#include "core/resources/ResourceManager.h"
#include "platform/animation/Animator.h"
#include "platform/graphics/Shape.h"
#include "platform/ui/widgets/ProgressBar.h"
#include "support/BattleTest.h"

namespace {

class UnitTest : public BattleTest {
protected:
    // Long enough for any zombie to have started.
    static constexpr float START_DELAY = 2.6f;

    static Zombie& DummyOf(ATTRIBUTE_TYPE element) {
        // The stage type has to be set first, because a zombie takes its element from it when it
        // spawns.
        UserManager::SetStageType(element);
        return Dummy({0, 0, 30});
    }
};

TEST_F(UnitTest, DefenceCountsPerSecondOfAttackAndEveryHitHurts) {
    Hero& attacker = Gunner(Weapon(WEAPON_TYPE::MELEE));
    SetStat(attacker, STATS::RELOAD, 2);
    SetStat(attacker, STATS::IGNORE_DEFENCE, 0.25f);

    // Defence is multiplied by the attacker's seconds per attack, or by 0.1 for a tick. Ignoring a
    // quarter of 40 leaves 30, so the hero deals 100 - 30 * 2 = 40, or 97 by a tick. Without an
    // attacker the whole 40 counts over one second: 60, or 96 by a tick. What would fall below 1
    // becomes 1.
    const struct {
        const Unit* from;
        float power;
        bool dot;
        int lost;
    } cases[] = {{&attacker, 100, false, 40}, {&attacker, 100, true, 97}, {nullptr, 100, false, 60},
                 {nullptr, 100, true, 96},    {&attacker, 10, false, 1},  {nullptr, 0, true, 1}};
    for (const auto& hit : cases) {
        // A new victim for each case keeps the losses from adding up.
        Zombie& victim = Dummy({});
        SetStat(victim, STATS::DEFENCE, 40);
        victim.Damage(hit.from, hit.power, hit.dot);
        EXPECT_EQ(Lost(victim), hit.lost) << &hit - cases;
    }
}

TEST_F(UnitTest, ElementsBeatOneAnotherInACircle) {
    // Attackers down and victims across, as NORMAL, BLAZE, FROST, BOLT. Mastery raises only the bonuses.
    constexpr int LOST[4][4] = {
        {1150, 1000, 1000, 1000}, {1000, 1000, 800, 1300}, {1000, 1300, 1000, 800}, {1000, 800, 1300, 1000}};
    for (const ATTRIBUTE_TYPE attack : EnumValues<ATTRIBUTE_TYPE>()) {
        Zombie& attacker = DummyOf(attack);
        // At 0.5 the favoured pairs deal 1300 and NORMAL against itself 1150, while the unfavoured
        // stay at 800. BLAZE beats BOLT, BOLT beats FROST, and FROST beats BLAZE.
        SetStat(attacker, STATS::ATTRIBUTE_DAMAGE, 0.5f);
        for (const ATTRIBUTE_TYPE defence : EnumValues<ATTRIBUTE_TYPE>()) {
            Zombie& victim = DummyOf(defence);
            victim.Damage(&attacker, 1000, false);
            EXPECT_EQ(Lost(victim), LOST[Index(attack)][Index(defence)])
                << EnumName(attack) << EnumName(defence);
        }
    }
}

TEST_F(UnitTest, TheHealthBarShowsOnlyWhileWounded) {
    Zombie& zombie = Dummy({});
    const ProgressBar& bar = *zombie.Owner().GetInChildren<ProgressBar>();
    EXPECT_FALSE(bar.IsShown());

    zombie.Damage(nullptr, STURDY / 4, false);
    EXPECT_TRUE(bar.IsShown());
    EXPECT_EQ(bar.Value(), 0.75f);
    // Healing by far more than the wound stops at full health.
    zombie.Heal(STURDY);
    EXPECT_FALSE(bar.IsShown());
    EXPECT_EQ(Lost(zombie), 0);

    Kill(zombie);
    EXPECT_FALSE(bar.IsShown());
    EXPECT_EQ(zombie.GetCurrentHP(), 0);
}

TEST_F(UnitTest, EffectsStackByAttackerAndRunOut) {
    Hero& first = Gunner(Weapon(WEAPON_TYPE::MELEE));
    Hero& second = Gunner(Weapon(WEAPON_TYPE::MELEE));
    Zombie& zombie = Dummy({0, 0, 30});
    Play(START_DELAY);

    // Each entry gives attacker, power, slowdown, seconds and effect. The second one from the same
    // hero only prolongs the first to 1.95 seconds: its power of 9000 is not taken over, and the
    // slowdown of 0.5 stays.
    zombie.AddDotDamage({&first, 100, 0.5f, 0.25f, "test"});
    zombie.AddDotDamage({&first, 9000, 0, 1.95f, "test"});
    zombie.AddDotDamage({&second, 200, 0.5f, 0.45f, "test"});
    EXPECT_EQ(CountShown("Effect/test"), 2);
    Step();
    // A tick deals a tenth of the power, so the first step costs 100 / 10 + 200 / 10 = 30. The
    // slowdowns of the two heroes multiply: 0.5 * 0.5 = 0.25.
    EXPECT_EQ(Lost(zombie), 30);
    EXPECT_EQ(zombie.GetAnimator()->Speed(), 0.25f);

    Play(1);
    EXPECT_EQ(zombie.GetAnimator()->Speed(), 0.5f);
    Play(2);
    // Ticks come every 0.1 second, the first at once: 1.95 seconds hold 20 of them and 0.45
    // seconds hold 5.
    EXPECT_EQ(Lost(zombie), 20 * 10 + 5 * 20);
    EXPECT_EQ(zombie.GetAnimator()->Speed(), 1);
    EXPECT_EQ(CountShown("Effect/test"), 0);
}

TEST_F(UnitTest, ATickThatKillsIsTheLastAndTheDeadTakeNoEffect) {
    Hero& hero = Gunner(Weapon(WEAPON_TYPE::MELEE));
    Zombie& zombie = Dummy({0, 0, 30});
    Play(START_DELAY);
    // A tenth of this power is twice the dummy's health, so the first tick kills. The second
    // effect must then vanish with it, and the third, added after death, must not take hold.
    zombie.AddDotDamage({&hero, STURDY * 20, 0, 0.1f, "test"});
    zombie.AddDotDamage({nullptr, 1, 0, 5, "test"});
    Step();
    zombie.AddDotDamage({nullptr, 1, 0, 5, "test"});

    EXPECT_FALSE(zombie.IsLive());
    EXPECT_EQ(CountShown("Effect/test"), 0);
    EXPECT_EQ(zombie.GetAnimator()->Speed(), 1) << "it falls at full speed";
    Play(1.4f);
    // The corpse stays on the list for a while: it is still there after 1.4 seconds and gone by
    // 1.6.
    EXPECT_EQ(ObjectManager::GetZombieCount(), 1);
    Play(0.2f);
    EXPECT_EQ(ObjectManager::GetZombieCount(), 0);
}

TEST_F(UnitTest, APooledZombieStartsClean) {
    Zombie& burning = Dummy({});
    // This burn would last a minute, so if it survived the pool, the next zombie would lose health
    // during the wait below.
    burning.AddDotDamage({nullptr, 1000, 0, 60, "test"});
    ObjectManager::ReleaseZombies();
    EXPECT_EQ(CountShown("Effect/test"), 0);

    Zombie& corpse = Dummy({});
    ASSERT_EQ(&corpse, &burning);
    Play(START_DELAY);
    EXPECT_EQ(Lost(corpse), 0);
    Kill(corpse);
    ObjectManager::ReleaseZombies();

    Zombie& big = Spawn("zombie_3", {0, 0, 40});
    ASSERT_EQ(&big, &corpse);
    // The wait is longer than a corpse remains, so a removal timer left over from the last life
    // would have fired by now.
    Play(START_DELAY + 1);
    EXPECT_TRUE(big.IsLive()) << "the corpse's timer must not take it away";
    EXPECT_EQ(big.Owner().LocalScale().x, 1.75f);
    EXPECT_LT(big.Position().z, 39);
}

TEST_F(UnitTest, APooledHeroAndItsBodyStartClean) {
    WeaponData spray = Weapon(WEAPON_TYPE::SPRAY);
    spray._bullet = "test";
    Hero& fallen = Gunner(spray);
    Dummy({10, 0, 5});
    Play(2);
    const Object& body = *fallen.GetBody();
    // The dummy lies at 10 across and 5 ahead, a direction with an x of about 0.89. Passing 0.8
    // proves that the weapon really turned, so the later check for no rotation means something.
    ASSERT_GT(body.Find("soc_weapon")->Forward().x, 0.8f);
    Kill(fallen);
    ASSERT_EQ(body.GetInChildren<Shape>()->GetTint(), ResourceManager::DEATH_COLOR);
    // Leaves a move pending on purpose, to see that the next life does not inherit it.
    fallen.SetMoveOrigin(true);

    ObjectManager::ReleaseHeroes();
    EXPECT_EQ(body.GetInChildren<Shape>()->GetTint(), ResourceManager::ALIVE_COLOR);
    EXPECT_EQ(body.Find("soc_weapon")->LocalRotation(), Quat{});

    Hero& next = Gunner(Weapon(WEAPON_TYPE::SINGLE));
    ASSERT_EQ(&next, &fallen);
    EXPECT_TRUE(next.IsLive());
    EXPECT_FALSE(next.GetMoveOrigin());
    EXPECT_EQ(CountShown("Object/Bullet/test"), 0);
    EXPECT_EQ(ObjectManager::GetHeroList(), std::vector{&next});
}

TEST_F(UnitTest, APooledBodyHearsNobodyFromItsLastLife) {
    Object* body = ResourceManager::Load("Object/Hero/test");
    bool heard = false;
    // The callback writes to a local variable of this test, so a body that kept it in the pool
    // would be caught by the flag.
    body->GetInChildren<Animator>()->Owner().GetOrAdd<AnimationEventReceiver>()._attackCallback = [&] {
        heard = true;
    };
    ResourceManager::Release(body);

    ASSERT_EQ(ResourceManager::Load("Object/Hero/test"), body);
    body->GetInChildren<AnimationEventReceiver>()->OnAnimationEvent("Attack");
    EXPECT_FALSE(heard);
}

TEST_F(UnitTest, UnitsWithoutAModelOrAnAnimatorStaySilent) {
    Define("Object/Hero/statue", "<Box/>");
    // The first model exists but has no animator, and the second was never defined. Both heroes
    // stay on the field without firing, and each reports its own reason in the log.
    Gunner(Weapon(WEAPON_TYPE::SINGLE), {}, 4, "statue");
    Gunner(Weapon(WEAPON_TYPE::MULTIPLE), {}, 4, "missing");
    const Zombie& zombie = Dummy({0, 0, 10});
    Play(3);

    EXPECT_EQ(Lost(zombie), 0);
    EXPECT_TRUE(Logged("animator is null : Object/Hero/statue"));
    EXPECT_TRUE(Logged("Body is null : Object/Hero/missing"));
}

}  // namespace
