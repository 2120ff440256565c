/*
 * Walks and swims a player through the town's river, by way of the jetty and its ladder, and
 * checks the movement flags, the body's place and the sounds begun on the way. Movement() and
 * Body() go through the live player, so StartInTown() has to come before them. Heard() keeps a
 * running mark of the sounds already told, so calling it also clears them: the tests drop one
 * result to start listening afresh and read the next.
 */
#include "core/save/LiveData.h"
#include "engine/audio/Audio.h"
#include "player/hub/PlayerScript.h"
#include "player/movement/PlayerMovement.h"
#include "player/rig/Player.h"
#include "support/Playthrough.h"

namespace varuk {
namespace {

/// By touch, or by keyboard and mouse.
class River : public Playthrough, public testing::WithParamInterface<bool> {
protected:
    River() { options.touch = GetParam(); }

    static PlayerMovement& Movement() { return *Player::Instance()->controller; }
    static Vec3 Body() { return Player::Instance()->GetObject().Position(); }
    /// On the stick by touch, W by keyboard.
    void SwimToTheLadder() {
        // Faces the ladder anew before each stride, so that drift is put right, and stops within
        // 0.5 of the point before it. Height is left out of the distance. Forty strides are the
        // limit, so a blocked swimmer cannot keep the test here for good.
        for (int step = 0; step < 40 && glm::distance(Vec2(Body().x, Body().z), Vec2(41.6f, 16)) > 0.5f;
             ++step) {
            Do("face 41.6 -0.6 16");
            WalkForward(0.1f);
        }
        Do("face 39 -0.1 16");
    }
    /// The sounds begun since the last call.
    std::vector<std::string> Heard() {
        std::vector<std::string> heard;
        for (const Audio::Voice& voice : The<Audio>().Voices()) {
            // This needs ids that rise in the order the voices are listed. With the mark at 5,
            // voices 4, 6 and 7 give the last two and leave the mark at 7.
            if (voice.id <= lastVoice) continue;
            lastVoice = voice.id;
            heard.push_back(voice.sound->Id());
        }
        return heard;
    }
    /// Walks from the bank out along the jetty and back, and tells what was heard on the way out.
    std::vector<std::string> VisitTheJetty() {
        Do("walk 31.5 0 16");
        Do("face 40 0.9 16");
        Heard();
        std::vector<std::string> heard;
        // From x 37.5 on the player stands still for the remaining steps, which leaves time for
        // sounds to begin without walking further out.
        for (int step = 0; step < 40; ++step) {
            if (Body().x < 37.5f)
                WalkForward(0.1f);
            else
                Do("wait 0.1");
            std::ranges::copy(Heard(), std::back_inserter(heard));
        }
        Do("walk 31.5 0 16");
        return heard;
    }

private:
    int lastVoice = 0;
};

TEST_P(River, ThePlayerWadesInSwimsToTheJettyAndClimbsItsLadderOut) {
    StartInTown();
    Do("walk 34 0 12");
    Do("face 45 0.9 12");
    WalkForward(0.5);
    EXPECT_TRUE(Movement().inWater);
    EXPECT_FALSE(Movement().swimming);
    WalkForward(0.5);
    EXPECT_TRUE(Movement().swimming);
    EXPECT_GT(Body().y, -1.4f);

    SwimToTheLadder();
    WalkForward(0.3f);
    EXPECT_NE(Movement().climbingState, ClimbingState::None);
    WalkForward(1.5f);
    Do("wait 0.5");
    EXPECT_EQ(Movement().climbingState, ClimbingState::None);
    EXPECT_FALSE(Movement().inWater);
    // On the jetty's deck, and off along it.
    EXPECT_NEAR(Body().y, 0.9f, 0.15f);
    EXPECT_LT(Body().x, 40.06f);
    Do("walk 34.5 0 16");
}

TEST_P(River, JumpingOffTheLadderDropsTheBodyAtOnce) {
    StartInTown();
    Do("walk 34 0 12");
    Do("face 45 0.9 12");
    WalkForward(1);
    SwimToTheLadder();
    WalkForward(0.3);
    // Gives the climb time to settle into Grabbed, the state this jump is meant to leave.
    Do("wait 0.4");
    ASSERT_EQ(Movement().climbingState, ClimbingState::Grabbed);
    Do(GetParam() ? "tap Jump" : "key space");
    EXPECT_EQ(Movement().climbingState, ClimbingState::None);
    // A held "Jump" does not take hold again.
    Do("wait 1");
    EXPECT_EQ(Movement().climbingState, ClimbingState::None);
    EXPECT_TRUE(Movement().inWater);
    EXPECT_LT(Body().y, 0);
}

TEST_P(River, WadingInSplashesAtOnceAndASwimmerMakesNoSteps) {
    StartInTown();
    Do("walk 34 0 12");
    Do("face 45 0.9 12");
    const auto steps = [&] {
        std::vector<std::string> heard;
        // The id is cut at its first dash, so variants of one step compare as equal; an id without
        // a dash stays whole.
        for (const std::string& id : Heard())
            if (id.starts_with("steps/")) heard.push_back(id.substr(0, id.find('-')));
        return heard;
    };
    steps();
    for (int step = 0; step < 40 && !Movement().inWater; ++step) {
        // Drops the dry steps before each stride, so that after the loop just the stride that met
        // the water is left to hear.
        steps();
        WalkForward(0.05f);
    }
    ASSERT_TRUE(Movement().inWater);
    EXPECT_THAT(steps(), testing::ElementsAre("steps/water"));

    for (int step = 0; step < 40 && !Movement().swimming; ++step) WalkForward(0.1f);
    ASSERT_TRUE(Movement().swimming);
    steps();
    WalkForward(2);
    ASSERT_TRUE(Movement().swimming);
    EXPECT_THAT(steps(), testing::IsEmpty());
}

TEST_P(River, AfterDarkTheJettyWakesTheFrogsAndNowAndThenAFishLeaps) {
    StartInTown([](LiveData& save) { save.currTime = 21; });
    int leaps = 0;
    for (int visit = 0; visit < 6; ++visit) {
        const std::vector<std::string> heard = VisitTheJetty();
        EXPECT_THAT(heard, testing::Contains("Frogs")) << visit;
        // Leaps add up over the six visits, while each visit by itself must have as many splashes
        // as leaps.
        leaps += std::ranges::count(heard, "Fish Leap");
        EXPECT_EQ(std::ranges::count(heard, "Fish Leap"), std::ranges::count(heard, "Splash")) << visit;
    }
    EXPECT_GT(leaps, 0);
    EXPECT_LT(leaps, 6) << "only by chance";
}

TEST_P(River, ByDayTheJettyIsQuiet) {
    StartInTown();
    EXPECT_THAT(VisitTheJetty(), testing::Not(testing::Contains("Frogs")));
}

INSTANTIATE_TEST_SUITE_P(ByTouchAndMouse, River, testing::Bool());

}  // namespace
}  // namespace varuk
