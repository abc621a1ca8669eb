/*
 * Runs seven kinds of change to the object tree while Building is marked as alongside, and expects
 * each to end the process with a message that contains IsAlongside. The changes are kept as named
 * functions, so that one loop can try them both ways.
 */
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/DrawList2D.h"
#include "platform/scene/Building.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/ui/Ui.h"
#include "support/EngineTest.h"

namespace {

using BuildingTest = EngineTest;

TEST_F(BuildingTest, WhatWouldChangeTheTreeUnderTheBuilderStopsADebugBuild) {
#ifdef NDEBUG
    GTEST_SKIP() << "the guard is in debug builds only";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Object& parent = Object::Create("parent");
    Object& child = Object::Create("child");
    auto& component = child.Add<Component>();
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"creation", [] { Object::Create("new"); }},
        {"destruction", [&] { child.Destroy(); }},
        {"reparenting", [&] { child.SetParent(&parent); }},
        {"reordering", [&] { child.SetSiblingIndex(0); }},
        {"activation", [&] { child.SetActive(false); }},
        {"a sequence", [&] { component.Run([]() -> Sequence { co_return; }()); }},
        {"the interface",
         [] {
             DrawList2D list;
             Ui::Draw(list);
         }},
    };
    for (const auto& [name, change] : changes) {
        // The flag is set in the death test's child process, so here it stays off and the same
        // change must then pass.
        EXPECT_DEATH((Building::SetAlongside(true), change()), "IsAlongside") << name;
        change();
    }
#endif
}

}  // namespace
