/*
 * Plays the wrench repair through drag events and the gym lifting through taps. In the repair, a
 * drag turns the wrench, letting go or reaching the end of the turn adds to the score, and the
 * wrench springs back before it takes the next drag. In the gym, taps speed up the lifting and
 * ResetState lets it slow down. The wrench fixture sets the maximum score and the target before
 * the reset that starts play.
 */
#include "combat/minigames/GymMiniGame.h"
#include "combat/minigames/WrenchMiniGame.h"
#include "engine/Engine.h"
#include "player/tools/MinigameTool.h"
#include "support/WorldTest.h"

namespace varuk {
namespace {

/// A repair of 100 at 10 a turn, on a wrench turned from 120 down to 60 degrees, at a degree a pixel.
class WrenchTest : public WorldTest {
protected:
    WrenchTest() {
        StartWithRealContent(R"(
- Template: test/repair
  children:
    - name: Game
      WrenchMiniGame: {miniGameType: Wrench, scoreCounter: Score, wrenchObject: Drag, valueScore: 10}
      children:
        - {name: Drag, WrenchRotateOnDrag: {speed: 1}}
        - name: Score
          ScoreCounterMiniGame: {currentSlider: Bar}
          children: [{name: Bar, Bar: {max: 1}}]
    - name: With Bolt
      TargetInteractPickableMinigame: {rotateValue: [60, 120], minigameCamera: Camera, wrenchObject: Wrench, boltObject: Bolt}
      children: [{name: Camera, active: false}, {name: Wrench}, {name: Bolt}]
    - name: Without Bolt
      TargetInteractPickableMinigame: {rotateValue: [60, 120], minigameCamera: Camera, wrenchObject: Wrench}
      children: [{name: Camera, active: false}, {name: Wrench}]
)");
        Spawn("test/repair");
        RunFrames();
        game = &Find<WrenchMiniGame>("Game");
        drag = &Find<WrenchRotateOnDrag>("Drag");
        // As a call from the manager shows it.
        Find("Game").SetActive(true);
        game->SetMaxScore(100);
        game->SetWrench(Find<TargetInteractPickableMinigame>("With Bolt"));
        // Comes after the target is set, and the frames after it bring the game into its GAME
        // state, in which the drags are made.
        game->ResetWrenchMiniGame();
        RunFrames();
        EXPECT_EQ(game->miniGameState, MiniGameState::GAME);
    }
    /// Drags down so many pixels, and lets go.
    void Drag(float pixels) {
        IDraggable& draggable = *drag;
        // Down is negative y, so a positive pixel count turns the wrench from 120 towards 60.
        draggable.OnDrag({.delta = {0, -pixels}});
        draggable.OnEndDrag({});
        // Gives the wrench time to spring back; a drag made sooner would be ignored.
        RunSeconds(0.3f);
    }
    float Score() { return Find<ScoreCounterMiniGame>("Score").GetCurrent(); }

    WrenchMiniGame* game = nullptr;
    WrenchRotateOnDrag* drag = nullptr;
};

// The turn spans 60 degrees. 70 pixels pass its end and still score just 10, 30 cover half of it
// and score 5, and -40 pulls against the stop at 120 and scores nothing.
TEST_F(WrenchTest, AFullTurnScoresItsValueAndALetGoTurnItsShare) {
    const struct {
        float pixels;
        float score;
    } cases[] = {{70, 10}, {30, 5}, {0, 0}, {-40, 0}};
    for (const auto& c : cases) {
        // The score runs on from case to case, so only the difference is compared.
        const float before = Score();
        Drag(c.pixels);
        EXPECT_NEAR(Score() - before, c.score, 0.01f) << c.pixels;
        EXPECT_EQ(drag->Angle(), 120) << "springs back";
    }
}

TEST_F(WrenchTest, DragsAreIgnoredWhileTheWrenchSpringsBack) {
    IDraggable& draggable = *drag;
    draggable.OnDrag({.delta = {0, -70}});
    // The first drag has already completed the turn and started the spring, so this one must not
    // bring the score to 20.
    draggable.OnDrag({.delta = {0, -70}});
    draggable.OnEndDrag({});
    RunSeconds(0.3f);
    EXPECT_EQ(Score(), 10);
}

TEST_F(WrenchTest, TheStepThatFillsTheScoreEndsTheRepairWithSuccess) {
    // Nine full turns make 90 and the half turn makes 95, which keeps the game going. The last one
    // reaches 105, past the 100 needed, and ends it.
    for (int turn = 0; turn < 9; ++turn) Drag(70);
    Drag(30);
    EXPECT_EQ(game->miniGameState, MiniGameState::GAME);
    Drag(70);
    EXPECT_GE(Score(), 100);
    EXPECT_EQ(game->miniGameResult, MiniGameResult::SUCCESS);
}

TEST_F(WrenchTest, ATargetWithoutABoltTurnsNoneAndAHeldFinishingTurnIsForgotten) {
    IDraggable& draggable = *drag;
    // Completes a turn without letting go, so the drag is still held when the target changes. The
    // reset must clear that, or the first drag of the next repair would be lost.
    draggable.OnDrag({.delta = {0, -70}});
    game->SetWrench(Find<TargetInteractPickableMinigame>("Without Bolt"));
    EXPECT_EQ(drag->bolt, nullptr);
    game->ResetWrenchMiniGame();
    RunFrames();
    const float before = Score();
    Drag(70);
    EXPECT_EQ(Score() - before, 10) << "the first drag of the next repair counts";
}

class GymTest : public WorldTest {
protected:
    GymTest() {
        StartWithRealContent();
        tap = &world->Create("Tap").Add<GymTapObject>();
    }

    GymTapObject* tap = nullptr;
};

// The score per tap picks a divisor in steps, and a smaller divisor means a larger gain per tap. A
// score of 0 gets the same 70 as the largest one.
TEST_F(GymTest, ASmallerScorePerTapSpeedsTheLiftingMore) {
    const struct {
        float score;
        float dividedSpeed;
    } cases[] = {{5, 50}, {5.5f, 55}, {12, 60}, {25, 70}, {0, 70}};
    for (const auto& c : cases) {
        tap->Set(c.score);
        EXPECT_EQ(tap->DividedSpeed(), c.dividedSpeed) << c.score;
    }
}

TEST_F(GymTest, TheLiftingSpeedStaysBetweenOnceAndThreeTimes) {
    int clicks = 0;
    tap->OnClicked.Add(tap, [&] { ++clicks; });
    tap->Set(5);
    tap->Tap();
    EXPECT_EQ(clicks, 0) << "taps count only while it is active";
    tap->isActive(true);
    tap->Tap();
    EXPECT_NEAR(tap->AnimationSpeed(), 1.1f, 1e-4f);
    // At about 0.1 a tap these would take the speed past 5, so the cap must hold it. Taps at the
    // cap still count: 1 + 40 = 41 clicks, without the one made before activation.
    for (int i = 0; i < 40; ++i) tap->Tap();
    EXPECT_EQ(tap->AnimationSpeed(), GymTapObject::LIMIT_SPEED_ANIMATION);
    EXPECT_EQ(clicks, 41);
    // More rounds than the way down needs, which shows that the speed stops at 1 and does not sink
    // below it.
    for (int i = 0; i < 300; ++i) {
        tap->ResetState();
        RunFrames();
    }
    EXPECT_EQ(tap->AnimationSpeed(), 1);
}

}  // namespace
}  // namespace varuk
