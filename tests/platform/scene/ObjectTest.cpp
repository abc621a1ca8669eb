/*
 * Checks how objects and their components live: hooks, handles, placement, the order of children,
 * showing, sequences and input. The tests build small trees, change them and advance the engine by
 * single steps or by a span of time. Tracers write the hooks they receive into one shared string,
 * while coroutines count their steps or write to a log, so the order of events can be compared as
 * text. That string outlives a test, so whoever adds a Tracer also has to empty it.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "platform/Engine.h"
#include "platform/graphics/Shape.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Input.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "support/EngineTest.h"

namespace {

std::string trace;

// Writes down a hook before running the callback set for it, so the trace shows the cause ahead of
// what the callback sets off.
class Tracer : public Component {
public:
    std::function<void()> onShow, onUpdate;

private:
    void Note(const char* hook) { trace += Owner().Name() + "." + hook + " "; }

    void OnCreate() override { Note("create"); }
    void OnHide() override { Note("hide"); }
    void Start() override { Note("start"); }
    void OnQuit() override { Note("quit"); }
    void OnShow() override {
        Note("show");
        if (onShow) onShow();
    }
    void Update() override {
        Note("update");
        if (onUpdate) onUpdate();
    }
};

class ObjectTest : public EngineTest {
protected:
    // Returns the notes since the last call and clears them.
    static std::string Trace() { return std::exchange(trace, {}); }
};

// Shapes sit beside the tracers and between them, as the parts of a figure do; an object of shapes alone
// still passes its showing and hiding on.
TEST_F(ObjectTest, HooksRunInOrderAndFollowAncestors) {
    Object& a = Object::CreateUnfinished("a");
    a.Add<Shape>();
    a.Add<Tracer>();
    Object& parts = Object::CreateUnfinished("parts", &a);
    parts.Add<Shape>();
    Object& b = Object::CreateUnfinished("b", &parts);
    b.Add<Tracer>();
    b.Add<Shape>();
    // Until here no hook has run. Finishing creates the whole tree before it shows the first part.
    a.FinishBuilding();
    EXPECT_EQ(Trace(), "a.create b.create a.show b.show ");

    Step();
    EXPECT_EQ(Trace(), "a.start b.start a.update b.update ");

    a.SetActive(false);
    // A step while hidden adds no update, and showing again does not repeat start.
    Step();
    a.SetActive(true);
    // Takes effect within the next step, whose updates still run before the quit hooks.
    Engine::Quit();
    Step();
    EXPECT_EQ(Trace(), "a.hide b.hide a.show b.show a.update b.update a.quit b.quit ");
    EXPECT_TRUE(Engine::HasQuit());
}

TEST_F(ObjectTest, ObjectsMayBeHiddenFromInsideHooks) {
    Object& a = Object::Create("a");
    auto& first = a.Add<Tracer>();
    Object::Create("b", &a).Add<Tracer>();
    first.onUpdate = first.onShow = [&] { a.SetActive(false); };
    // Drops the notes of creation and first showing, which happened before the callbacks were set.
    Trace();

    Step();
    // Both start before the first update; hiding the parent there keeps the child from its own
    // update.
    EXPECT_EQ(Trace(), "a.start b.start a.update a.hide b.hide ");
    a.SetActive(true);
    EXPECT_EQ(Trace(), "a.show a.hide ") << "the child never showed, so it hears nothing";
}

TEST_F(ObjectTest, LeavingASceneSparesWhatIsKept) {
    Define("Scene/One", "<Object/>");
    Object& doomed = Object::Create("doomed");
    Object& kept = Object::Create("kept", &doomed);
    kept.KeepAcrossScenes();
    const Handle<Object> toDoomed = &doomed, toKept = &kept;

    bool loaded = false;
    Scenes::LoadAsync("One", [&] { loaded = true; });
    Step();
    // The first step neither loads the scene nor removes anything; both happen in the second.
    EXPECT_TRUE(toDoomed && !loaded);
    Step();
    EXPECT_TRUE(!toDoomed && loaded);
    EXPECT_EQ(Scenes::Current(), "One");
    ASSERT_TRUE(toKept);
    // The kept object leaves its doomed parent instead of going with it, and waits inactive at the
    // root.
    EXPECT_TRUE(!kept.Parent() && !kept.IsActive());
}

TEST_F(ObjectTest, AHandleLosesItsObjectForGoodOnceItIsHandedOutAgainOrDestroyed) {
    Object& pooled = Object::Create("pooled");
    const Handle<Object> before = &pooled;
    pooled.BeginHandOut();
    const Handle<Object> after = &pooled;
    // Both handles were made from the same address, yet they differ, because handing out gives the
    // object a new identity.
    EXPECT_TRUE(!before && after.Get() == &pooled && !(before == after));
    EXPECT_TRUE(after == Handle<Object>(&pooled));

    // The newcomers take the places that the destroyed leave, and are still nobody's whom the old handles
    // pointed at.
    std::vector<Handle<Object>> old;
    for (int round = 0; round < 3; ++round) {
        std::vector<Object*> made;
        for (int i = 0; i < 4; ++i) made.push_back(&Object::Create("made"));
        for (Object* object : made) old.emplace_back(object);
        for (Object* object : made) object->Destroy();
        // Holds as soon as Destroy returns, before the step, and covers the handles of earlier
        // rounds too, up to 12 in the last.
        EXPECT_TRUE(std::ranges::none_of(old, [](const Handle<Object>& handle) { return bool(handle); }));
        EXPECT_FALSE(Handle<Object>(made[0]));
        Step();
    }
    EXPECT_TRUE(after && !Handle<Object>());
}

TEST_F(ObjectTest, PlacementFollowsTheParent) {
    Object& parent = Object::Create("parent");
    Object& child = Object::Create("child", &parent);
    child.SetLocalPosition({0, 0, 1});
    EXPECT_EQ(child.Position(), Vec3::FORWARD);

    parent.SetLocalScale(Vec3::ONE * 2);
    parent.SetLocalRotation(Quat::Euler({0, 90, 0}));
    // The child's (0, 0, 1) is doubled to (0, 0, 2), and the quarter turn about y carries it to
    // (2, 0, 0).
    EXPECT_LT(Distance(child.Position(), {2, 0, 0}), 1e-5f);

    child.SetPosition({1, 2, 3});
    // One direction points straight down, where the usual up axis is parallel to the view and
    // cannot settle the sideways axis.
    for (const Vec3 direction : {Vec3{0, 0, -1}, Vec3{-1, 2, -3}, Vec3{0, -1, 0}, Vec3{4, 1, 1}}) {
        child.LookAt(child.Position() + direction);
        EXPECT_LT(Distance(child.Forward(), direction.Normalized()), 1e-4f);
    }
    child.Detach();
    // Detaching keeps the place in the world, not the local one.
    EXPECT_LT(Distance(child.Position(), {1, 2, 3}), 1e-5f);
}

// A gun turns every frame while what it holds is read only now and then.
TEST_F(ObjectTest, WhatATurningObjectHoldsTurnsWithIt) {
    Object& base = Object::Create("base");
    Object& gun = Object::Create("gun", &base);
    Object& muzzle = Object::Create("muzzle", &gun);
    base.SetLocalPosition({1, 0, 0});
    muzzle.SetLocalPosition({0, 0, 1});
    for (const Vec3 direction : {Vec3{1, 0, 0}, Vec3{0, 0, -1}, Vec3{-1, 0, 1}, Vec3{1, 0, 1}}) {
        gun.LookAt(gun.Position() + direction);
        // The same turn again, with the muzzle not read in between: a call that changes nothing
        // must not hide that the muzzle is still out of date.
        gun.LookAt(gun.Position() + direction);
        EXPECT_LT(Distance(muzzle.Position(), base.Position() + direction.Normalized()), 1e-5f);
        // Compared exactly, since both calls must give the very same place.
        EXPECT_EQ(muzzle.Position(), muzzle.World().origin);
    }
}

// Joins without separators, which stays unambiguous while names are single letters.
std::string Names(std::span<Object* const> objects) {
    std::string names;
    for (const Object* object : objects) names += object->Name();
    return names;
}

TEST_F(ObjectTest, ChildrenKeepTheirOrderThroughMovesAndReordering) {
    Object& pool = Object::Create("pool");
    Object& field = Object::Create("field");
    std::vector<Object*> made;
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) made.push_back(&Object::Create(name, &pool));

    // Taken out in the order of hand-out, which leaves gaps at the front, and put back at the end.
    made[0]->SetParent(&field);
    made[1]->SetParent(&field);
    EXPECT_EQ(Names(pool.Children()), "cdef");
    made[3]->SetParent(&field);
    made[2]->SetParent(nullptr);
    // Coming back counts as new: the pool holds e and f, and a goes behind them.
    made[0]->SetParent(&pool);
    EXPECT_EQ(Names(pool.Children()), "efa");
    EXPECT_EQ(Names(field.Children()), "bd");

    made[0]->SetSiblingIndex(0);
    // An index past the end means the last place, where f already is.
    made[5]->SetSiblingIndex(99);
    EXPECT_EQ(Names(pool.Children()), "aef");
    made[4]->SetParent(&field);
    made[1]->SetParent(&pool);
    // The pool is a, f, b at this point, and moving b to 1 gives a, b, f.
    made[1]->SetSiblingIndex(1);
    EXPECT_EQ(Names(pool.Children()), "abf");
    EXPECT_EQ(Names(field.Children()), "de");
    // An object whose parent is set to null joins the end of the roots.
    EXPECT_EQ(Object::Roots().back(), made[2]);
}

// Cameras walk only these, so a visual missing from the list would never be drawn.
TEST_F(ObjectTest, AnObjectListsItsVisualsApartWhetherBuiltOrAddedLater) {
    Object& object = Object::CreateUnfinished("object");
    const Component& box = object.Add<Shape>();
    object.Add<Tracer>();
    object.FinishBuilding();
    const Component& ball = object.Add<Shape>();
    EXPECT_THAT(object.Visuals(), testing::ElementsAre(&box, &ball));
    const Component& cone = object.Add<Shape>();
    EXPECT_THAT(object.Visuals(), testing::ElementsAre(&box, &ball, &cone));
    EXPECT_EQ(object.Components().size(), 4);
    // The Tracer has written to the shared trace, which would otherwise leak into the next test.
    Trace();
}

// A shape is inert and hears nothing of its object, yet it must show exactly when a lively component would.
TEST_F(ObjectTest, AnInertComponentShowsExactlyWhenALivelyOneWould) {
    for (const bool inert : {true, false}) {
        SCOPED_TRACE(inert ? "inert" : "lively");
        Object& top = Object::Create("top");
        Object& mid = Object::Create("mid", &top);
        Object& other = Object::Create("other");
        Object& leaf = Object::CreateUnfinished("leaf", &mid);
        Component& component = inert ? static_cast<Component&>(leaf.Add<Shape>()) : leaf.Add<Component>();
        struct Case {
            const char* what;
            std::function<void()> act;
            bool shown;
        };
        // The cases build on one another, so their order matters. The component shows while it is
        // built and enabled and its object and all ancestors are active; losing one of these hides
        // it, and it returns once the last obstacle is gone.
        const Case cases[] = {
            {"unbuilt", [] {}, false},
            {"built", [&] { leaf.FinishBuilding(); }, true},
            {"parent hidden", [&] { mid.SetActive(false); }, false},
            {"root hidden too", [&] { top.SetActive(false); }, false},
            {"parent shown under a hidden root", [&] { mid.SetActive(true); }, false},
            {"root shown", [&] { top.SetActive(true); }, true},
            {"disabled", [&] { component.SetEnabled(false); }, false},
            {"hidden while disabled", [&] { leaf.SetActive(false); }, false},
            {"enabled while hidden", [&] { component.SetEnabled(true); }, false},
            {"shown", [&] { leaf.SetActive(true); }, true},
            {"moved under a hidden root",
             [&] {
                 other.SetActive(false);
                 leaf.SetParent(&other);
             },
             false},
            {"that root shown", [&] { other.SetActive(true); }, true},
            {"moved back", [&] { leaf.SetParent(&mid); }, true},
            {"root destroyed", [&] { top.Destroy(); }, false},
        };
        for (const Case& each : cases) {
            each.act();
            // For the destroyed root this is asked before the next step, so hiding must not wait
            // for the removal.
            EXPECT_EQ(component.IsShown(), each.shown) << each.what;
        }
        other.Destroy();
        Step();
    }
}

// Counts through a reference, so the counter must outlive the sequence. Hiding happens in the
// middle of a step, and the coroutine still runs on to its next yield.
Sequence Count(int& steps, Object* hideAtSecond) {
    while (true) {
        if (++steps == 2 && hideAtSecond) hideAtSecond->SetActive(false);
        co_yield Seconds{1};
    }
}

TEST_F(ObjectTest, SequencesStartAtOnceFollowTheSpeedAndEndWhenHidden) {
    Object& object = Object::Create("object");
    auto& owner = object.Add<Component>();
    int steps = 0;
    const SequenceId id = owner.Run(Count(steps, nullptr));
    EXPECT_EQ(steps, 1);
    Time::SetSpeed(3);
    RunFor(1.2f);
    // At speed 3, 1.2 seconds count as 3.6, which wakes the sequence three times after its first
    // step.
    EXPECT_EQ(steps, 4);
    Component::Stop(id);

    steps = 0;
    owner.Run(Count(steps, &object));
    RunFor(1);
    // Showing the object again must not revive the sequence; the three scaled seconds that follow
    // add no step.
    object.SetActive(true);
    RunFor(1);
    EXPECT_EQ(steps, 2);
}

// Showing and hiding passes a shape by until it runs a sequence, which must still end with it.
TEST_F(ObjectTest, ASequenceOnAnInertComponentEndsWhenItIsHidden) {
    Object& figure = Object::Create("figure");
    Object& part = Object::Create("part", &figure);
    auto& shape = part.Add<Shape>();
    int steps = 0;
    figure.SetActive(false);
    // A hidden component refuses the sequence without running its first step; otherwise the count
    // below would start from 1.
    EXPECT_EQ(shape.Run(Count(steps, nullptr)), SequenceId::NONE);
    figure.SetActive(true);

    shape.Run(Count(steps, &figure));
    RunFor(1.5f);
    EXPECT_EQ(steps, 2);
    figure.SetActive(true);
    RunFor(2);
    EXPECT_EQ(steps, 2) << "hiding an ancestor ended it";

    steps = 0;
    const SequenceId id = shape.Run(Count(steps, nullptr));
    shape.SetEnabled(false);
    RunFor(2);
    // Disabling the component ends its sequence just as hiding does, and enabling it later does
    // not bring it back.
    EXPECT_FALSE(Component::IsRunning(id));
    EXPECT_EQ(steps, 1);
    shape.SetEnabled(true);
    EXPECT_TRUE(shape.IsShown());
}

// The name is taken by value because the coroutine uses it after the caller's temporary is gone;
// the log is a reference and must outlive it.
Sequence Note(std::string& log, std::string name, float seconds, Component* starts) {
    co_yield Seconds{seconds};
    log += name;
    if (starts) starts->Run(Note(log, name + "'", 0, nullptr));
}

TEST_F(ObjectTest, SequencesThatWakeTogetherGoOnInTheOrderStarted) {
    Object& object = Object::Create("object");
    auto& first = object.Add<Component>();
    auto& second = object.Add<Component>();
    auto& third = Object::Create("other").Add<Component>();
    std::string log;
    first.Run(Note(log, "a", 0.5f, &third));
    second.Run(Note(log, "b", 0.1f, nullptr));
    first.Run(Note(log, "c", 0.3f, nullptr));
    // A wait of 0 still yields, so d is written in the next step and not at once.
    third.Run(Note(log, "d", 0, nullptr));
    const SequenceId stopped = second.Run(Note(log, "e", 0.2f, nullptr));
    first.Run(Note(log, "f", 2, nullptr));

    // One long frame wakes all but the stopped and the last; what they start waits for the next.
    Component::Stop(stopped);
    Step();
    EXPECT_EQ(log, "d");
    // A normal step is too short for the 0.1 of b; sixty times as long, it covers the 0.5 of a but
    // not the 2 of f.
    Time::SetSpeed(60);
    Step();
    // By waking time it would be b, c, a; the order of starting decides instead.
    EXPECT_EQ(log, "dabc");
    // Ends f, which belongs to the first component, but not the follow-up of a, which runs on the
    // third.
    first.StopSequences();
    Step();
    EXPECT_EQ(log, "dabca'");
    RunFor(3);
    EXPECT_EQ(log, "dabca'") << "stopping the first component has ended its last sequence";
}

TEST_F(ObjectTest, ATapShorterThanAFrameIsSeenGoingDownAndUp) {
    Input::PushPress({1, 1});
    Input::PushMove({2, 2});
    Input::PushRelease({3, 3});
    Step();
    // The step stops at the press: the move and the release are already queued, yet the pointer is
    // still at (1, 1). The second step takes them both.
    EXPECT_TRUE(Input::WasPressed() && Input::IsHeld() && Input::Pointer() == (Vec2{1, 1}));
    Step();
    EXPECT_TRUE(Input::WasReleased() && !Input::IsHeld() && Input::Pointer() == (Vec2{3, 3}));
}

}  // namespace
