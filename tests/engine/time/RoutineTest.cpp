/*
 * Runs routines in a test world whose steps and frames are advanced by hand, and reads from the
 * journal what resumed and in what order. A routine is started on a component, which owns it;
 * NoteAfter serves where one wait and one note are enough. Journal::Take is matched against the
 * whole list of lines, so a missing, extra or misplaced resume fails a test.
 */
#include "engine/scene/Probe.h"

namespace varuk {
namespace {

using testing::ElementsAre;

Routine NoteAfter(Wait wait, std::string line) {
    co_await wait;
    Journal::Note(line);
}

class RoutineTest : public WorldTest {
protected:
    Bystander& AddOwner(std::string name = "Owner") {
        return world->Create(std::move(name)).Add<Bystander>();
    }
};

TEST_F(RoutineTest, EachWaitResumesAtItsMomentInStartOrder) {
    Probe& owner = world->Create("A").Add<Probe>();
    owner.during["start"] = [&] {
        owner.StartRoutine(NoteAfter(Seconds(0), "no seconds"));
        owner.StartRoutine(NoteAfter(NextFrame(), "next frame"));
        owner.StartRoutine(NoteAfter(EndOfFrame(), "end of frame"));
        owner.StartRoutine(NoteAfter(NextStep(), "next step"));
    };
    // Drops whatever the setup noted, so that the list below begins with the first Advance.
    Journal::Take();
    world->Advance(Time::kStep);
    // No time passes here and no step runs, yet Seconds(0) and NextFrame both resume, between the
    // frame and late calls.
    world->Advance(0);
    EXPECT_THAT(Journal::Take(),
                ElementsAre("A start", "A step", "next step", "A frame", "A late", "end of frame", "A frame",
                            "no seconds", "next frame", "A late"));
}

TEST_F(RoutineTest, GameSecondsStandStillInAPauseAndRealSecondsDoNot) {
    Bystander& owner = AddOwner();
    const RoutineId game = owner.StartRoutine(NoteAfter(Seconds(1), "game"));
    owner.StartRoutine(NoteAfter(RealSeconds(1), "real"));
    // The id is a parameter because a coroutine keeps its parameters in its own frame; a capture
    // would die with the lambda at the end of this statement.
    owner.StartRoutine([](RoutineId other) -> Routine {
        co_await other;
        Journal::Note("after game");
    }(game));

    Time::SetScale(0);
    RunSeconds(1);
    Time::SetScale(2);
    // At scale 2, thirty frames of a sixtieth make one game second, so 29 leave it just short.
    RunFrames(29);
    EXPECT_THAT(Journal::Take(), ElementsAre("real"));
    RunFrames(1);
    EXPECT_THAT(Journal::Take(), ElementsAre("game", "after game"));
}

TEST_F(RoutineTest, ARoutineEndsWhenStoppedHiddenOrDestroyedButNotWhenDisabled) {
    std::map<std::string, RoutineId> routines;
    for (const char* name : {"Stopped", "Hidden", "Destroyed", "Disabled"}) {
        routines[name] = AddOwner(name).StartRoutine(NoteAfter(Seconds(0.5f), name));
    }
    Find<Bystander>("Stopped").StopRoutine(routines["Stopped"]);
    Find("Hidden").SetActive(false);
    // Showing the object again does not bring back the routine that hiding it ended.
    Find("Hidden").SetActive(true);
    Find("Destroyed").Destroy();
    Find<Bystander>("Disabled").SetEnabled(false);
    RunSeconds(1);
    EXPECT_THAT(Journal::Take(), ElementsAre("Disabled"));
}

TEST_F(RoutineTest, ARoutineThatHidesItsOwnObjectRunsOnToItsNextWait) {
    Bystander& owner = AddOwner();
    const auto local = std::make_shared<int>();
    const RoutineId id = owner.StartRoutine([](Object& object, std::shared_ptr<int>) -> Routine {
        object.SetActive(false);
        Journal::Note("still here");
        co_await NextFrame();
        Journal::Note("never");
    }(owner.GetObject(), local));
    owner.GetObject().SetActive(true);
    RunFrames(2);
    EXPECT_THAT(Journal::Take(), ElementsAre("still here"));
    EXPECT_FALSE(id.IsRunning());
    // The test's own pointer is the last one left, so the ended routine has released its
    // parameters.
    EXPECT_EQ(local.use_count(), 1);
}

TEST_F(RoutineTest, AFaultIsReportedAndEndsTheRoutine) {
    const RoutineId id = AddOwner().StartRoutine([](Handle<Object> nothing) -> Routine {
        co_await NextFrame();
        nothing->Destroy();
    }(nullptr));
    const ExpectedError error("Owner (Bystander): Used an empty Handle<Object>");
    RunFrames();
    EXPECT_FALSE(id.IsRunning());
}

}  // namespace
}  // namespace varuk
