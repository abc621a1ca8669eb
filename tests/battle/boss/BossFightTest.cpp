/*
 * Plays boss fights in the boss scene and checks the line-up, the boss's strength by level, its
 * round of patterns and how a fight ends. Fight loads a fresh scene and gives its boss; the tests
 * then drive it with SetStatus and Damage or wait for a pattern with AwaitPattern. Leave goes back
 * to the play scene before a second fight.
 */
#include "battle/boss/BossScene.h"
#include "battle/boss/BossZombie.h"
#include "platform/scene/Scenes.h"
#include "support/PlayTest.h"

namespace {

using enum BOSS_PARTTERN;

class BossFightTest : public PlayTest {
protected:
    void SetUp() override {
        BeginVeteran(1, 1);
        for (const char* id : {"veteran_1", "hero_1", "hero_4"})
            UserManager::AddBossTeam({DataManager::GetHeroData(id), 4});
    }

    // The boss belongs to the scene loaded here, so the reference is good until the next Fight,
    // after which it must be fetched again.
    BossZombie& Fight(int level) {
        PlayManager::SetBossLevel(level);
        PlayScene::ReleaseSceneAll();
        Scenes::Load("BossScene");
        _game.Step(2);
        return *BossScene::GetBoss();
    }

    // Nobody dies meanwhile.
    bool AwaitPattern(BossZombie& boss, BOSS_PARTTERN pattern) {
        return _game.RunUntil(20, [&] {
            for (Hero* hero : ObjectManager::GetHeroList()) hero->Heal(1e9f);
            boss.Heal(1e9f);
            return boss.GetPattern() == pattern;
        });
    }

    void Leave() { Play("back\n within 1 scene == PlayScene\n wait 0.1"); }
};

TEST_F(BossFightTest, TheTeamStandsInARowAndTheBossGrowsWithItsLevel) {
    const BossZombie& boss = Fight(3);
    float x = -2;
    for (const Hero* hero : ObjectManager::GetHeroList()) {
        EXPECT_NEAR(hero->Position().x, x, 0.2f);
        x += 2;
    }
    const Stats& row = DataManager::GetZobieData("daily_zombie")->_stats;
    // Level 3 is two steps above the first: 1.45 * 1.45 = 2.1025 for hit points and 1.53 * 1.53 =
    // 2.3409 for defence.
    EXPECT_NEAR(boss.GetMaxHP(), 2.1025f * row.GetFloatValue(STATS::HP), 1);
    EXPECT_NEAR(boss.GetStats().GetFloatValue(STATS::DEFENCE), 2.3409f * row.GetFloatValue(STATS::DEFENCE),
                0.01f);

    ASSERT_GT(ObjectManager::GetZombieCount(), 0);
    ObjectManager::ReleaseZombies();
    EXPECT_TRUE(PlayManager::GetStageStart()) << "the minions decide nothing";
}

TEST_F(BossFightTest, ItGoesThroughItsPatternIsUntouchableInTheAirAndComesBackClean) {
    BossZombie* boss = &Fight(1);
    ASSERT_TRUE(AwaitPattern(*boss, THROW));
    ASSERT_TRUE(AwaitPattern(*boss, JUMP));
    boss->Damage(nullptr, 1e30f, false);
    EXPECT_TRUE(boss->IsLive());
    ASSERT_TRUE(AwaitPattern(*boss, LANDING));
    ASSERT_TRUE(AwaitPattern(*boss, MELEE_ATTACK));

    // The fight is lost while the boss is in its untouchable jump. The next boss must start with
    // MOVE and take damage, so nothing of that state may carry over.
    boss->SetStatus(JUMP);
    Lose();
    Play("expect text contains Defeat\n wait 10");
    Leave();

    boss = &Fight(1);
    const float start = boss->Position().z;
    _game.RunFor(1);
    EXPECT_EQ(boss->GetPattern(), MOVE);
    EXPECT_LT(boss->Position().z, start - 3);
    boss->Damage(nullptr, 1e30f, false);
    EXPECT_FALSE(boss->IsLive());
}

TEST_F(BossFightTest, WithNoHeroToGoForItKeepsItsWay) {
    BossZombie& boss = Fight(1);
    ObjectManager::ReleaseHeroes();
    for (const BOSS_PARTTERN pattern : {THROW, JUMP, MELEE_MOVE}) {
        boss.SetStatus(pattern);
        _game.RunFor(2);
    }
    // With the six seconds above, about 49 seconds pass without a popup; then the defeat comes
    // although no hero was there to die.
    Play("wait 43\n expect popups.length == 0\n within 2 text contains Defeat");
}

TEST_F(BossFightTest, ABossThatIsFallingCanOnlyBeWon) {
    Fight(2).Damage(nullptr, 1e30f, false);
    Play("wait 1\n expect popups.length == 0");
    const int coins = Coins();
    // The boss has had its deadly blow already, so losing now must still end in victory, with the
    // gold of level 2.
    Lose();
    Play("expect text contains Victory!\n wait 3");
    EXPECT_EQ(Coins(), coins + DataManager::GetBossData(2)->_gold);
    EXPECT_EQ(UserManager::GetBossStage(ATTRIBUTE_TYPE::NORMAL), 2);
}

}  // namespace
