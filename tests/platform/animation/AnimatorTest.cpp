/*
 * Plays animations on a figure and checks what events a listener hears, what state the animator
 * ends in and what a camera's picture shows. Use builds the figure and puts an Ear beside its
 * Animator; a test then sets bools and triggers, moves time on, and compares the names the Ear has
 * gathered. The last test needs no figure: it loads faulty definitions and reads the errors they
 * raise.
 */
#include "platform/Engine.h"
#include "platform/animation/Animator.h"
#include "platform/base/Strings.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/SceneBuilder.h"
#include "platform/scene/Time.h"
#include "platform/template/Template.h"
#include "support/EngineTest.h"

namespace {

using Events = std::vector<std::string>;

struct Ear : Component, AnimationListener {
    void OnAnimationEvent(std::string_view name) override {
        heard.emplace_back(name);
        // The name is noted first, so an event still counts when the reaction to it hides the
        // figure.
        if (react) react(name);
    }

    Events heard;
    std::function<void(std::string_view)> react;
};

// Notes where its object is at the moment when it is drawn.
struct Onlooker : Visual {
    void Draw(SceneBuilder&) override { seen = Owner().Position(); }

    Vec3 seen;
};

class AnimatorTest : public EngineTest {
protected:
    // Must come first in a test that plays a figure, since both pointers are null until then.
    void Use(const std::string& animation, const std::string& children = "") {
        Object& figure = Instantiate("<Animator animation='" + animation + "'>" + children + "</Animator>");
        _animator = figure.Get<Animator>();
        _ear = &figure.Add<Ear>();
    }

    Animator* _animator = nullptr;
    Ear* _ear = nullptr;
};

TEST_F(AnimatorTest, AHeroFiresOnceHoweverLongTheFrame) {
    Use("Animation/Hero");
    // The first event keeps "fire" set and "AttackEnd" clears it. At tenfold speed one step of 0.1
    // spans a second, so the animator has to heed a change made by a listener in the middle of a
    // step.
    _ear->react = [&](std::string_view event) { _animator->SetBool("fire", event != "AttackEnd"); };
    Time::SetSpeed(10);
    _animator->SetBool("fire", true);
    Engine::Step(0.1f);
    EXPECT_EQ(_ear->heard, (Events{"Attack", "AttackEnd"}));
    EXPECT_EQ(_animator->StateName(), "idle");
}

TEST_F(AnimatorTest, ALoopRaisesItsEventsEachTimeRoundAtItsSpeed) {
    Use("Animation/HeroRapid");
    _animator->SetBool("fire", true);
    _animator->SetSpeed(0);
    RunFor(1);
    EXPECT_TRUE(_ear->heard.empty());

    _animator->SetSpeed(2);
    RunFor(0.5f);
    // Half a second at speed 2 plays one second of the loop; the fourth round has begun by then
    // but not ended.
    EXPECT_EQ(std::ranges::count(_ear->heard, "Attack"), 4);
    EXPECT_EQ(std::ranges::count(_ear->heard, "AttackEnd"), 3);
}

TEST_F(AnimatorTest, ATriggerWaitsItsTurnAndIsTakenOnce) {
    Use("Animation/Boss");
    _animator->SetBool("long", true);
    _animator->SetTrigger("attack");
    Step();
    _animator->SetTrigger("jump");
    RunFor(10);
    // The whole list is compared, so a trigger taken a second time would show as extra events.
    EXPECT_EQ(_ear->heard, (Events{"LandingStart", "Attack", "AttackEnd", "Attack", "AttackEnd", "Attack",
                                   "LandingEnd", "AttackEnd"}));
    EXPECT_EQ(_animator->StateName(), "idle");
}

TEST_F(AnimatorTest, DeathCutsAnAttackShortAndLastsUntilThePoolTakesTheBody) {
    Use("Animation/Zombie");
    _animator->SetTrigger("attack");
    Step(5);
    _animator->SetTrigger("death");
    // A bool set along with the trigger must not lead out of "death".
    _animator->SetBool("move", true);
    RunFor(3);
    EXPECT_TRUE(_ear->heard.empty());
    EXPECT_EQ(_animator->StateName(), "death");

    // Going off and on again is what returns the same object to "idle".
    _animator->Owner().SetActive(false);
    _animator->Owner().SetActive(true);
    Step();
    EXPECT_EQ(_animator->StateName(), "idle");
}

TEST_F(AnimatorTest, AListenerMayHideTheFigure) {
    Use("Animation/Zombie");
    _ear->react = [&](std::string_view) { _animator->Owner().SetActive(false); };
    _animator->SetTrigger("attack");
    Time::SetSpeed(10);
    Engine::Step(0.1f);
    // Nothing may follow the event during which the figure was switched off.
    EXPECT_EQ(_ear->heard, Events{"Attack"});
}

TEST_F(AnimatorTest, ClipsAndFadesShowInThePictureButNeverToTheGame) {
    Define("Test/Lift", R"(<Animation>
        <State name="up" length="2"><Move node="Arm" position="0: 0, 2: 0 8 0" linear="true"/>
            <Go to="rest" if="tired" fade="1"/></State>
        <State name="rest"/></Animation>)");
    Use("Test/Lift", "<Object name='Arm' position='1 1 0'><Object name='Hand'/></Object>");
    const Camera& camera = *Instantiate("<Camera main='true'/>").Get<Camera>();
    Object& hand = *_animator->Owner().Find("Hand");
    const Onlooker& onlooker = hand.Add<Onlooker>();
    // The picture itself is thrown away; it is built because building draws the Onlooker, which
    // notes its height.
    const auto drawnHeight = [&] {
        SceneGeometry geometry;
        SceneBuilder::Memory memory;
        SceneBuilder::Build(camera, geometry, memory);
        return onlooker.seen.y;
    };

    RunFor(1);
    // Halfway through a linear lift of 8 the arm is up by 4, and it starts at 1: 1 + 4 = 5. The
    // hand has no offset of its own.
    EXPECT_NEAR(drawnHeight(), 5, 0.01);
    EXPECT_EQ(hand.Position(), (Vec3{1, 1, 0}));

    _animator->SetBool("tired", true);
    RunFor(0.5f);
    // Half of the one-second fade leaves half of the lift of 4 reached before it: 1 + 2 = 3.
    EXPECT_NEAR(drawnHeight(), 3, 0.1);
}

TEST_F(AnimatorTest, AMistakeNamesItsFileAndLine) {
    int number = 0;
    for (const std::string mistake : {"<Go to='nowhere'/>", "<Move node='A' rotation='1: 0, 0: 0'/>",
                                      "<Move node='A' turn='1'/>", "<Event name='Late' at='5'/>", "<Box/>"}) {
        const std::string path = "Test/Broken" + std::to_string(++number);
        Define(path, "<Animation><State name='a'>\n" + mistake + "</State></Animation>");
        try {
            Animation::Load(path);
            ADD_FAILURE() << mistake;
        } catch (const TemplateError& error) {
            EXPECT_TRUE(Contains(error.what(), path) && Contains(error.what(), ":2")) << error.what();
        }
    }
}

}  // namespace
