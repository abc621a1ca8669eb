/*
 * Sends agents across open ground, into each other and against a wall, and checks where they end
 * up. Walker makes an agent that is already under way, and Wall sets up a row of obstacles that
 * tests can open piece by piece. Time moves on only through RunFor and Step, so speeds and
 * distances can be worked out exactly.
 */
#include "platform/navigation/Agent.h"
#include "platform/navigation/Obstacle.h"
#include "platform/scene/Object.h"
#include "platform/scene/Time.h"
#include "support/EngineTest.h"

namespace {

class NavigationTest : public EngineTest {
protected:
    static Agent& Walker(Vec3 from, Vec3 to) {
        Agent& agent = *Instantiate(R"(<Agent speed="4"/>)").Get<Agent>();
        agent.Warp(from);
        agent.SetDestination(to);
        return agent;
    }

    // From x = -6 to 6, at z = 0.
    static std::vector<Obstacle*> Wall() {
        // The centres lie 2.4 apart, as much as each piece is wide, so neighbours touch and leave
        // no gap.
        std::vector<Obstacle*> pieces;
        for (const float x : {-4.8f, -2.4f, 0.0f, 2.4f, 4.8f}) {
            pieces.push_back(Instantiate(R"(<Obstacle width="2.4" depth="0.8"/>)").Get<Obstacle>());
            pieces.back()->Owner().SetPosition({x, 0, 0});
        }
        return pieces;
    }

    static Vec3 At(const Agent& agent) { return agent.Owner().Position(); }
};

TEST_F(NavigationTest, AnAgentWalksAtItsSpeedFacingItsWayUnlessItIsHeld) {
    Agent& agent = Walker({0, 0, 10}, {0, 0, -10});
    RunFor(1);
    EXPECT_NEAR(At(agent).z, 6, 0.1f);
    EXPECT_LT(agent.Owner().Forward().z, -0.99f);

    const Vec3 held = At(agent);
    // A second walker starts one unit behind the held one and heads through it; the push must not
    // shift it.
    Walker(held + Vec3{0.1f, 0, 1}, {0, 0, -20});
    agent.SetStopped(true);
    RunFor(0.3f);
    agent.SetStopped(false);
    agent.SetSpeed(0);
    RunFor(0.3f);
    EXPECT_EQ(At(agent), held);

    agent.SetSpeed(14);
    Time::SetSpeed(3);
    RunFor(1);
    // At 14 times 3 the agent could go 42 units in this second but has 16 left, so it must stop
    // exactly on its goal.
    EXPECT_EQ(At(agent), (Vec3{0, 0, -10}));
}

TEST_F(NavigationTest, AFileSpreadsOutAndACrowdStillArrives) {
    // Both start on the same spot with the same goal, so nothing but their avoidance can part
    // them.
    const Agent& left = Walker({0, 0, 20}, {0, 0, -40});
    const Agent& right = Walker({0, 0, 20}, {0, 0, -40});
    std::vector<Agent*> crowd;
    for (int i = 0; i < 40; ++i)
        crowd.push_back(&Walker({20 + 0.1f * static_cast<float>(i), 0, 10}, {22, 0, 0}));

    RunFor(2);
    EXPECT_GT(Distance(At(left), At(right)), 0.7f);
    RunFor(6);
    for (const Agent* agent : crowd) EXPECT_LT(Distance(At(*agent), {22, 0, 0}), 0.3f);
}

TEST_F(NavigationTest, AWallStopsEvenTheFastest) {
    Wall();
    Agent& agent = Walker({2, 0, 10}, {-3, 0, -10});
    agent.SetSpeed(300);
    RunFor(1);
    // At 300 a second, a hundredth of a second already covers 3 units, far more than the wall's
    // depth of 0.8. The wall's face is at 0.4, and the agent's middle stays 0.45 before it.
    EXPECT_NEAR(At(agent).z, 0.85f, 0.05f);
}

TEST_F(NavigationTest, EverybodyFindsTheGapAndNobodyCutsThroughTheWall) {
    const std::vector<Obstacle*> wall = Wall();
    for (Obstacle* gap : wall) {
        std::vector<std::pair<Agent*, Vec3>> walkers;
        for (int i = -5; i <= 5; ++i) {
            const auto x = static_cast<float>(i);
            // One walker of the eleven comes from the other side, against the stream.
            const float side = i == 3 ? -1 : 1;
            const Vec3 goal{-0.8f * x, 0, -4 * side};
            walkers.emplace_back(&Walker({x, 0, 6 * side}, goal), goal);
        }
        // The wall is still whole here; 6 units at speed 4 take 1.5 seconds, so the walkers have
        // time to reach it.
        RunFor(3);
        gap->SetStanding(false);
        Time::SetSpeed(3);
        for (int frame = 0; frame < 240; ++frame) {
            Step();
            for (const auto& [agent, goal] : walkers) {
                if (std::abs(At(*agent).z) > 0.4f) continue;
                // Within the wall's depth an agent must be inside the opening, half of 2.4 to each
                // side of its middle.
                ASSERT_LT(std::abs(At(*agent).x - gap->Owner().Position().x), 1.2f);
            }
        }
        for (const auto& [agent, goal] : walkers) {
            EXPECT_LT(Distance(At(*agent), goal), 0.3f);
            agent->Owner().Destroy();
        }
        gap->SetStanding(true);
        Time::SetSpeed(1);
    }
}

}  // namespace
