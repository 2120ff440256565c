/*
 * Drives a character's animation through its script and reads the result back from the float and
 * bool parameters of an Animator, so the checks see what the animation graph sees. The scene holds
 * one character with a face child and one without. A test calls a pose or gesture, lets time run
 * where a value slides to its target, and then compares parameters.
 */
#include <set>

#include "engine/animation/Animator.h"
#include "quests/npc/NPCAnimatorControllerScript.h"
#include "support/WorldTest.h"

namespace varuk {
namespace {

class NPCAnimatorTest : public WorldTest {
protected:
    NPCAnimatorTest() {
        StartWithRealContent(R"(
- Scene: Street
  objects:
    - name: Sari
      Animator: {graph: people/body}
      NPCAnimatorControllerScript: {blendShapeAnimator: Face}
      NPCAnimationEvent:
        animEventDatas:
          - {animEventID: step, callback: {on: Sari, call: NPCAnimatorControllerScript.PlayFallAnim, with: true}}
      children:
        - {name: Face, Animator: {graph: people/face}}
    - {name: Faceless, Animator: {graph: people/body}, NPCAnimatorControllerScript:}
)");
        // Load only begins the work. Frames must run until it is done, or the lookups in the tests
        // would find nothing.
        const auto loading = The<Scenes>().Load("Street");
        while (!loading->isDone) RunFrames();
    }

    NPCAnimatorControllerScript& Driver(std::string_view who = "Sari") {
        return Find<NPCAnimatorControllerScript>(who);
    }
    // Flags can be read here too, as 1 for on and 0 for off, which Gestures relies on.
    float Get(std::string_view parameter, std::string_view who = "Sari") {
        return Find<Animator>(who).GetFloat(parameter);
    }
    /// Which of the four gestures are on, as "TH" for talking and happy.
    std::string Gestures() {
        std::string on;
        // The letters come in the order of this table and not in the order of the calls, so
        // talking and angry together would read "TA".
        for (const auto& [flag, letter] :
             {std::pair{"IsTalking", 'T'}, {"IsHappy", 'H'}, {"IsAngry", 'A'}, {"IsInteracting", 'I'}})
            if (Get(flag) != 0) on += letter;
        return on;
    }
};

TEST_F(NPCAnimatorTest, SittingSlidesAndAnyStandingCutsTheSlideShort) {
    Driver().PlayWalking();
    EXPECT_EQ(Get("MoveState"), 0.5f);
    Driver().PlayIdleSitting();
    // Half a tween in, both values must lie strictly between their ends. A jump to the sitting
    // pose would fail here.
    RunSeconds(NPCAnimatorControllerScript::BLEND_TREE_TWEEN_DUR / 2);
    EXPECT_GT(Get("MoveState"), 0);
    EXPECT_LT(Get("MoveState"), 0.5f);
    EXPECT_GT(Get("IdleType"), 0);
    EXPECT_LT(Get("IdleType"), 1);

    Driver().PlayIdleStanding();
    // Half of the slide was still to run when standing was called. A full tween length goes past
    // the moment it would have ended, so a leftover write would show.
    RunSeconds(NPCAnimatorControllerScript::BLEND_TREE_TWEEN_DUR);
    EXPECT_EQ(Get("MoveState"), 0) << "the tail of the slide overwrote the standing";
    EXPECT_EQ(Get("IdleType"), 0);

    Driver().PlayIdleSitting();
    RunSeconds(NPCAnimatorControllerScript::BLEND_TREE_TWEEN_DUR * 2);
    EXPECT_EQ(Get("IdleType"), 1);
    EXPECT_EQ(Get("SitAnimTypes"), 0);
}

TEST_F(NPCAnimatorTest, AtMostOneGestureIsOnAndEveryPoseEndsThemAll) {
    Driver().SetTalking(true);
    EXPECT_EQ(Gestures(), "T");
    Driver().SetHappy(true);
    EXPECT_EQ(Gestures(), "H");
    Driver().SetAngry(true);
    EXPECT_EQ(Gestures(), "A");
    Driver().SetInteracting(true, false, 12);
    EXPECT_EQ(Gestures(), "I");
    EXPECT_EQ(Get("InteractingAnimTypes"), 12) << "work motions are set at once";

    Driver().SetInteracting(false, true, 0);
    EXPECT_EQ(Gestures(), "");
    EXPECT_EQ(Get("InteractingAnimTypes"), 12) << "switching off touches only the flag";

    Driver().SetTalking(true);
    // Switching off a gesture that is not on must leave the one that is.
    Driver().SetAngry(false);
    EXPECT_EQ(Gestures(), "T");
    for (const auto& pose : std::initializer_list<std::function<void()>>{
             [&] { Driver().PlayIdleStanding(); }, [&] { Driver().PlayWalking(); },
             [&] { Driver().PlayRunning(); }, [&] { Driver().PlaySitEatingAnim(true); },
             [&] { Driver().PlayGrafitiAnim(); }}) {
        // A gesture is turned on before each pose, or the check would pass on what the previous
        // round had cleared.
        Driver().SetHappy(true);
        pose();
        EXPECT_EQ(Gestures(), "");
    }
    // The graffiti pose came after the eating one, so this flag outlasts a later pose although the
    // gestures do not.
    EXPECT_EQ(Get("isSitEating"), 1);
}

TEST_F(NPCAnimatorTest, VariantsAreRandomOnlyWhenAskedAndWithinTheirRange) {
    std::set<float> talking, standing, running;
    // The sets match only if every variant came up at least once. With four equally likely values,
    // one given value is missed in all 60 rounds with a chance of 0.75^60, about 3 in 100 million.
    for (int i = 0; i < 60; ++i) {
        Driver().SetTalking(true, true, 7);
        // The talking variant slides to its value, so reading it too early could put a fraction
        // such as 1.4 into the set. The 7 passed above must not turn up either, as the variant is
        // drawn at random.
        RunSeconds(NPCAnimatorControllerScript::BLEND_TREE_TWEEN_DUR * 1.5f);
        talking.insert(Get("TalkingAnimTypes"));
        Driver().PlayIdleStanding();
        standing.insert(Get("IdleAnimTypes"));
        Driver().PlayRunning();
        running.insert(Get("RunAnimTypes"));
    }
    EXPECT_EQ(talking, (std::set<float>{0, 1, 2, 3}));
    EXPECT_EQ(standing, (std::set<float>{0, 1, 2, 3}));
    EXPECT_EQ(running, (std::set<float>{0, 1}));

    Driver().SetTalking(true, false, 7);
    RunSeconds(NPCAnimatorControllerScript::BLEND_TREE_TWEEN_DUR * 1.5f);
    EXPECT_EQ(Get("TalkingAnimTypes"), 7);
    Driver().PlayWalking(false, 4);
    EXPECT_EQ(Get("WalkAnimTypes"), 4);
}

TEST_F(NPCAnimatorTest, TheFaceIsOptionalAndClipsAreMeasuredByName) {
    Driver().SetBlendShapeTalking(true);
    Driver().SetBlendShapeAngry(true);
    EXPECT_TRUE(Find<Animator>("Sari/Face").GetBool("isTalking"));
    Driver().ResetAllBlendShapeStates();
    EXPECT_FALSE(Find<Animator>("Sari/Face").GetBool("isAngry"));
    // There is no check after these two calls: they only have to return for a character who has no
    // face animator.
    Driver("Faceless").SetBlendShapeSleeping(true);
    Driver("Faceless").ResetAllBlendShapeStates();

    EXPECT_GT(Driver().GetAnimationDuration("people/walk"), 0.3f);
    // An empty name and an unknown clip both measure 0, so a caller that waits for the duration
    // does not wait at all.
    EXPECT_EQ(Driver().GetAnimationDuration(""), 0);
    EXPECT_EQ(Driver().GetAnimationDuration("people/moonwalk"), 0);
}

TEST_F(NPCAnimatorTest, ANamedMomentCallsWhatContentBoundToIt) {
    auto& events = Find<NPCAnimationEvent>("Sari");
    EXPECT_EQ(events.GetAnimEventData("stomp"), nullptr);
    events.ExecuteEvent("stomp");
    EXPECT_EQ(Get("isFalling"), 0);
    // The scene binds this name to PlayFallAnim on Sari with true, so the parameter shows that
    // name, target and argument all got through.
    events.ExecuteEvent("step");
    EXPECT_EQ(Get("isFalling"), 1);
}

}  // namespace
}  // namespace varuk
