/*
 * Drives worlds frame by frame and compares the journal with the expected hooks of objects,
 * components and scenes. A change of activity or enabling runs its hooks at once, whereas start,
 * step, frame and late wait for the world to advance, and destruction waits for the end of a
 * frame. Tests therefore call Journal::Take between phases, so that each expectation covers one
 * phase alone.
 */
#include "engine/scene/Probe.h"

namespace varuk {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class LifecycleTest : public WorldTest {
protected:
    LifecycleTest() {
        Start(R"(
- Template: family
  name: Parent
  Probe: {partner: Child}
  children:
    - {name: Child, Probe: {}}
    - {name: Hidden, active: false, Probe: {}}
- Scene: First
  objects: [{name: Old, Probe: {}}, {name: Keeper, children: {name: Kept, Probe: {}}}]
- Scene: Second
  objects: [{name: New, Probe: {}}]
- Scene: Annex
  objects: [{name: Extra}]
)");
    }

    Probe& AddProbe(std::string name, Object* parent = nullptr) {
        return world->Create(std::move(name), parent).Add<Probe>();
    }
};

// The whole family is created before any of it is enabled. Hidden is inactive, so it does not even
// get its create hook yet.
TEST_F(LifecycleTest, HooksRunInOrderAndOnlyOnceAnObjectIsActive) {
    Object& parent = Spawn("family");
    EXPECT_THAT(Journal::Take(),
                ElementsAre("Parent create", "Child create", "Parent enable", "Child enable"));

    // Advancing by exactly one step's time yields one step and one frame; Advance(0) further down
    // yields a frame without a step.
    world->Advance(Time::kStep);
    EXPECT_THAT(Journal::Take(), ElementsAre("Parent start", "Child start", "Parent step", "Child step",
                                             "Parent frame", "Child frame", "Parent late", "Child late"));

    parent.SetActive(false);
    // Hidden is now active itself but sits under an inactive parent, so nothing reaches it until
    // the parent returns.
    Find("Hidden").SetActive(true);
    RunFrames(2);
    EXPECT_THAT(Journal::Take(), ElementsAre("Parent disable", "Child disable"));

    // Hidden catches up on its create hook before anyone is enabled. Parent and Child do not start
    // again, since start comes once in a component's life.
    parent.SetActive(true);
    world->Advance(0);
    EXPECT_THAT(Journal::Take(), ElementsAre("Hidden create", "Parent enable", "Child enable",
                                             "Hidden enable", "Hidden start", "Parent frame", "Child frame",
                                             "Hidden frame", "Parent late", "Child late", "Hidden late"));
}

TEST_F(LifecycleTest, AnObjectThatWasNeverActiveTakesCallsButGetsNoHooks) {
    // Operations do not depend on hooks: Send reaches the probe of an inactive object and returns
    // false for a name that no component offers. As create never ran, destroying the object runs
    // no destroy hook either.
    Object& parent = Spawn("family", {.active = false});
    EXPECT_TRUE(parent.Send("Say", Node::Scalar(Node::Kind::Plain, "hello")));
    EXPECT_FALSE(parent.Send("Sing"));
    parent.Destroy();
    RunFrames();
    EXPECT_THAT(Journal::Take(), ElementsAre("Parent says hello"));
    EXPECT_THAT(world->Roots(), IsEmpty());
}

TEST_F(LifecycleTest, ADisabledComponentIsCreatedButStartsOnlyWhenEnabled) {
    // The callback runs before any hook, so the component is already disabled when enabling would
    // be due. Disabling it after Add would leave an enable and a disable in the journal.
    Probe& probe = world->Create("A").Add<Probe>([](Probe& fresh) { fresh.SetEnabled(false); });
    RunFrames(2);
    EXPECT_THAT(Journal::Take(), ElementsAre("A create"));

    for (const bool value : {true, false, true}) probe.SetEnabled(value);
    world->Advance(0);
    EXPECT_THAT(Journal::Take(),
                ElementsAre("A enable", "A disable", "A enable", "A start", "A frame", "A late"));
}

TEST_F(LifecycleTest, DestroyingWaitsForTheEndOfTheFrameAndThenEmptiesHandles) {
    const Handle<Probe> parent = Spawn("family").Get<Probe>();
    const Handle<Probe> child = parent->partner;
    world->Advance(0);
    Journal::Take();
    // The destruction is asked for in the middle of a frame, yet the frame and late hooks of both
    // probes still run before it takes place.
    parent->during["frame"] = [&] { parent->GetObject().Destroy(); };
    // The parent's destroy hook has run by then, but its handle must still work: handles empty
    // only after the last destroy hook of the family.
    child->during["destroy"] = [&] { parent->Say("goodbye"); };

    world->Advance(0);
    EXPECT_THAT(Journal::Take(),
                ElementsAre("Parent frame", "Child frame", "Parent late", "Child late", "Parent disable",
                            "Child disable", "Parent destroy", "Child destroy", "Parent says goodbye"));

    Spawn("family");  // takes over the freed places
    // The new family does not revive the old handles, and reaching through one throws instead of
    // touching the newcomer.
    EXPECT_FALSE(parent);
    EXPECT_TRUE(child.IsStale());
    EXPECT_THROW(child->Say("boo"), Fault);
}

// The destroy hook of A enlarges the work while it is being done: B's component and a new child of
// A must both be gone by the end of the same frame. Latecomer goes without ever getting its create
// hook, and object B stays, with no components.
TEST_F(LifecycleTest, WhatADestroyHookDestroysGoesInTheSameFrame) {
    Probe& first = AddProbe("A");
    const Handle<Probe> second = AddProbe("B");
    first.during["destroy"] = [&] {
        second->DestroyComponent();
        AddProbe("Latecomer", &first.GetObject());
    };
    first.GetObject().Destroy();
    RunFrames();

    EXPECT_FALSE(second);
    EXPECT_THAT(Find("B").Components(), IsEmpty());
    EXPECT_FALSE(world->FindObject("Latecomer"));
    EXPECT_THAT(Journal::Take(),
                testing::AllOf(Contains("B destroy"), testing::Not(Contains("Latecomer create"))));
}

TEST_F(LifecycleTest, AFaultEndsOnlyTheHookThatMetIt) {
    Probe& faulty = AddProbe("Faulty");
    // The partner was never set, so using it throws a Fault that cuts this hook short.
    faulty.during["frame"] = [&] { faulty.partner->Say("never"); };
    AddProbe("Next");

    // The message names the object and component whose hook failed. The expectation stands before
    // the frames run, because that is when the error is reported.
    const ExpectedError error("Faulty (Probe): Used an empty Handle<Probe>");
    RunFrames();
    EXPECT_THAT(Journal::Take(), Contains("Next frame"));
}

TEST_F(LifecycleTest, LowerOrdersAreCreatedAndEnabledFirstAndStopLast) {
    struct Early : Component {
        static void Describe(Type<Early>& type) { type.Order(kEngineOrder); }
        void OnEnable() override { Journal::Note("early enable"); }
        void OnDisable() override { Journal::Note("early disable"); }
    };
    Object& object = world->Create("A");
    // Both components are added while the object is inactive, so that one activation brings them
    // up together. Otherwise Probe would get its hooks first, merely for having been added first.
    object.SetActive(false);
    object.Add<Probe>();
    object.Add<Early>();
    object.SetActive(true);
    object.SetActive(false);
    // One order is created and enabled in full before the next begins, which is why "early enable"
    // comes even before "A create". Disabling goes the opposite way.
    EXPECT_THAT(Journal::Take(),
                ElementsAre("early enable", "A create", "A enable", "A disable", "early disable"));
    EXPECT_EQ(TypeOf<Early>().hooks, 0u);
}

// Scaling time changes how many steps fit into a second, 50 at full speed and 25 at half, but
// never the 60 frames.
TEST_F(LifecycleTest, AtTimeScaleZeroFramesRunAndStepsDoNot) {
    AddProbe("A");
    for (const auto& [scale, steps] : {std::pair{1.0f, 50}, {0.0f, 0}, {0.5f, 25}}) {
        Time::SetScale(scale);
        RunSeconds(1);
        const auto lines = Journal::Take();
        EXPECT_EQ(std::ranges::count(lines, "A step"), steps) << scale;
        EXPECT_EQ(std::ranges::count(lines, "A frame"), 60) << scale;
    }
}

TEST_F(LifecycleTest, ASingleLoadDestroysTheOldSceneFirstAndSparesWhatIsKept) {
    Scenes& scenes = The<Scenes>();
    scenes.LoadNow("First");
    scenes.LoadNow("Annex", LoadMode::Additive);
    Find("Keeper").KeepAcrossScenes();
    // Disabled probes get no frame hooks, which would otherwise appear in the journal a varying
    // number of times while the load is under way.
    Find<Probe>("Kept").SetEnabled(false);
    Find<Probe>("Old").SetEnabled(false);
    // An object made while the old scene is being torn down must go with it; the check of the
    // roots below would show a Straggler left behind.
    Find<Probe>("Old").during["destroy"] = [&] { world->Create("Straggler"); };
    const Lifetime scope;
    scenes.onUnloaded.Add(&scope, [](const std::string& name) { Journal::Note(name + " unloaded"); });
    scenes.onLoaded.Add(&scope, [](const std::string& name, LoadMode) { Journal::Note(name + " loaded"); });
    Journal::Take();

    const auto progress = scenes.Load("Second");
    // Until the load is done the old scene stays the active one and the fraction stays below 1.
    // The exchange then happens within a single frame, destroying before creating.
    while (!progress->isDone) {
        EXPECT_LT(progress->fraction, 1);
        EXPECT_EQ(scenes.ActiveName(), "First");
        world->Advance(0);
    }
    EXPECT_THAT(Journal::Take(),
                ElementsAre("Old destroy", "First unloaded", "Annex unloaded", "New create", "New enable",
                            "Second loaded", "New start", "New frame", "New late"));
    EXPECT_THAT(world->Roots(), ElementsAre(&Find("Keeper"), &Find("New")));
    // An unknown scene faults at the call itself, not later through the progress.
    EXPECT_THROW(scenes.Load("Third"), Fault);
}

TEST_F(LifecycleTest, UnloadingAnAdditiveSceneLeavesTheRest) {
    The<Scenes>().LoadNow("Second");
    The<Scenes>().Load("Annex", LoadMode::Additive);
    RunFrames(2);
    // Made while Annex is loaded, but not part of it, so unloading Annex must leave it alone.
    world->Create("Spawned");
    Find("Extra");
    The<Scenes>().Unload("Annex");
    RunFrames();
    EXPECT_THAT(world->Roots(), ElementsAre(&Find("New"), &Find("Spawned")));
    EXPECT_THAT(The<Scenes>().LoadedNames(), ElementsAre("Second"));
}

TEST_F(LifecycleTest, WorkOnDemandCompletesInALaterFrameUnlessItsOwnerIsGone) {
    Probe& staying = AddProbe("Staying");
    Probe& leaving = AddProbe("Leaving");
    std::vector<std::int64_t> frames;
    // Both owners ask for work before Leaving is destroyed at the end of that frame. Only
    // Staying's work is completed, so one frame number is recorded instead of two.
    staying.during["start"] = [&] {
        for (Probe* owner : {&staying, &leaving})
            world->Later(owner, [&] { frames.push_back(Time::Frame()); });
        leaving.GetObject().Destroy();
    };
    RunFrames(3);
    EXPECT_THAT(frames, ElementsAre(2));
}

TEST_F(LifecycleTest, ANewWorldInheritsNothing) {
    const Handle<Object> old = Spawn("family");
    const int id = old->Id();
    {
        // While the inner world exists it is the current one, with a journal of its own. Once it
        // ends, the outer journal is back with its notes intact.
        const World inner(std::make_shared<Content>(Content::Files{}));
        EXPECT_THAT(Journal::Take(), IsEmpty());
    }
    EXPECT_THAT(Journal::Take(), Contains("Parent create"));

    Start("");
    // Ids start over in a new world, so Fresh gets the very id that the old handle's object had.
    // The handle must stay empty all the same.
    EXPECT_EQ(world->Create("Fresh").Id(), id);
    EXPECT_FALSE(old);
}

}  // namespace
}  // namespace varuk
