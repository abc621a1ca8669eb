/*
 * Counts and places particles by building a camera's picture and reading the corners drawn in it.
 * Look takes one picture, and Watch takes one before each step, whereas RunFor lets time pass
 * unseen; the tests use both because particles are made only when a camera looks. Bursts, streams,
 * sprays and trails are checked against their rates, lifetimes and speeds.
 */
#include "platform/graphics/Camera.h"
#include "platform/graphics/SceneBuilder.h"
#include "platform/particles/ParticleSystem.h"
#include "support/EngineTest.h"

namespace {

class ParticleSystemTest : public EngineTest {
protected:
    // The middle of each particle in the picture.
    std::vector<Vec3> Look() const {
        SceneGeometry geometry;
        SceneBuilder::Memory memory;
        SceneBuilder::Build(_camera, geometry, memory);
        const std::vector<StampVertex>& corners = geometry.particles.vertices;
        std::vector<Vec3> middles;
        // A particle is four corners in a row; the first and third lie opposite each other, so
        // their mean is its middle.
        for (size_t i = 0; i < corners.size(); i += 4)
            middles.push_back((corners[i].position + corners[i + 2].position) / 2);
        return middles;
    }

    void Watch(float seconds) {
        for (int frame = 0; frame < RoundToInt(seconds / FRAME); ++frame) {
            Look();
            Step();
        }
    }

    Camera& _camera = *Instantiate("<Camera main='true' position='0 0 -100'/>").Get<Camera>();
};

TEST_F(ParticleSystemTest, ABurstComesAfterItsDelayDiesAndComesAgainFromThePool) {
    Object& effect = Instantiate("<Particles burst='7' delay='0.2' life='0.5'/>");
    // The second round uses the same object, so switching it off and on must start the delay
    // afresh. The looks come at 0.1, 0.3 and 0.8 seconds: before the delay of 0.2, during the
    // life, and after its end at 0.7.
    for (int life = 0; life < 2; ++life) {
        Watch(0.1f);
        EXPECT_EQ(Look().size(), 0u);
        Watch(0.2f);
        EXPECT_EQ(Look().size(), 7u);
        Watch(0.5f);
        EXPECT_EQ(Look().size(), 0u);
        effect.SetActive(false);
        effect.SetActive(true);
    }
}

TEST_F(ParticleSystemTest, AStreamIsTheSameWatchedOrNotAndLeavesTheGamesDiceAlone) {
    Instantiate("<Particles rate='20' life='1' speed='1 2'/>");
    // A rate of 20 and a life of 1 keep 20 alive. The extra 0.02 stays clear of the moments, 0.05
    // apart, when one is born as another dies.
    RunFor(30.02f);
    EXPECT_EQ(Look().size(), 20u);
    Watch(2);
    EXPECT_EQ(Look().size(), 20u);
    // Equal only if the shared dice stand where a new stream seeded with 1 begins, so a single
    // draw for a particle would show.
    EXPECT_EQ(Random::Int(0, 1 << 30), RandomStream(1).Int(0, 1 << 30));
}

TEST_F(ParticleSystemTest, OneSystemBurstsAnywhereEachBurstForItsOwnTime) {
    auto& system = *Instantiate("<Particles burst='2' life='1' size='0.1'/>").Get<ParticleSystem>();
    // Keeps the system's own burst out of the counts.
    system.Stop();
    const auto near = [&](float x) {
        return std::ranges::count_if(Look(), [&](Vec3 middle) { return std::abs(middle.x - x) < 0.5f; });
    };
    system.BurstAt({10, 0, 0}, 3);
    system.BurstAt({-10, 0, 0}, 0.5f);
    Watch(0.25f);
    EXPECT_EQ(Look().size(), 4u);
    EXPECT_EQ(near(10), 2);
    EXPECT_EQ(near(-10), 2);
    Watch(0.5f);
    EXPECT_EQ(near(-10), 0) << "its time is up";
    EXPECT_EQ(near(10), 2);
    Watch(0.5f);
    EXPECT_TRUE(Look().empty()) << "they have died";

    // Made only once a camera looks, they come no later than they would have died.
    system.BurstAt({}, 3);
    RunFor(1.5f);
    EXPECT_TRUE(Look().empty());
    system.BurstAt({}, 3);
    system.Owner().SetActive(false);
    system.Owner().SetActive(true);
    // Switching on starts the system's own burst again, so it is stopped once more.
    system.Stop();
    EXPECT_TRUE(Look().empty()) << "hiding forgets them";
}

TEST_F(ParticleSystemTest, StoppingReachesChildrenAndLetsParticlesPlayOut) {
    auto& group =
        *Instantiate("<Particles><Particles rate='20' life='1'/></Particles>").Get<ParticleSystem>();
    Watch(2);
    group.Stop();
    Watch(0.52f);
    // Those born in the last 0.48 seconds before the stop are still alive: 20 * 0.48 is about 10.
    EXPECT_NEAR(static_cast<double>(Look().size()), 10, 1);
    Watch(0.6f);
    EXPECT_EQ(Look().size(), 0u);
    group.Play();
    Watch(0.52f);
    EXPECT_NEAR(static_cast<double>(Look().size()), 10, 1);
}

TEST_F(ParticleSystemTest, ASprayReachesItsSpeedTimesItsLifetime) {
    auto& spray =
        *Instantiate(
             "<Particles rotation='0 90 0' shape='cone' spread='0' rate='200' speed='1' size='0.01'/>")
             .Get<ParticleSystem>();
    spray.SetStartSpeed(12);
    spray.SetStartLifetime(0.5f);
    Watch(1);
    // The setters replace the template's speed of 1: 12 * 0.5 = 6. At 200 a second, particles
    // follow 0.06 apart, so the farthest is always close to that.
    EXPECT_NEAR(std::ranges::max(Look(), {}, &Vec3::x).x, 6, 0.1);
}

TEST_F(ParticleSystemTest, ATrailFollowsItsObjectAndForgetsItsLastFlight) {
    Object& trail = Instantiate("<Trail life='0.5'/>");
    for (int frame = 0; frame < 60; ++frame) {
        trail.SetPosition({static_cast<float>(frame) / 10, 0, 0});
        Watch(FRAME);
    }
    // The front is the oldest, left half a second ago; the back is the newest, near the last
    // position, 59 / 10.
    EXPECT_NEAR(Look().front().x, 3, 0.2);
    EXPECT_NEAR(Look().back().x, 5.9, 0.1);

    trail.SetActive(false);
    // Moved while off, so that points kept from the last flight would show.
    trail.SetPosition({});
    trail.SetActive(true);
    EXPECT_TRUE(Look().empty());
}

}  // namespace
