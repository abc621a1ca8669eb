/*
 * Hands out, takes back and reuses pooled objects through the static ResourceManager, comparing
 * pointers to tell a reused instance from a new one. The tests cover plain and delayed returns,
 * returns when a scene is left, and the return of everything at once.
 */
#include "core/resources/ResourceManager.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "support/EngineTest.h"

namespace {

class ResourceManagerTest : public EngineTest {
protected:
    ResourceManagerTest() {
        Define("Object/Thing", "<Object/>");
        ResourceManager::Initialize();
    }

    static Object* Load(Object* parent = nullptr) {
        return ResourceManager::Load("Object/Thing", parent, {1, 2, 3});
    }
};

TEST_F(ResourceManagerTest, ReusesTheOldestFreeInstanceOnceAndPlacesItAfresh) {
    EXPECT_EQ(ResourceManager::Load("Object/Nothing"), nullptr);
    Object* first = Load();
    Object* second = Load();
    second->SetLocalScale({5, 5, 5});
    // The second release of `second` and the null must do nothing. Were it queued twice, the third
    // Load below would hand out an object that is still in use.
    for (Object* each : {second, first, second, static_cast<Object*>(nullptr)})
        ResourceManager::Release(each);
    EXPECT_FALSE(second->IsActive());

    Object& parent = Object::Create("parent");
    // The free instances are handed out in the order of their return, so `second` comes before
    // `first`, with its scale back at one.
    EXPECT_EQ(Load(&parent), second);
    EXPECT_TRUE(second->IsActive() && second->Parent() == &parent && second->LocalScale() == Vec3::ONE);
    EXPECT_EQ(Load(), first);
    EXPECT_NE(Load(), second);
}

TEST_F(ResourceManagerTest, ADelayedReturnTakesOnlyTheHandOutThatItWasAskedFor) {
    Object* left = Load();
    Object* reused = Load();
    ResourceManager::ReleaseAtTime(left, 3);
    ResourceManager::ReleaseAtTime(reused, 3);
    ResourceManager::Release(reused);
    // The same object is now on a new hand-out, which the pending return from the old one must not
    // end.
    ASSERT_EQ(Load(), reused);

    Time::SetSpeed(2);
    // The delay runs in game time: 1.4 s at speed 2 are 2.8 s, short of 3, and 0.2 s more make
    // 3.2.
    RunFor(1.4f);
    EXPECT_TRUE(left->IsActive());
    RunFor(0.2f);
    EXPECT_FALSE(left->IsActive());
    EXPECT_TRUE(reused->IsActive());
}

TEST_F(ResourceManagerTest, InstancesComeBackFromALeftSceneAndFromReleaseAll) {
    Define("Scene/Next", "<Object/>");
    Object* underScene = Load(&Object::Create("scene"));
    Scenes::Load("Next");
    Step();
    // The object lay under the scene that was left, yet it survives and is free again.
    ASSERT_EQ(Load(), underScene);

    Object* free = Load();
    ResourceManager::Release(free);
    ResourceManager::ReleaseAll();
    EXPECT_FALSE(underScene->IsActive());
    // ReleaseAll adds the instance in use and keeps the one that was already free, without
    // entering it twice: the third Load gets neither.
    EXPECT_EQ(Load(), underScene);
    EXPECT_EQ(Load(), free);
    EXPECT_NE(Load(), free);
}

}  // namespace
