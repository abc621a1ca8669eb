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
            RunFor((cases[i].shownAt - now) / 2);
            now = cases[i].shownAt;
        }
        shown[i] = Show("Spark" + std::to_string(i), cases[i].seconds);
    }

    for (float at = 1.25f; at < 5; at += 0.5f) {
        RunFor((at - now) / 2);
        now = at;
        for (size_t i = 0; i < cases.size(); ++i) {
            EXPECT_EQ(shown[i]->IsActive(), at < cases[i].shownAt + cases[i].seconds)
                << "shown at " << cases[i].shownAt << " for " << cases[i].seconds << ", seen at " << at;
        }
    }
}

TEST_F(EffectsTest, OneThatThePoolHandsOutAgainIsNotTakenBack) {
    Object* glow = ResourceManager::Load("Object/Glow");
    ResourceManager::Release(glow);
    Effects::ShowObject("Object/Glow", {}, 1);
    ResourceManager::Release(glow);
    ASSERT_EQ(ResourceManager::Load("Object/Glow"), glow);
    Effects::Show("", {}, 1);

    RunFor(2);
    EXPECT_TRUE(glow->IsActive());
}

}  // namespace
