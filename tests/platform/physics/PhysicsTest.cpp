/*
 * Checks shapes, triggers and spatial queries with numbers small enough to work out by hand. Two
 * tests call RoundedBox alone; the others build colliders from short XML. Where a trigger takes
 * part, an object is moved and one engine step taken, in which the trigger sweeps from its old
 * place to the new one. What it meets goes through its listener into a list that the fixture
 * returns and empties after the step. Comparing names with their order shows a wrong reach, mask,
 * entry or sequence as a different list.
 */
#include <tuple>

#include <fmt/core.h>

#include "platform/base/Random.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Trigger.h"
#include "support/EngineTest.h"

namespace {

using Names = std::vector<std::string>;

class PhysicsTest : public EngineTest {
protected:
    // The centre lies 1 above the position and the height is 2, so a figure stands on its position
    // and spans y 0 to 2. A probe at y 1 passes its middle, and sideways the two meet within 0.5 +
    // 0.25 = 0.75.
    static Object& Figure(std::string_view name, Vec3 at, std::string_view layer = "zombie") {
        Object& figure = Instantiate(fmt::format(
            R"(<Collider name="{}" layer="{}" radius="0.5" height="2" center="0 1 0"/>)", name, layer));
        figure.SetPosition(at);
        return figure;
    }

    Trigger& Probe(Vec3 at) {
        Trigger& probe = *Instantiate(R"(<Trigger radius="0.25"/>)").Get<Trigger>();
        probe.Owner().SetPosition(at);
        probe.Restart();
        // The name is noted before _then runs, so a callback that hides or moves something still
        // leaves this meeting on record.
        probe.SetListener([this](Collider& other, Vec3 where) {
            _met.push_back(other.Owner().Name());
            if (_then) _then(where);
        });
        return probe;
    }

    Names MoveAndStep(Component& moved, Vec3 to) {
        moved.Owner().SetPosition(to);
        Step();
        // The exchange empties the record, so a later call returns just what was met since this
        // one.
        return std::exchange(_met, {});
    }

    // Shared by the probes of a test, in the order in which they report.
    Names _met;
    // Runs inside the step, in the middle of a sweep; left empty, it changes nothing.
    std::function<void(Vec3)> _then;
};

TEST(RoundedBoxTest, FirstTouchAgreesWithWalkingTheWay) {
    // The fixed seed repeats the same 4 * 300 = 1200 ways in each run.
    RandomStream random(7);
    const auto point = [&](float size) {
        return Vec3{random.Float(-size, size), random.Float(-size, size), random.Float(-size, size)};
    };
    constexpr int STEPS = 2000;
    int touches = 0;
    for (const RoundedBox shape : {RoundedBox{{1, 0, 0}, {}, 1.5f}, RoundedBox{{}, {0, 1, 0}, 1},
                                   RoundedBox{{}, {2, 1, 0.5f}, 0}, RoundedBox{{}, {1, 0, 1}, 0.7f}}) {
        for (int round = 0; round < 300; ++round) {
            const Vec3 from = point(4);
            const Vec3 to = point(4);
            // A way that begins inside the shape stops at step 0, and one that misses ends at
            // 2001, just past STEPS.
            int step = 0;
            while (step <= STEPS && !shape.Contains(Lerp(from, to, static_cast<float>(step) / STEPS))) ++step;

            const std::optional<float> touch = shape.FirstTouch(from, to);
            ASSERT_EQ(touch.has_value(), step <= STEPS);
            if (!touch) continue;
            ++touches;
            // The walk notices a touch up to one step late; the other half step leaves room for
            // rounding, 0.00075 of the way in total.
            EXPECT_NEAR(*touch, static_cast<float>(step) / STEPS, 1.5f / STEPS);
        }
    }
    // Keeps the comparison from passing on misses alone.
    EXPECT_GT(touches, 150);
}

TEST(RoundedBoxTest, EveryLongRayDownOntoAFlatGroundMeetsIt) {
    const RoundedBox ground{{}, {100, 0, 100}, 0};
    const Vec3 eye{0, 12.5f, -17.5f};
    for (float x = -5; x <= 5; x += 0.25f) {
        for (float z = -10; z <= 40; z += 0.25f) {
            // The farthest target is about 59 away, so on a way of 1000 the touch falls within the
            // first 6 percent, where small errors in the fraction weigh more.
            const Vec3 way = (Vec3{x, 0, z} - eye).Normalized() * 1000;
            EXPECT_TRUE(ground.FirstTouch(eye, eye + way)) << x << " " << z;
        }
    }
}

TEST_F(PhysicsTest, AFastTriggerMeetsAllOnItsWayInOrder) {
    // Created before the nearer ones, so the order of creation cannot pass for the order along the
    // way.
    Figure("far", {0, 0, 150});
    Figure("near", {0.7f, 0, 5});
    Figure("beside", {0.8f, 0, 9});
    Figure("friend", {0, 0, 2}, "hero");
    Figure("hidden", {0, 0, 3}).SetActive(false);
    // Four times the radius is 2, and with the probe's 0.25 it reaches 2.25, past the sideways
    // distance of 2.
    Figure("giant", {2, 0, 20}).SetLocalScale(Vec3::ONE * 4);
    Trigger& probe = Probe({0, 1, 0});
    probe.SetMask(MaskOf(Layer::ZOMBIE));

    EXPECT_EQ(MoveAndStep(probe, {0, 1, 200}), (Names{"near", "giant", "far"}));
}

TEST_F(PhysicsTest, AColliderIsReportedOnceForEachEntry) {
    Collider& walker = *Figure("walker", {0, 0, 5}).Get<Collider>();
    Probe({0, 1, 0});

    EXPECT_EQ(MoveAndStep(walker, {0, 0, 0.5f}), Names{"walker"});
    // Both 0.5 and -0.5 are within the reach of 0.75, so the touch is unbroken and there is no
    // second entry.
    EXPECT_EQ(MoveAndStep(walker, {0, 0, -0.5f}), Names{});
    EXPECT_EQ(MoveAndStep(walker, {0, 0, -3}), Names{});
    EXPECT_EQ(MoveAndStep(walker, {}), Names{"walker"});

    walker.Owner().BeginHandOut();
    EXPECT_EQ(MoveAndStep(walker, {}), Names{"walker"}) << "out of its pool again, it is somebody else";
}

TEST_F(PhysicsTest, AStillTriggerReportsEachOfACrowdOnceUntilItLeaves) {
    std::vector<Object*> crowd;
    for (const auto& [name, x, layer] : {std::tuple{"a", -0.6f, "zombie"},
                                         {"b", -0.3f, "hero"},
                                         {"c", 0.0f, "zombie"},
                                         {"d", 0.3f, "hero"},
                                         {"e", 0.6f, "zombie"}}) {
        crowd.push_back(&Figure(name, {x, 0, 0}, layer));
    }
    Figure("apart", {3, 0, 0});
    Trigger& probe = Probe({0, 1, 0});
    probe.SetMask(MaskOf(Layer::ZOMBIE, Layer::HERO));

    // The crowd is in touch from the start, so distance cannot order it; the names come in the
    // order of creation although the layers alternate.
    EXPECT_EQ(MoveAndStep(probe, {0, 1, 0}), (Names{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(MoveAndStep(probe, {0, 1, 0}), Names{});
    EXPECT_EQ(MoveAndStep(*crowd[1]->Get<Collider>(), {-5, 0, 0}), Names{});
    EXPECT_EQ(MoveAndStep(*crowd[1]->Get<Collider>(), {-0.3f, 0, 0}), Names{"b"});
    crowd[3]->BeginHandOut();
    EXPECT_EQ(MoveAndStep(probe, {0, 1, 0}), Names{"d"});
    EXPECT_EQ(MoveAndStep(probe, {0, 1, 0}), Names{});
}

TEST_F(PhysicsTest, AListenerCanCutTheWayShort) {
    Figure("first", {0, 0, 5});
    Object& second = Figure("second", {0, 0, 10});
    Trigger& probe = Probe({0, 1, 0});

    _then = [&](Vec3 at) { probe.Owner().SetPosition(at); };
    EXPECT_EQ(MoveAndStep(probe, {0, 1, 20}), Names{"first"});
    // Contact comes 0.75 before the centre at 5.
    EXPECT_NEAR(probe.Owner().Position().z, 4.25f, 0.01f);

    _then = [&](Vec3) {
        probe.Owner().SetActive(false);
        probe.Owner().SetActive(true);
    };
    // The probe set out in touch with the first figure, so that one is not reported again. Hiding
    // and showing the probe ends the sweep but leaves it at 20, from where the way back meets the
    // second figure first.
    EXPECT_EQ(MoveAndStep(probe, {0, 1, 20}), Names{"second"});
    EXPECT_EQ(MoveAndStep(probe, {0, 1, 0}), Names{"second"});

    _then = [&](Vec3) { second.SetActive(false); };
    EXPECT_EQ(MoveAndStep(probe, {0, 1, 20}), Names{"first"});
}

TEST_F(PhysicsTest, RaysAndSpheresFindOnlyTheirLayers) {
    Object& ground = Instantiate(R"(<Collider layer="ground" size="40 0 40"/>)");
    Object& back = Figure("back", {0, 0, 0.6f}, "hero");
    Object& front = Figure("front", {0, 0, -0.6f}, "special");
    const Ray ray{{0, 21, -40}, Vec3{0, -20, 40}.Normalized()};

    EXPECT_EQ(&Physics::Raycast(ray)->collider->Owner(), &front);
    EXPECT_EQ(&Physics::Raycast(ray, MaskOf(Layer::HERO))->collider->Owner(), &back);
    // The ray falls 20 over 40 of depth and passes (0, 1, 0); the last 1 of height takes 2 more,
    // hence z 2.
    EXPECT_NEAR(Physics::Raycast(ray, MaskOf(Layer::GROUND))->point.z, 2, 0.01f);
    EXPECT_FALSE(Physics::Raycast(ray, MaskOf(Layer::ZOMBIE)));
    EXPECT_FALSE(Physics::Raycast({ray.origin, -ray.direction}));

    std::vector<const Object*> onTheRay;
    for (const RayHit& hit : Physics::RaycastAll(ray)) onTheRay.push_back(&hit.collider->Owner());
    EXPECT_EQ(onTheRay, (std::vector<const Object*>{&front, &back, &ground}));

    // The back figure is 1.4 away, within 1 + 0.5, and the front one 2.6, beyond it. The ground
    // comes first as the older, not as the nearer.
    EXPECT_EQ(Physics::OverlapSphere({0, 1, 2}, 1),
              (std::vector{ground.Get<Collider>(), back.Get<Collider>()}));
    EXPECT_EQ(Physics::OverlapSphere({0, 1, 2}, 3, MaskOf(Layer::SPECIAL)),
              std::vector{front.Get<Collider>()});
}

TEST_F(PhysicsTest, AcrossLayersTheFirstShownComesFirst) {
    const Object& special = Figure("special", {5, 0, 0}, "special");
    const Object& hero = Figure("hero", {5, 0, 0}, "hero");
    // The mask names the layers in the opposite order to creation, which must not affect the
    // results.
    const LayerMask both = MaskOf(Layer::HERO, Layer::SPECIAL);

    EXPECT_EQ(Physics::OverlapSphere({5, 1, 0}, 0.1f, both),
              (std::vector{special.Get<Collider>(), hero.Get<Collider>()}));
    EXPECT_EQ(Physics::Raycast({{5, 1, -10}, Vec3::FORWARD}, both)->collider, special.Get<Collider>());
    Trigger& probe = Probe({5, 1, -10});
    probe.SetMask(both);
    EXPECT_EQ(MoveAndStep(probe, {5, 1, 10}), (Names{"special", "hero"}));
}

TEST_F(PhysicsTest, TriggersOfDifferentLayersMeetEvenTheWidestFigureAtItsRim) {
    Figure("thin", {0, 0, 0});
    Instantiate(R"(<Collider name="wide" layer="zombie" radius="1" height="2" center="0 1 0"/>)")
        .SetPosition({6, 0, 0});
    Figure("hero", {3, 0, 0}, "hero");
    Trigger& grazing = Probe({7.2f, 1, -5});
    grazing.SetMask(MaskOf(Layer::ZOMBIE));
    Trigger& heroes = Probe({3, 1, -5});
    heroes.SetMask(MaskOf(Layer::HERO));

    // Moved without a step, so that both triggers sweep in the one that follows. At 1.2 from the
    // wide figure, this one is just inside 1 + 0.25.
    grazing.Owner().SetPosition({7.2f, 1, 5});
    EXPECT_EQ(MoveAndStep(heroes, {3, 1, 5}), (Names{"wide", "hero"}));
}

}  // namespace
