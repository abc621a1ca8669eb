/*
 * Checks how long effects stay, which kinds share one instance, and that the timer leaves alone an
 * object the pool has handed to somebody else. Templates are defined on the spot from small XML
 * texts, and RunFor moves the time, so the checks can look at chosen moments.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "battle/field/Effects.h"
#include "core/resources/ResourceManager.h"
#include "platform/scene/Time.h"
#include "support/EngineTest.h"

namespace {

class EffectsTest : public EngineTest {
protected:
    EffectsTest() {
        Define("Object/Glow", "<Object/>");
        ResourceManager::Initialize();
    }

    // Shows an effect of a pool of its own, and gives the instance.
    static Object* Show(const std::string& name, float seconds) {
        Define("Effect/" + name, "<Object/>");
        // Take and Release leave one instance in the new pool, so the Show that follows brings out
        // that same object and the pointer can stand for it.
        Object* shown = Effects::Take(name, {});
        ResourceManager::Release(shown);
        Effects::Show(name, {}, seconds);
        return shown;
    }
};

TEST_F(EffectsTest, EachGoesBackAfterItsOwnTimeWhateverTheOthersWait) {
    struct Case {
        float seconds;
        float shownAt;
    };
    const std::vector<Case> cases{{3, 0}, {0.5f, 0}, {3, 0.5f}, {1, 0.5f}, {0.5f, 1}, {2, 1}};
    std::vector<Object*> shown(cases.size());
    Time::SetSpeed(2);
    float now = 0;
    for (size_t i = 0; i < cases.size(); ++i) {
        if (cases[i].shownAt > now) {
            // At speed 2 game time runs twice as fast as RunFor counts: going from 0 to 0.5 takes
            // RunFor(0.25). The cases are sorted by shownAt because now can only move forward.
            RunFor((cases[i].shownAt - now) / 2);
            now = cases[i].shownAt;
        }
        shown[i] = Show("Spark" + std::to_string(i), cases[i].seconds);
    }

    // The effects end on whole and half seconds, so looks at 1.25, 1.75 and so on stay a quarter
    // second away from the ends and frame rounding cannot tip a result.
    for (float at = 1.25f; at < 5; at += 0.5f) {
        RunFor((at - now) / 2);
        now = at;
        for (size_t i = 0; i < cases.size(); ++i) {
            EXPECT_EQ(shown[i]->IsActive(), at < cases[i].shownAt + cases[i].seconds)
                << "shown at " << cases[i].shownAt << " for " << cases[i].seconds << ", seen at " << at;
        }
    }
}

TEST_F(EffectsTest, BurstsOfAKindShowFromOneInstanceAndTheRestFromThePool) {
    const auto shownOf = [](const std::string& path) {
        return std::ranges::count_if(Object::Roots(), [&](const Object* root) {
            return root->IsActive() && root->TemplatePath() == path;
        });
    };
    struct Case {
        std::string xml;
        long shownAtOnce;
    };
    // Bursts alone, delayed or not, share one instance. A rate, a follow, a Trail or a Box keeps
    // three shows in three instances.
    const std::vector<Case> cases{
        {"<Particles><Particles burst='3' life='0.2'/><Particles burst='1' delay='0.1'/></Particles>", 1},
        {"<Particles burst='3' rate='5'/>", 3},
        {"<Particles burst='3'><Particles burst='1' follow='true'/></Particles>", 3},
        {"<Particles burst='3'><Trail/></Particles>", 3},
        {"<Particles burst='3'><Box/></Particles>", 3},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const std::string path = "Effect/Kind" + std::to_string(i);
        Define(path, cases[i].xml);
        for (int round = 0; round < 2; ++round) {
            for (int shown = 0; shown < 3; ++shown) Effects::Show(path.substr(7), {float(shown), 0, 0}, 1);
            EXPECT_EQ(shownOf(path), cases[i].shownAtOnce) << cases[i].xml;
            RunFor(1.5f);
            // The shared instance stays active after its second, while the pooled ones have gone
            // back. The second round checks that this still works once ReleaseAll has cleared the
            // field.
            EXPECT_EQ(shownOf(path), cases[i].shownAtOnce == 1 ? 1 : 0) << cases[i].xml;
            // As when a boss fight begins.
            ResourceManager::ReleaseAll();
        }
    }
}

TEST_F(EffectsTest, OneThatThePoolHandsOutAgainIsNotTakenBack) {
    Object* glow = ResourceManager::Load("Object/Glow");
    ResourceManager::Release(glow);
    Effects::ShowObject("Object/Glow", {}, 1);
    // The object goes back early and Load hands it out anew while the effect's second is still
    // running; when that is over, the timer must not release it.
    ResourceManager::Release(glow);
    ASSERT_EQ(ResourceManager::Load("Object/Glow"), glow);
    Effects::Show("", {}, 1);

    RunFor(2);
    EXPECT_TRUE(glow->IsActive());
}

}  // namespace
