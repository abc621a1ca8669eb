/*
 * Checks which zombies and heroes ObjectManager puts on the field and which target it picks. Many
 * expected numbers are computed from the DataManager tables, so they follow a change of balance.
 * Stage, boss and tutorial state is set through static managers, so the order of setters and
 * spawns inside a test matters.
 */
#include "platform/navigation/Agent.h"
#include "support/BattleTest.h"

namespace {

class SpawningTest : public BattleTest {
protected:
    static int Count(std::string_view id) {
        return static_cast<int>(std::ranges::count(
            ObjectManager::GetZombieList(), id, [](const Zombie* zombie) { return zombie->GetData()->_id; }));
    }
};

TEST_F(SpawningTest, WavesFollowThePatternsRoundAndEveryTenthStageEndsWithABoss) {
    int pattern = 0;
    for (int stage = 1; stage <= 21; ++stage) {
        for (int wave = 1; wave <= 3; ++wave) {
            // Patterns are numbered from 1 and run on across stages instead of restarting. With
            // five patterns, stage 2 would open with pattern 4, and 5 % 5 + 1 leads back to 1.
            pattern = pattern % DataManager::GetPatternCount() + 1;
            const PatternData& data = *DataManager::GetPatternData(pattern);
            const auto scaled = [&](int count) {
                // Rounds up, so 3 zombies at 150 percent make 4.5 and therefore 5.
                return CeilToInt(static_cast<float>(DataManager::GetPercent(stage)) * 0.01f *
                                 static_cast<float>(count));
            };
            ObjectManager::CreateZombie(stage, wave);
            EXPECT_EQ(Count("zombie_1"), scaled(data._zombie1));
            EXPECT_EQ(Count("zombie_6"), scaled(data._zombie6));
            EXPECT_EQ(Count("zombie_boss"), (stage == 10 || stage == 20) && wave == 3 ? 1 : 0);
            // The next wave's counts are exact only if this one has left the list.
            ObjectManager::ReleaseZombies();
        }
    }
}

TEST_F(SpawningTest, ZombiesGrowWithTheStageAndMinionsWithTheBossLevel) {
    const ZombieData& data = *DataManager::GetZobieData("zombie_1");
    const auto hpAt = [&](float stage) {
        // The growth is a percentage per stage: a growth of 10 at stage 60 gives 1 + 10 * 60 / 100
        // = 7 times the base.
        return data._stats.GetFloatValue(STATS::HP) * (1 + data._growth * stage / 100);
    };
    EXPECT_EQ(Spawn("zombie_1", {}).GetCurrentHP(), RoundToInt(hpAt(1) * 0.7f));
    FinishTutorial();
    EXPECT_EQ(Spawn("zombie_1", {}).GetCurrentHP(), RoundToInt(hpAt(1)));
    ObjectManager::ReleaseZombies();

    PlayManager::SetBossScene(true);
    PlayManager::SetBossLevel(3);
    PlayManager::SetBossAttribute(ATTRIBUTE_TYPE::FROST);
    ObjectManager::CreateZombie(10, 3);
    EXPECT_EQ(ObjectManager::GetZombieCount(), 0);
    const Zombie& minion = Spawn("zombie_1", {});
    // Boss level 3 weighs as much as stage 60 here.
    EXPECT_EQ(minion.GetCurrentHP(), RoundToInt(hpAt(60)));
    EXPECT_EQ(minion.GetAttributeType(), ATTRIBUTE_TYPE::FROST);

    ObjectManager::CreateZombie(999);
    EXPECT_EQ(Count("zombie_2"),
              DataManager::GetBossPatternData(DataManager::GetBossPatternCount())->_zombie2);
}

TEST_F(SpawningTest, MissesMakeAGoldenHeroLikelier) {
    const EtcData& odds = *DataManager::GetEtcData("normal_special");
    // The rounded factor times _max never falls below 101. A _max of 2 gives 50.5, rounded up to
    // 51, and so 2550 misses.
    UserManager::AddSpecialMerge(50 * CeilToInt(101 / odds._max));
    EXPECT_EQ(ObjectManager::CreateHero(10, {})->GetHeroID(), "normal_special");
    EXPECT_EQ(UserManager::GetSpecialMerge(), 0);

    int misses = 0;
    while (ObjectManager::CreateHero(10, {})->GetHeroID() == "normal_10") {
        // Each ordinary hero adds exactly one miss. The assertion also ends the loop if the
        // counter goes wrong.
        ASSERT_EQ(UserManager::GetSpecialMerge(), ++misses);
    }
    EXPECT_EQ(UserManager::GetUserHero("normal_special")->GetTotalCount(), 2);
    EXPECT_EQ(ObjectManager::CreateHero("nobody", 1), nullptr);
}

TEST_F(SpawningTest, TargetsAreTheNearestLivingInRange) {
    EXPECT_EQ(ObjectManager::GetNearHero({}), nullptr);
    Hero& hero = Gunner(Weapon(WEAPON_TYPE::MELEE));
    Dummy({0, 0, 20});
    EXPECT_EQ(ObjectManager::GetNearZombie(hero), nullptr);
    Zombie& first = Dummy({-5, 0, 0});
    Zombie& second = Dummy({5, 0, 0});
    EXPECT_EQ(ObjectManager::GetNearZombie(hero), &first);
    // Between two searches of one frame, and with no change to the list.
    second.Owner().Get<Agent>()->Warp({4, 0, 0});
    EXPECT_EQ(ObjectManager::GetNearZombie(hero), &second);
    EXPECT_EQ(ObjectManager::GetNearZombie(Vec3{-6, 0, 0}), &first);
    Kill(second);
    EXPECT_EQ(ObjectManager::GetNearZombie(hero), &first);

    Gunner(Weapon(WEAPON_TYPE::MELEE), {0, 0, -5});
    int nearest = 0;
    // The hero at the origin is 40 away and the other 45, yet the nearer one wins only about three
    // times in four. For independent draws the standard deviation is near 14, so 50 leaves ample
    // room.
    for (int i = 0; i < 1000; ++i) nearest += ObjectManager::GetNearHero({0, 0, 40}) == &hero ? 1 : 0;
    EXPECT_NEAR(nearest, 755, 50);
}

}  // namespace
