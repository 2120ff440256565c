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
        for (int step = 0; step < 40 && glm::distance(Vec2(Body().x, Body().z), Vec2(41.6f, 16)) > 0.5f;
             ++step) {
            Do("face 41.6 -0.6 16");
            WalkForward(0.1f);
        }
        Do("face 39 -0.1 16");
    }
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
    int lastVoice = 0;
    const auto heardSince = [&] {
        std::vector<std::string> heard;
        for (const Audio::Voice& voice : The<Audio>().Voices()) {
            if (voice.id <= lastVoice) continue;
            lastVoice = voice.id;
            const std::string& id = voice.sound->Id();
            if (id.starts_with("steps/")) heard.push_back(id.substr(0, id.find('-')));
        }
        return heard;
    };
    heardSince();
    for (int step = 0; step < 40 && !Movement().inWater; ++step) {
        heardSince();
        WalkForward(0.05f);
    }
    ASSERT_TRUE(Movement().inWater);
    EXPECT_THAT(heardSince(), testing::ElementsAre("steps/water"));

    for (int step = 0; step < 40 && !Movement().swimming; ++step) WalkForward(0.1f);
    ASSERT_TRUE(Movement().swimming);
    heardSince();
    WalkForward(2);
    ASSERT_TRUE(Movement().swimming);
    EXPECT_THAT(heardSince(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(ByTouchAndMouse, River, testing::Bool());

}  // namespace
}  // namespace varuk
